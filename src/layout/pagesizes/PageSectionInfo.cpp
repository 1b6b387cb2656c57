/*
 * Measures sections into plain rectangles and flags, and keeps the page's united rectangles in
 * step as sections change. An info backed by a section passes each change on to it and then
 * measures it again; an info without one has its own fields edited to the same effect. Both ways
 * feed the page through AddSectionRects, which only enlarges, so area once covered remains in the
 * page's rectangles.
 */
#include "layout/pagesizes/PageSectionInfo.h"

#include "hostapi/blocks/TextBlock.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageElement.h"
#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

// One resolution serves both axes. A width of 2550 pixels at 300 dots per inch is 8.5 inches, or
// 61200 units.
Tsl::CSize CSectionsPage::Size() const
{
    return {TextLayout::PixelsToUnits(imageSize.width, resolution),
            TextLayout::PixelsToUnits(imageSize.height, resolution)};
}

CPageSectionsGeometry::CPageSectionsGeometry() = default;

// Defined here because the section type is only declared at the point where the header defines
// this class, and destroying the owned sections needs the full type.
CPageSectionsGeometry::~CPageSectionsGeometry() = default;

void CPageSectionsGeometry::AddSectionRects(const Tsl::CRect& sectionRect, const Tsl::CRect& contentRect)
{
    wholeRect |= sectionRect;
    sectionsRect |= sectionRect;
    columnsRect |= contentRect;
}

// Call only when HasPaper is true; there is no default paper to fall back on.
const CPagePaper& CPageSectionsGeometry::Paper() const
{
    TSL_ASSERT(paper.has_value());
    return *paper;
}

// Searched for on each call rather than stored, since removing a section shifts the indexes of
// those after it.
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
    // In a right-to-left section with columns 5200 to 8700 and 1200 to 4700, the span is 8700
    // minus 1200, or 7500.
    return isRightToLeft ? columnBounds.First().right - columnBounds.Last().left
                         : columnBounds.Last().right - columnBounds.First().left;
}

// Drawn by hand, an info has no section; it changes as its section would.
void CPageSectionInfo::ConvertToSingleFrame()
{
    TSL_ASSERT(Page().isAnalysed);
    if (section != nullptr) {
        section->ConvertToSingleFrame();
        RecalcRect();
        return;
    }
    if (columnBounds.IsEmpty()) {
        return;
    }
    columnBounds.DeleteAll();
    // The content rectangle covers columns only, so it is emptied with them. The section rectangle
    // stays, because the new frame takes up the same area.
    contentRect = {};
    hasColumnElements = false;
    hasFrames = true;
}

// Both infos must be on the same page and either both have a section or both lack one, because the
// content is merged on one level only. Afterwards the other info has no frames, as RemoveFromPage
// requires.
void CPageSectionInfo::AbsorbColumnlessSection(CPageSectionInfo& other)
{
    TSL_ASSERT(other.ColumnCount() == 0 && !other.hasFootnotes && other.Page().isAnalysed);
    TSL_ASSERT(Page().isAnalysed && other.geometry == geometry);
    TSL_ASSERT((section == nullptr) == (other.section == nullptr));
    // The place in the order passes on too: taking in the last section makes this one the last.
    isFirst = isFirst || other.isFirst;
    isLast = isLast || other.isLast;
    if (section != nullptr) {
        section->AddSectionAsFrame(*other.section);
        RecalcRect();
        TSL_ASSERT(other.section->GetColumns().IsEmpty() && other.section->GetFrames().IsEmpty());
        other.hasFrames = false;
        return;
    }
    AddFrameRect(other.sectionRect);
    hasTypeTwoBlock = hasTypeTwoBlock || other.hasTypeTwoBlock;
    hasText = hasText || other.hasText;
    other.sectionRect = {};
    other.hasFrames = false;
}

void CPageSectionInfo::RemoveFromPage()
{
    TSL_ASSERT(ColumnCount() == 0 && !hasFrames);
    if (section != nullptr) {
        TSL_ASSERT(geometry->briefPage != nullptr && geometry->briefPage->GetPrimaryStructure() != nullptr);
        geometry->briefPage->GetPrimaryStructure()->RemoveSection(section);
    }
    // This must stay the final statement: the page owns the info, so deleting the entry destroys
    // the object that is running. The section is taken out of the structure first, while its
    // pointer can still be read.
    geometry->sections.DeleteAt(IndexInPage());
}

void CPageSectionInfo::FillFromSection()
{
    TSL_ASSERT(Page().isAnalysed && section != nullptr && hostSection == nullptr);
    columnBounds.DeleteAll();
    contentRect = {};
    // The flags below are gathered with "or" over the columns, so a second measurement would keep
    // old values without this reset.
    hasTypeTwoBlock = hasFootnotes = hasText = hasColumnElements = false;
    hasFrames = !section->GetFrames().IsEmpty();
    isRightToLeft = section->IsRightToLeft();
    for (const CLumoraColumn* column : section->GetColumns()) {
        for (const CBriefPageElement* element : column->GetElements()) {
            hasColumnElements = true;
            hasTypeTwoBlock =
                hasTypeTwoBlock || element->GetBlock().GetRole() == DocumentProcessing::TextBlockRole::MainText;
            hasText = hasText || element->GetType() == TextLayout::PageElementType::Text;
        }
        hasFootnotes = hasFootnotes || !column->GetFootnotes().IsEmpty();
        columnBounds.Add({column->GetRect7200().left, column->GetRect7200().right});
        contentRect |= column->GetRect7200();
    }
    hasFootnotes = hasFootnotes || !section->GetFootnotes().IsEmpty();
    if (!columnBounds.IsEmpty()) {
        const CColumnEntry& leftmost = isRightToLeft ? columnBounds.Last() : columnBounds.First();
        const CColumnEntry& rightmost = isRightToLeft ? columnBounds.First() : columnBounds.Last();
        contentRect.left = std::min(contentRect.left, leftmost.left);
        contentRect.right = std::max(contentRect.right, rightmost.right);
    }
    // Frames widen the section rectangle but not the content rectangle, which later steps use for
    // column positions.
    sectionRect = contentRect;
    for (const CLumoraFrame* frame : section->GetFrames()) {
        sectionRect |= frame->GetRegion7200().GetBoundingRect();
    }
    isHeadingSection = IsHeadingSection(*section);
}

// FillFromSection changes the info alone; the page's rectangles have to be enlarged separately
// afterwards.
void CPageSectionInfo::RecalcRect()
{
    FillFromSection();
    geometry->AddSectionRects(sectionRect, contentRect);
}

void CPageSectionInfo::AddFrameRect(const Tsl::CRect& rect)
{
    hasFrames = true;
    sectionRect |= rect;
    geometry->AddSectionRects(sectionRect, contentRect);
}

// A single column of a few lines of text, with a heading among them, stands above columns rather than in them.
bool CPageSectionInfo::IsHeadingSection(const CLumoraSection& section)
{
    constexpr int MaxHeadingLines = 10;
    if (section.GetColumns().Size() != 1 || !section.GetFootnotes().IsEmpty()) {
        return false;
    }
    const CLumoraColumn& column = *section.GetColumns()[0];
    if (!column.GetFootnotes().IsEmpty()) {
        return false;
    }
    int lineCount = 0;
    bool hasHeading = false;
    for (const CBriefPageElement* element : column.GetElements()) {
        const CBriefText* text = element->GetText();
        if (element->GetType() != TextLayout::PageElementType::Text || text == nullptr) {
            return false;
        }
        // Lines add up over the elements of the column, so texts of 6 and 5 lines together exceed
        // the limit of 10. An element that is not text rules the section out at once.
        lineCount += text->GetLineCount();
        if (lineCount > MaxHeadingLines) {
            return false;
        }
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            hasHeading = hasHeading || paragraph->GetMarks().Has(BriefParagraphMark::Heading);
        }
    }
    // A column without elements ends up here with no heading found and is not a heading section.
    return hasHeading;
}

} // namespace Lumora
