#include "layout/pagesizes/PageSectionInfo.h"

#include "hostapi/textlayout/Units.h"
#include "tessil/Errors.h"

namespace Lumora {

Tsl::CSize CSectionsPage::Size() const
{
    return {TextLayout::PixelsToUnits(imageSize.width, resolution),
            TextLayout::PixelsToUnits(imageSize.height, resolution)};
}

CPageSectionsGeometry::CPageSectionsGeometry() = default;

CPageSectionsGeometry::~CPageSectionsGeometry() = default;

void CPageSectionsGeometry::AddSectionRects(const Tsl::CRect& sectionRect, const Tsl::CRect& contentRect)
{
    wholeRect |= sectionRect;
    sectionsRect |= sectionRect;
    columnsRect |= contentRect;
}

const CPagePaper& CPageSectionsGeometry::Paper() const
{
    TSL_ASSERT(paper.has_value());
    return *paper;
}

int CPageSectionInfo::IndexInPage() const
{
    const int index = geometry->sections.Find(this);
    TSL_ASSERT(index >= 0);
    return index;
}

int CPageSectionInfo::ColumnSpan() const
{
    if (columnBounds.IsEmpty()) {
        return 0;
    }
    return isRightToLeft ? columnBounds.First().right - columnBounds.Last().left
                         : columnBounds.Last().right - columnBounds.First().left;
}

void CPageSectionInfo::ConvertToSingleFrame()
{
    TSL_ASSERT(Page().isAnalysed);
    if (columnBounds.IsEmpty()) {
        return;
    }
    columnBounds.DeleteAll();
    contentRect = {};
    hasColumnElements = false;
    hasFrames = true;
}

void CPageSectionInfo::AbsorbColumnlessSection(CPageSectionInfo& other)
{
    TSL_ASSERT(other.ColumnCount() == 0 && !other.hasFootnotes && other.Page().isAnalysed);
    TSL_ASSERT(Page().isAnalysed && other.geometry == geometry);
    isFirst = isFirst || other.isFirst;
    isLast = isLast || other.isLast;
    AddFrameRect(other.sectionRect);
    hasTypeTwoBlock = hasTypeTwoBlock || other.hasTypeTwoBlock;
    hasText = hasText || other.hasText;
    other.sectionRect = {};
    other.hasFrames = false;
}

void CPageSectionInfo::RemoveFromPage()
{
    TSL_ASSERT(ColumnCount() == 0 && !hasFrames);
    const int index = IndexInPage();
    geometry->sections.DeleteAt(index);
}

void CPageSectionInfo::AddFrameRect(const Tsl::CRect& rect)
{
    hasFrames = true;
    sectionRect |= rect;
    geometry->AddSectionRects(sectionRect, contentRect);
}

} // namespace Lumora
