/*
 * Walks the page sections of a batch in document order and cuts them into runs, each of which
 * becomes one primary section. BuildSections finds the series, then puts each section to
 * CanJoinRun, which adds it to the open run, ends the run, or marks it to be merged into a
 * neighbour as a frame. The joining tests compare pages with statistics gathered from the open
 * run, so those are reset whenever a run closes. Build must come first; the spaces above and the
 * uniform-column marks need the margins that it leaves on the pages.
 */
#include "output/document/DocumentSectionsBuilder.h"

#include "layout/pagesizes/DocumentColumnsBoundsCalculator.h"
#include "layout/pagesizes/PageSectionSeriesFinder.h"
#include "layout/pagesizes/PageSizeClusterizer.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

/// Four fifths and one fifth of a height, truncated.
int FourFifths(int value)
{
    // Multiplying before dividing keeps the precision: 99 gives 396 / 5 = 79, where dividing first
    // would give 76.
    return value * 4 / 5;
}
int OneFifth(int value)
{
    return value / 5;
}

} // namespace

void CDocumentSectionsBuilder::CRectSum::Add(const Tsl::CRect& rect)
{
    // The sums are 64 bits wide, so adding up the coordinates of many pages does not overflow an
    // int.
    left += rect.left;
    top += rect.top;
    right += rect.right;
    bottom += rect.bottom;
    ++count;
}

Tsl::CRect CDocumentSectionsBuilder::CRectSum::Mean() const
{
    // With nothing added the mean is an empty rectangle, which also avoids a division by zero;
    // callers test IsEmpty to tell that the run has no header or footer so far.
    if (count == 0) {
        return {};
    }
    return {static_cast<int>(left / count), static_cast<int>(top / count), static_cast<int>(right / count),
            static_cast<int>(bottom / count)};
}

CDocumentSectionsBuilder::CDocumentSectionsBuilder(std::span<CPageSectionsGeometry* const> pages,
                                                   const ILumoraParams& params,
                                                   Tsl::CPointerArray<CDocumentPrimarySection>& primarySections)
    : pages(pages), params(params), primarySections(primarySections)
{
    for (CPageSectionsGeometry* page : pages) {
        for (CPageSectionInfo* info : page->sections) {
            infos.Add(info);
        }
    }
}

void CDocumentSectionsBuilder::Build(CBriefLineAllocator& document)
{
    // The sections must still be empty, so Build runs once for a batch; a second call would append
    // a second set of sections.
    Tsl::CPointerArray<CDocumentPrimarySection>& sections = document.GetDocumentResults().GetPrimarySections();
    TSL_ASSERT(sections.IsEmpty());
    const Tsl::CPointerArray<CPageSectionsGeometry> pages = CollectPageSections(document);
    CDocumentSectionsBuilder(pages.Span(), document.GetParams(), sections).BuildSections();
    Tsl::CArray<CDocumentPrimarySection*> primary;
    for (CDocumentPrimarySection* section : sections) {
        primary.Add(section);
    }
    // The papers can be chosen only when the runs are known, and WritePagePapers then copies each
    // page's choice to its primary structure.
    CPageSizeClusterizer(pages.Span(), primary.Span(), document.GetParams()).Clusterize();
    WritePagePapers(pages.Span());
}

// Measured once the pages have their margins: the first section's space is taken from the top margin down.
void CDocumentSectionsBuilder::SetSpacesAbove(CBriefLineAllocator& document)
{
    for (CBriefPage* page : document.GetPages()) {
        CPagePrimaryStructure* primary = page->GetPrimaryStructure();
        if (!page->IsBuiltFromLoadedPage() || primary == nullptr) {
            continue;
        }
        // The shapes of the whole page are collected first, because the space above one section is
        // calculated from the full list and its index in it.
        Tsl::CArray<CSpaceAboveSection> shapes;
        for (const CLumoraSection* section : primary->GetSections()) {
            shapes.Add({section->GetRect7200(), section->GetColumns().Size(), !section->GetFrames().IsEmpty()});
        }
        // The top margin counts from the top of the content rectangle: a top of 3600 and a margin
        // of 7200 put the start of the text at 10800.
        const int contentTop = primary->GetContentRect().top + primary->GetMargins().top;
        for (int i = 0; i < shapes.Size(); ++i) {
            primary->GetSections()[i]->SetSpaceAbove(CalcSectionSpaceAbove(shapes.Span(), i, contentTop));
        }
    }
}

Tsl::CPointerArray<CPageSectionsGeometry> CDocumentSectionsBuilder::CollectPageSections(CBriefLineAllocator& document)
{
    Tsl::CPointerArray<CPageSectionsGeometry> pages;
    for (CBriefPage* page : document.GetPages()) {
        // Pages not built from a loaded page get a record too, so that a record's position in the
        // array stays equal to its page index.
        if (page->IsBuiltFromLoadedPage()) {
            pages.Add(CPageSectionsGeometry::CalcContentRect(*page));
        } else {
            pages.Add(CPageSectionsGeometry::CalcPageRect(*page));
        }
    }
    return pages;
}

void CDocumentSectionsBuilder::WritePagePapers(std::span<CPageSectionsGeometry* const> pages)
{
    for (const CPageSectionsGeometry* page : pages) {
        CPagePrimaryStructure* primary = page->briefPage->GetPrimaryStructure();
        // A page without a paper, or without a primary structure to hold it, keeps the format and
        // margins it had.
        if (!page->HasPaper() || primary == nullptr) {
            continue;
        }
        const CPagePaper& paper = page->Paper();
        primary->SetPageFormat(paper.pageRect, paper.formatId, paper.isLandscape);
        primary->SetMargins({paper.margins.left, paper.margins.top, paper.margins.right, paper.margins.bottom});
    }
}

// The height that the columns may take is the page's less its margins at the top and the bottom.
void CDocumentSectionsBuilder::SetUniformColumns(CBriefLineAllocator& document)
{
    const std::span<CBriefPage* const> pages = document.GetPages();
    for (CDocumentPrimarySection* section : document.GetDocumentResults().GetPrimarySections()) {
        // A section without pages, or whose last reference finds no section on its page, is marked
        // as not uniform.
        bool isUniform = false;
        if (!section->pages.IsEmpty()) {
            const CSectionPageReference& last = section->pages.Last();
            TSL_ASSERT(last.pageIndex >= 0 && last.pageIndex < static_cast<int>(pages.size()));
            const CPagePrimaryStructure* primary = pages[last.pageIndex]->GetPrimaryStructure();
            if (primary != nullptr && primary->GetSections().IsValidIndex(last.sectionIndex)) {
                Tsl::CArray<int> heights;
                for (const CLumoraColumn* column : primary->GetSections()[last.sectionIndex]->GetColumns()) {
                    heights.Add(column->GetRect7200().Height());
                }
                const Tsl::CRect& margins = primary->GetMargins();
                // For example, a content height of 79200 with margins of 7200 at the top and the
                // bottom leaves 64800 for the columns.
                isUniform = HasUniformColumns(heights.Span(),
                                              primary->GetContentRect().Height() - margins.top - margins.bottom);
            }
        }
        section->SetUniformColumns(isUniform);
    }
}

void CDocumentSectionsBuilder::BuildSections()
{
    // FindSeries must run before the loop, which relies on the series and next links of the infos.
    CPageSectionSeriesFinder::FindSeries(infos.Span(), series);
    // Stays true from a merge until the next section is added, which lets CanJoinSeries accept the
    // rest of a page whose interrupting section has just gone.
    bool merged = false;
    for (int i = 0; i < infos.Size();) {
        bool drop = false;
        const bool join = CanJoinRun(i, drop, merged);
        if (!join) {
            CloseRun();
        }
        // Merging deletes entry i from infos, so i already points at the following section and
        // must not advance. The run was not closed either, since CanJoinRun sets drop only
        // together with a true result.
        if (drop) {
            TSL_ASSERT(join);
            MergeSection(i);
            merged = true;
        } else {
            merged = false;
            run.Add(infos[i]);
            AddToRunStatistics(*infos[i]);
            ++i;
        }
    }
    CloseRun();
}

bool CDocumentSectionsBuilder::CanJoinRun(int index, bool& drop, bool merged) const
{
    drop = false;
    if (run.IsEmpty()) {
        return true;
    }
    const CPageSectionInfo& next = *infos[index];
    const CPageSectionInfo& last = *run.Last();
    // When pages take their size from the image, a run cannot span two image sizes, as the whole
    // section shares one paper.
    if (params.GetPageSizeDetectionMode() == PageSizeDetectionMode::ByImageSize &&
        next.geometry->PageSize() != last.geometry->PageSize()) {
        return false;
    }
    // The series has no further member, so whatever follows belongs to another run.
    if (last.next == nullptr) {
        return false;
    }
    // A section of another series stays in the run only as a frame; if it cannot be absorbed, the
    // run ends in front of it.
    if (next.series != last.series) {
        drop = CanAbsorbInterruption(index);
        return drop;
    }
    return CanJoinSeries(last, next, merged);
}

// Every section up to the next member of the run's series must be small enough to become a frame.
bool CDocumentSectionsBuilder::CanAbsorbInterruption(int index) const
{
    const CPageSectionInfo* resumption = run.Last()->next;
    // All the sections in between are checked before the first is merged, so an interruption is
    // not half absorbed when a later part of it proves too large.
    for (int i = index; i < infos.Size() && infos[i] != resumption; ++i) {
        if (!CanAbsorbSection(*infos[i])) {
            return false;
        }
    }
    return true;
}

bool CDocumentSectionsBuilder::CanJoinSeries(const CPageSectionInfo& last, const CPageSectionInfo& next,
                                             bool merged) const
{
    if (!AreRunningTitlesCompatible(*next.geometry)) {
        return false;
    }
    const int pageStep = next.Page().index - last.Page().index;
    if (pageStep > 1) {
        return false;
    }
    const bool isSamePage = next.geometry == last.geometry;
    // Two sections of one page join only right after a merge, and only if the second is the last
    // on the page, has no frames, and the first has at most one column.
    if (isSamePage && !(merged && !next.hasFrames && next.isLast && last.ColumnCount() <= 1)) {
        return false;
    }
    if (next.isFirst && HasPageBreakGap(last, next)) {
        return false;
    }
    if (!HasBody(last) || !HasBody(next)) {
        return false;
    }
    if (isSamePage) {
        return true;
    }
    const Tsl::CRect& lastUnion = last.geometry->sectionsRect;
    const Tsl::CRect& nextUnion = next.geometry->sectionsRect;
    // The next page starts much lower and is shorter, like the opening page of a chapter, so it
    // begins a new run. With a last union of top 7200 and height 60000, the next must be under
    // 48000 high and start below 19200.
    if (next.isFirst && nextUnion.Height() < FourFifths(lastUnion.Height()) &&
        nextUnion.top - lastUnion.top > OneFifth(lastUnion.Height())) {
        return false;
    }
    // The reverse case: the last page is the low-starting one. The run goes on only if it began on
    // that page, so an opening page may lead a run but not stand in the middle of one.
    if (StartsLower(last, next)) {
        return run.First()->Page().index >= last.Page().index;
    }
    return true;
}

bool CDocumentSectionsBuilder::HasBody(const CPageSectionInfo& info)
{
    // With page sections 46800 wide and 64800 high, the body needs a width of at least 23400 and a
    // height of at least 3240. Smaller ones say too little about the page to join on.
    const Tsl::CRect& sections = info.geometry->sectionsRect;
    return BodyWidthFactor * info.contentRect.Width() >= sections.Width() &&
           BodyHeightFactor * info.contentRect.Height() >= sections.Height();
}

// Compares the page with the means of the open run in both directions: its header and footer must
// leave room for the run's bodies, and the run's must leave room for its body. The run must hold
// at least one section, which CanJoinRun ensures by returning early for an empty one.
bool CDocumentSectionsBuilder::AreRunningTitlesCompatible(const CPageSectionsGeometry& page) const
{
    const Tsl::CRect& header = page.headerRect;
    const Tsl::CRect& footer = page.footerRect;
    const Tsl::CRect& body = page.columnsRect;
    const Tsl::CRect headers = statistics.headers.Mean();
    const Tsl::CRect footers = statistics.footers.Mean();
    const Tsl::CRect bodies = statistics.bodies.Mean();
    bool checkHeader = true;
    if (footer.left < footer.right) {
        // The gap between this page's own header and footer must hold the tallest body of the run:
        // a header ending at 6000 and a footer starting at 70000 leave 64000, too little for a
        // body of 65000.
        if (!footer.IsEmpty() && !header.IsEmpty() && footer.top - header.bottom < statistics.tallestBody) {
            return false;
        }
        checkHeader = footer.IsEmpty();
    }
    if (checkHeader && !header.IsEmpty()) {
        if ((!headers.IsEmpty() && body.Contains(headers)) || (!footers.IsEmpty() && body.Contains(footers))) {
            return false;
        }
    }
    // The same test the other way round: the mean header and footer of the run must leave room for
    // this page's body.
    if (!footers.IsEmpty() && !headers.IsEmpty() && footers.top - headers.bottom < body.bottom - body.top) {
        return false;
    }
    if ((!header.IsEmpty() && bodies.Contains(header)) || (!footer.IsEmpty() && bodies.Contains(footer))) {
        return false;
    }
    // An empty body cannot cover the run's header or footer, so the remaining tests do not apply.
    if (body.IsEmpty()) {
        return true;
    }
    if (!headers.IsEmpty() && body.Contains(headers)) {
        return false;
    }
    return footers.IsEmpty() || !body.Contains(footers);
}

// True when the run must end: the last section ends high on its page, and the text goes on after a page break.
bool CDocumentSectionsBuilder::HasPageBreakGap(const CPageSectionInfo& last, const CPageSectionInfo& next) const
{
    const Tsl::CRect& section = last.sectionRect;
    // On a page 79200 high, a section ending at 40000 leaves 39200 below. That is a gap if it is
    // at least 16000 and no smaller than the space above the section, unless one of the later
    // tests explains it.
    const int below = last.geometry->PageSize().height - section.bottom;
    if (last.geometry == next.geometry || section.top > HighOnPage) {
        return false;
    }
    if (last.ColumnCount() != 1 && last.hasFootnotes) {
        return false;
    }
    if (below < LeastGapBelow || below < section.top) {
        return false;
    }
    const Tsl::CRect& footer = last.geometry->footerRect;
    // A top of zero stands for no footer. With a section ending at 40000 and a footer starting at
    // 72000, the distance is 32000: a footer 1700 high closes the gap (34000), one 1000 high does
    // not (20000).
    if (footer.top != 0 && footer.top - section.bottom < FooterHeightsBelow * footer.Height()) {
        return false;
    }
    // In a run whose sections are narrow, under two thirds as wide as high, a section reaching
    // three quarters of the tallest one counts as a full page.
    if (3 * statistics.widestSection < 2 * statistics.tallestSection &&
        4 * section.Height() >= 3 * statistics.tallestSection) {
        return false;
    }
    // A tall picture or table near the top of the next page accounts for the space left here. For
    // a gap of 39200 it must be higher than about 26133.
    for (const Tsl::CRect& element : next.geometry->nonTextElementRects) {
        if (element.top < HighOnPage && 3 * element.Height() > 2 * below) {
            return false;
        }
    }
    return true;
}

bool CDocumentSectionsBuilder::StartsLower(const CPageSectionInfo& last, const CPageSectionInfo& next)
{
    const Tsl::CRect& lastUnion = last.geometry->sectionsRect;
    const Tsl::CRect& nextUnion = next.geometry->sectionsRect;
    return last.isFirst && last.geometry != next.geometry && lastUnion.Height() < FourFifths(nextUnion.Height()) &&
           lastUnion.top - nextUnion.top > OneFifth(nextUnion.Height());
}

bool CDocumentSectionsBuilder::CanAbsorbSection(const CPageSectionInfo& interruption) const
{
    const CPageSectionInfo& last = *run.Last();
    const CPageSectionInfo* resumption = last.next;
    // CanJoinRun has already established both conditions: the run's series goes on, and the
    // interruption belongs to another one.
    TSL_ASSERT(resumption != nullptr && resumption->series == last.series);
    TSL_ASSERT(interruption.series != last.series);
    // A run of several columns is stricter: one-column text that does not end its page stays a
    // section, and the series must resume on a later page.
    if (last.ColumnCount() > 1) {
        if (interruption.ColumnCount() == 1 && !interruption.isLast && interruption.hasText) {
            return false;
        }
        if (resumption->geometry == last.geometry) {
            return false;
        }
    }
    if (interruption.hasTypeTwoBlock || !interruption.Page().isAnalysed || interruption.hasFootnotes ||
        interruption.isRightToLeft != last.isRightToLeft) {
        return false;
    }
    // The series must resume on the same page or the next; over a longer break the frame would
    // have no neighbouring section to go to.
    if (resumption->Page().index > last.Page().index + 1) {
        return false;
    }
    if (run.Size() == 1 && last.isHeadingSection && interruption.ColumnCount() > 1) {
        return false;
    }
    const CPageSeries& lastSeries = *last.series;
    const CPageSeries& otherSeries = *interruption.series;
    // Both coverages are divided by the pages of the two series together, so a series on few pages
    // weighs less. Coverages of 600 on 8 pages and 120 on 2 give 60 and 12, and since 2 * 12 < 60
    // the second may be absorbed.
    const int pageTotal = lastSeries.distinctPages + otherSeries.distinctPages;
    const int lastCoverage = lastSeries.coverage / pageTotal;
    const int otherCoverage = otherSeries.coverage / pageTotal;
    if (last.ColumnCount() < 2) {
        // A series on a single page gives way to one on four pages or more, whatever their
        // coverages.
        if (3 * otherSeries.distinctPages < lastSeries.distinctPages && otherSeries.distinctPages < 2) {
            return true;
        }
        return 2 * otherCoverage < lastCoverage;
    }
    const bool isSmall = lastCoverage < SmallCoverage;
    if (interruption.ColumnCount() >= 2) {
        return !isSmall && 2 * otherCoverage < lastCoverage;
    }
    // Against several columns, a one-column section at the end of its page must cover less than
    // half as much as the run's series, elsewhere less than a third. At the start of a page the
    // minimum coverage of the run's series is not asked for.
    int bar = 0;
    if (interruption.isLast) {
        bar = 2 * otherCoverage;
    } else if (interruption.isFirst) {
        return 3 * otherCoverage < lastCoverage;
    } else {
        bar = 3 * otherCoverage;
    }
    return !isSmall && bar < lastCoverage;
}

void CDocumentSectionsBuilder::MergeSection(int index)
{
    CPageSectionInfo& merged = *infos[index];
    TSL_ASSERT(merged.Page().isAnalysed);
    merged.ConvertToSingleFrame();
    TSL_ASSERT(merged.ColumnCount() == 0);
    CPageSectionInfo* target = run.Last();
    // The frame must go to a section of its own page. If the run's last section is on an earlier
    // page, the following entry of infos takes it, so this has to be looked up before the entry at
    // index is deleted.
    if (target->geometry != merged.geometry) {
        TSL_ASSERT(target->next != nullptr && target->next->geometry == merged.geometry);
        TSL_ASSERT(!merged.isLast && index + 1 < infos.Size());
        target = infos[index + 1];
    }
    target->AbsorbColumnlessSection(merged);
    // Only the pointer leaves infos; merged refers to the object itself and stays usable for the
    // call below.
    infos.DeleteAt(index);
    merged.RemoveFromPage();
}

void CDocumentSectionsBuilder::CloseRun()
{
    if (run.IsEmpty()) {
        return;
    }
    CDocumentPrimarySection& section = primarySections.AddNew();
    section.isRightToLeft = run.First()->isRightToLeft;
    section.startsPage = run.First()->isFirst;
    section.endsPage = run.Last()->isLast;
    for (const CPageSectionInfo* info : run) {
        TSL_ASSERT(info->ColumnCount() == run.First()->ColumnCount());
        section.hasMainText = section.hasMainText || info->hasColumnElements;
        // The position within the page is read when the run closes, not when a section joins,
        // because merges in between may have taken sections off the page.
        section.pages.Add({info->Page().index, info->IndexInPage()});
    }
    run.DeleteAll();
    // The next run must be measured against its own sections alone.
    statistics = {};
}

void CDocumentSectionsBuilder::AddToRunStatistics(const CPageSectionInfo& info)
{
    const CPageSectionsGeometry& page = *info.geometry;
    statistics.tallestBody = std::max(statistics.tallestBody, info.contentRect.Height());
    // Empty rectangles are left out, as they would pull the mean towards zero: a header top of
    // 4000 averaged with an empty one would give 2000.
    if (!page.headerRect.IsEmpty()) {
        statistics.headers.Add(page.headerRect);
    }
    if (!page.footerRect.IsEmpty()) {
        statistics.footers.Add(page.footerRect);
    }
    if (!info.contentRect.IsEmpty()) {
        statistics.bodies.Add(info.contentRect);
    }
    statistics.widestSection = std::max(statistics.widestSection, info.sectionRect.Width());
    statistics.tallestSection = std::max(statistics.tallestSection, info.sectionRect.Height());
    ++statistics.sectionCount;
}

bool HasUniformColumns(std::span<const int> columnHeights, int usableHeight)
{
    constexpr int HeightToleranceDivisor = 20;
    if (columnHeights.size() < 2) {
        return false;
    }
    int tallest = columnHeights.front();
    for (const int height : columnHeights.subspan(1)) {
        // Each height is compared with the tallest so far, within a twentieth of it: after 40000 a
        // height of 42000 passes and becomes the new measure, whose tolerance is 2100.
        if (std::abs(height - tallest) > tallest / HeightToleranceDivisor) {
            return false;
        }
        tallest = std::max(tallest, height);
    }
    return tallest <= FourFifths(usableHeight);
}

} // namespace Lumora
