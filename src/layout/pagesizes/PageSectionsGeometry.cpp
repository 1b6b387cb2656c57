/*
 * Builds the geometry record of a page and its sections from one of two sources. CalcContentRect
 * reads the primary structure of an analysed page and measures the elements at once, while
 * CalcPageRect reads the host's stored layout and leaves the elements to the first call of
 * ElementsRect. Both take the page facts first, then the running titles, then the sections in
 * order, and every section ends by passing its rectangles to AddSectionRects. The sections point
 * back to their record, so it must stay at one address while they are in use.
 */
#include "hostapi/document/RunningTitles.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageElement.h"
#include "hostapi/textlayout/PageStructure.h"
#include "layout/pagesizes/PageSectionInfo.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/RunningTitle.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"

namespace Lumora {

using namespace TextLayout;

namespace {

CSectionsPage FactsOf(const CBriefPage& page)
{
    CSectionsPage facts;
    facts.index = page.GetPageIndex();
    facts.resolution = page.GetResolution();
    facts.imageSize = page.GetImageSize();
    facts.imageKind = static_cast<int>(page.GetImageKind());
    facts.isAnalysed = page.IsBuiltFromLoadedPage();
    const CPagePrimaryStructure* primary = page.GetPrimaryStructure();
    // Without a primary structure no content has been measured, so the whole page rectangle stands
    // in, scaled from the image resolution.
    facts.contentRect =
        primary != nullptr ? primary->GetContentRect() : ScaleRectTo7200(page.GetPageRect(), page.GetResolution());
    return facts;
}

// Element regions are in pixels of the page image, so they are scaled before they are united with
// a rectangle in 1/7200 inch.
void UniteElementRects(const IElementStream& stream, int resolution, Tsl::CRect& rect)
{
    for (const Tsl::CPtr<IPageElement>& element : stream.GetElements()) {
        rect |= ScaleRectTo7200(element->GetRegion().GetBoundingRect(), resolution);
    }
}

} // namespace

Tsl::CPtrOwner<CPageSectionsGeometry> CPageSectionsGeometry::CalcContentRect(CBriefPage& page)
{
    auto geometry = Tsl::MakeOwner<CPageSectionsGeometry>();
    geometry->briefPage = &page;
    geometry->page = FactsOf(page);
    for (const CBriefPageElement* element : page.GetElements()) {
        geometry->elementsRect |= element->GetRect7200();
        // Text elements count towards the united rectangle alone; the others are also kept one by
        // one.
        if (element->GetType() != PageElementType::Text) {
            geometry->nonTextElementRects.Add(element->GetRect7200());
        }
    }
    CPagePrimaryStructure* primary = page.GetPrimaryStructure();
    // FactsOf gets by without a primary structure, but the sections below come from it, so the
    // caller must pass a page that has one.
    TSL_ASSERT(primary != nullptr);
    if (const CRunningTitle* titles = primary->GetRunningTitle()) {
        const int resolution = page.GetResolution();
        geometry->headerRect = ScaleRectTo7200(titles->GetSide(Lumora::RunningTitleSide::Header).rect, resolution);
        geometry->footerRect = ScaleRectTo7200(titles->GetSide(Lumora::RunningTitleSide::Footer).rect, resolution);
        geometry->wholeRect |= geometry->headerRect;
        geometry->wholeRect |= geometry->footerRect;
    }
    const int count = primary->GetSections().Size();
    for (int i = 0; i < count; ++i) {
        geometry->AddAnalysedSection(*primary->GetSections()[i], i, count);
    }
    return geometry;
}

Tsl::CPtrOwner<CPageSectionsGeometry> CPageSectionsGeometry::CalcPageRect(CBriefPage& page)
{
    auto geometry = Tsl::MakeOwner<CPageSectionsGeometry>();
    geometry->briefPage = &page;
    geometry->page = FactsOf(page);
    // A page that a later batch analyses has only the page operation's one section over the whole sheet: it would
    // join the series and widen the paper of the pages decided now, so it takes part only in its own batch.
    const IPageStructure* structure = page.GetHostLayout();
    // The record returned here holds the page facts but no sections and no running titles, and it
    // leaves ElementsRect no structure to measure.
    if (structure == nullptr || page.IsAwaitingAnalysis()) {
        return geometry;
    }
    geometry->unmeasuredStructure = structure;
    // The running titles are placed relative to the content rectangle of the structure. With an
    // origin of 3000 across, a left edge of 500 becomes 3500.
    const Tsl::CPoint origin = structure->GetContentRect().TopLeft();
    if (const IRunningTitleContainer* header = structure->GetRunningTitle(TextLayout::RunningTitleSide::Header)) {
        geometry->headerRect = header->GetRect().Translated(origin);
    }
    if (const IRunningTitleContainer* footer = structure->GetRunningTitle(TextLayout::RunningTitleSide::Footer)) {
        geometry->footerRect = footer->GetRect().Translated(origin);
    }
    geometry->wholeRect |= geometry->headerRect;
    geometry->wholeRect |= geometry->footerRect;
    for (int i = 0; i < static_cast<int>(structure->GetSections().size()); ++i) {
        geometry->AddStoredSection(*structure, i);
    }
    return geometry;
}

const Tsl::CRect& CPageSectionsGeometry::ElementsRect() const
{
    // The pending structure doubles as the flag that the elements are still to be measured. Column
    // streams and frame streams both count, so a section of frames alone adds to the result too.
    if (unmeasuredStructure != nullptr) {
        for (const Tsl::CPtr<IPageSection>& section : unmeasuredStructure->GetSections()) {
            UniteElementRects(section->GetColumnStream(), page.resolution, elementsRect);
            for (const Tsl::CPtr<IPageFrameGroup>& group : section->GetFrameGroups()) {
                for (const Tsl::CPtr<IPageFrame>& frame : group->GetFrames()) {
                    UniteElementRects(frame->GetStream(), page.resolution, elementsRect);
                }
            }
        }
        // Clearing the pointer makes later calls return the stored rectangle without walking the
        // elements again.
        unmeasuredStructure = nullptr;
    }
    return elementsRect;
}

void CPageSectionsGeometry::AddAnalysedSection(CLumoraSection& section, int index, int count)
{
    CPageSectionInfo& info = sections.AddNew();
    info.geometry = this;
    info.section = &section;
    info.isLast = index == count - 1;
    info.isFirst = index == 0;
    // The call takes no arguments, so the links to the record and the section are set before it.
    // The rectangles are read from the info after it.
    info.FillFromSection();
    AddSectionRects(info.sectionRect, info.contentRect);
}

// A section of frames alone has no columns, whatever its column layout would say.
void CPageSectionsGeometry::AddStoredSection(const IPageStructure& structure, int index)
{
    const std::span<const Tsl::CPtr<IPageSection>> hostSections = structure.GetSections();
    TSL_ASSERT(index >= 0 && index < static_cast<int>(hostSections.size()));
    IPageSection& host = *hostSections[index];
    CPageSectionInfo& info = sections.AddNew();
    info.geometry = this;
    info.hostSection = &host;
    // The section of a page with just one is both first and last.
    info.isLast = index == static_cast<int>(hostSections.size()) - 1;
    info.isFirst = index == 0;
    info.hasFootnotes = !host.GetFootnotes().empty();
    info.hasFrames = !host.GetFrameGroups().empty();
    const int originX = structure.GetContentRect().left;
    const bool hasColumns = !host.GetColumns().empty();
    if (hasColumns) {
        for (const Tsl::CPtr<IPageElement>& element : host.GetColumnStream().GetElements()) {
            TSL_ASSERT(element != nullptr);
            // This records that the column stream has elements of whatever type, while hasText
            // needs at least one text element. A section with columns but an empty stream keeps
            // both unset, which CPageSectionSeriesFinder treats as nothing to compare across
            // pages.
            info.hasColumnElements = true;
            info.hasText = info.hasText || element->GetType() == PageElementType::Text;
        }
        info.isRightToLeft = host.GetColumnSettings().isRightToLeft;
        for (const Tsl::CRect& column : host.GetColumns()) {
            // Columns are relative to the structure's content rectangle, and just their horizontal
            // bounds are kept, shifted by its left edge.
            info.columnBounds.Add({column.left + originX, column.right + originX});
        }
    } else {
        info.isRightToLeft = host.GetProperties().isRightToLeft;
    }
    info.sectionRect = host.GetRect();
    // A section without a rectangle of its own takes the content rectangle of the page. With
    // columns, its content then covers that whole rectangle and is not narrowed to the column
    // bounds.
    if (info.sectionRect.IsEmpty()) {
        info.sectionRect = page.contentRect;
        if (hasColumns) {
            info.contentRect = info.sectionRect;
        }
    } else if (hasColumns) {
        info.contentRect = info.sectionRect;
        const CColumnEntries& bounds = info.columnBounds;
        // The content keeps the height of the section and the width of its columns. The columns
        // come in reading order, so right to left {31000, 55000} and {5000, 29000} give 5000 from
        // the last and 55000 from the first.
        info.contentRect.left = info.isRightToLeft ? bounds.Last().left : bounds.First().left;
        info.contentRect.right = info.isRightToLeft ? bounds.First().right : bounds.Last().right;
        TSL_ASSERT(!info.contentRect.IsEmpty());
    }
    AddSectionRects(info.sectionRect, info.contentRect);
}

} // namespace Lumora
