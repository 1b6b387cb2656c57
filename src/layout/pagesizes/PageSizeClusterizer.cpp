/*
 * Sorts the primary sections of a document into clusters that share a paper size, and starts the
 * search for that size. Clusterize lists the paper choices, gives pages outside the sections their
 * own paper, then builds the clusters in the way the detection mode asks for. While clusters form,
 * they are compared by statistics, pooled page by page from the sections; a CPageSizeCluster is
 * made from the section indices just when the result is final. The content of its sections is then
 * measured before CPageSizeFinderForCluster tries the choices.
 */
#include "layout/pagesizes/PageSizeClusterizer.h"

#include "layout/pagesizes/ContentSizeFinder.h"
#include "layout/pagesizes/DocumentColumnsBoundsCalculator.h"
#include "layout/pagesizes/PageSizeFinderForCluster.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"

#include <cstdlib>

namespace Lumora {

namespace {

// The difference is held against the sum, so the divisor is twice what it would be against the
// mean. With 20, values 60000 and 66000 pass: 6000 * 20 = 120000 is within 126000.
bool AreWithin(int a, int b, int divisor)
{
    return std::abs(a - b) * divisor <= a + b;
}

} // namespace

CPageSizeClusterizer::CPageSizeClusterizer(std::span<CPageSectionsGeometry* const> pages,
                                           std::span<CDocumentPrimarySection* const> sections,
                                           const ILumoraParams& params)
    : pages(pages), sections(sections), params(params)
{
    for (const CDocumentPrimarySection* section : sections) {
        // The pages that belong to a section are noted once, so that IsInSomeSection is a plain
        // lookup.
        for (const CSectionPageReference& reference : section->pages) {
            sectionPages.Set(reference.pageIndex);
        }
    }
}

void CPageSizeClusterizer::Clusterize()
{
    FillChoices();
    // This comes before the test for empty sections, so that a document without primary sections
    // still gets paper for its analysed pages.
    CollectClusterPages();
    if (sections.empty()) {
        return;
    }
    for (const CPageSeriesStatistics& record : BuildClusters()) {
        CPageSizeCluster cluster(record.series, sections);
        CalcClusterPageSizes(cluster);
    }
}

void CPageSizeClusterizer::FillChoices()
{
    choices.DeleteAll();
    // Without the strict flag both families are offered, whatever the attributes say. With it a
    // family needs its attribute, and if neither is set the list stays empty.
    const bool isStrict = params.HasFlag(QF_StrictPageSizeDetection);
    const auto addBothWays = [&](PaperSizeId id) {
        choices.Add({id, false});
        choices.Add({id, true});
    };
    if (params.GetPageSizeAttributes().Has(PSA_UseAmericanSizes) || !isStrict) {
        addBothWays(PaperSizeId::Letter);
        addBothWays(PaperSizeId::Legal);
    }
    if (params.GetPageSizeAttributes().Has(PSA_UseInternationalSizes) || !isStrict) {
        addBothWays(PaperSizeId::A3);
        addBothWays(PaperSizeId::A4);
        addBothWays(PaperSizeId::A5);
    }
}

// A page in no primary section keeps its whole image, and whatever of its content lies beyond.
void CPageSizeClusterizer::CollectClusterPages() const
{
    for (CPageSectionsGeometry* page : pages) {
        if (!page->page.isAnalysed || IsInSomeSection(page->page.index)) {
            continue;
        }
        // An image 60000 wide with content reaching to 61000 gets a paper 61000 wide.
        const Tsl::CRect rect = Tsl::CRect::FromSize(page->PageSize()) | page->page.contentRect;
        page->SetPaper({rect, static_cast<int>(PaperSizeId::FromContent), rect.Width() > rect.Height(), {}});
    }
}

Tsl::CArray<CPageSizeClusterizer::CPageSeriesStatistics> CPageSizeClusterizer::BuildClusters() const
{
    switch (params.GetPageSizeDetectionMode()) {
    case PageSizeDetectionMode::ByImageSize: {
        Tsl::CArray<CPageSeriesStatistics> clusters;
        // Here each section is a cluster of its own, even where neighbours have equal sizes.
        for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
            clusters.Add(StatisticsOf(i));
        }
        return clusters;
    }
    case PageSizeDetectionMode::Auto:
        return ClusterGreedily();
    case PageSizeDetectionMode::SinglePageSize:
        return ClusterByOrientation();
    }
    TSL_FAIL();
}

Tsl::CArray<CPageSizeClusterizer::CPageSeriesStatistics> CPageSizeClusterizer::ClusterGreedily() const
{
    Tsl::CArray<CPageSeriesStatistics> clusters;
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        CPageSeriesStatistics record = StatisticsOf(i);
        int taker = clusters.Size() - 1;
        // The search goes from the newest cluster back, so a section prefers the one started last
        // among those that suit it. A merge shifts the medians of the taker, so the outcome
        // depends on the order of the sections.
        while (taker >= 0 && !AreCompatible(clusters[taker], record)) {
            --taker;
        }
        if (taker >= 0) {
            clusters[taker].Merge(record);
        } else {
            clusters.Add(std::move(record));
        }
    }
    // With so many clusters, those scattered over the document are cut into stretches of
    // consecutive pages.
    return clusters.Size() >= ManyClusters ? SplitIntoRuns(clusters) : clusters;
}

// The runs lie one after another. Between them there may be pages in no section, such as blank ones.
Tsl::CArray<CPageSizeClusterizer::CPageSeriesStatistics>
CPageSizeClusterizer::SplitIntoRuns(const Tsl::CArray<CPageSeriesStatistics>& clusters) const
{
    struct CRun {
        int first = 0;
        int last = 0;
        const CPageSeriesStatistics* cluster = nullptr;
    };
    Tsl::CArray<CRun> runs;
    for (const CPageSeriesStatistics& cluster : clusters) {
        // A cluster on pages 0 to 4 and 8 to 9 and another on pages 5 to 7 give three runs, which
        // are sorted by first page below. The cluster on both sides of the middle one thus becomes
        // two, each with its own paper size.
        for (int page = cluster.pages.FindFirstElement(); page != Tsl::NotFound;) {
            int last = page;
            while (cluster.pages.Has(last + 1)) {
                ++last;
            }
            runs.Add({page, last, &cluster});
            page = cluster.pages.FindNext(last);
        }
    }
    Tsl::QuickSortBy(runs, [](const CRun& run) { return run.first; });
    Tsl::CArray<CPageSeriesStatistics> result;
    int nextPage = 0;
    for (const CRun& run : runs) {
        // This holds only while no page belongs to two clusters; otherwise their runs would
        // overlap.
        TSL_ASSERT(run.first >= nextPage);
        for (int page = nextPage; page < run.first; ++page) {
            TSL_ASSERT(!IsInSomeSection(page));
        }
        nextPage = run.last + 1;
        CPageSeriesStatistics record;
        for (const int series : run.cluster->series) {
            const CSectionPageReference& first = sections[series]->pages.First();
            // A section goes to the run that holds its first page, so it is not added twice. Its
            // statistics are gathered afresh, since those of the cluster cover the other runs as
            // well.
            if (first.pageIndex >= run.first && first.pageIndex <= run.last) {
                AddSeries(record, series);
            }
        }
        result.Add(std::move(record));
    }
    return result;
}

Tsl::CArray<CPageSizeClusterizer::CPageSeriesStatistics> CPageSizeClusterizer::ClusterByOrientation() const
{
    Tsl::CArray<CPageSeriesStatistics> portrait;
    Tsl::CArray<CPageSeriesStatistics> landscape;
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        CPageSeriesStatistics record = StatisticsOf(i);
        // The medians decide, so a few turned pages do not change the orientation of a section.
        // Equal medians count as portrait.
        auto& cluster = record.widths.Median() > record.heights.Median() ? landscape : portrait;
        if (cluster.IsEmpty()) {
            cluster.Add(std::move(record));
        } else {
            cluster.First().Merge(record);
        }
    }
    // Nearly square pages can fall on either side of the split by a small difference, so the two
    // groups are joined again if they are compatible.
    if (!portrait.IsEmpty() && !landscape.IsEmpty() && AreCompatible(portrait.First(), landscape.First())) {
        portrait.First().Merge(landscape.First());
        // The group must be emptied after the merge, or its sections would be appended a second
        // time below.
        landscape.DeleteAll();
    }
    portrait.AddArray(landscape.Span());
    return portrait;
}

CPageSizeClusterizer::CPageSeriesStatistics CPageSizeClusterizer::StatisticsOf(int seriesIndex) const
{
    CPageSeriesStatistics record;
    AddSeries(record, seriesIndex);
    return record;
}

// One sample is added per page reference, so a section of 50 pages weighs ten times as much in the
// medians as one of 5.
void CPageSizeClusterizer::AddSeries(CPageSeriesStatistics& record, int seriesIndex) const
{
    record.series.Set(seriesIndex);
    for (const CSectionPageReference& reference : sections[seriesIndex]->pages) {
        const CPageSectionInfo& info = SectionInfo(reference);
        record.pages.Set(reference.pageIndex);
        // As the samples are 1 or 0, their median tells which sort of page prevails.
        record.imageKinds.Add(info.Page().imageKind == SizedImageKind ? 1 : 0);
        const Tsl::CSize size = info.geometry->PageSize();
        record.widths.Add(size.width);
        record.heights.Add(size.height);
        record.columnCounts.Add(info.ColumnCount());
        record.columnSpans.Add(info.ColumnSpan());
    }
}

// The samples themselves are pooled, so later medians are those of the pages together and not
// medians of medians.
void CPageSizeClusterizer::CPageSeriesStatistics::Merge(const CPageSeriesStatistics& other)
{
    series.UnionWith(other.series);
    pages.UnionWith(other.pages);
    imageKinds.Merge(other.imageKinds);
    widths.Merge(other.widths);
    heights.Merge(other.heights);
    columnCounts.Merge(other.columnCounts);
    columnSpans.Merge(other.columnSpans);
}

bool CPageSizeClusterizer::AreCompatible(const CPageSeriesStatistics& a, const CPageSeriesStatistics& b)
{
    if (a.imageKinds.Median() != b.imageKinds.Median()) {
        return false;
    }
    const int distance = PageDistance(a, b);
    // Far apart, the sizes alone decide. Nearer clusters get a second chance through
    // AreNeighboursAlike if their sizes differ.
    if (distance >= FarPageDistance) {
        return AreSizesClose(a, b, FarSizeDivisor);
    }
    if (AreSizesClose(a, b, NearSizeDivisor)) {
        return true;
    }
    return distance <= 1 && AreNeighboursAlike(a, b);
}

bool CPageSizeClusterizer::AreSizesClose(const CPageSeriesStatistics& a, const CPageSeriesStatistics& b, int divisor)
{
    // Doubling the divisor turns the sum into a mean: with a divisor of 10, sizes may differ by a
    // tenth of their mean.
    return AreWithin(a.widths.Median(), b.widths.Median(), 2 * divisor) &&
           AreWithin(a.heights.Median(), b.heights.Median(), 2 * divisor);
}

// Touching clusters of different heights still share a paper when one is a small part of the other's run, with the
// same columns, such as a page cut short.
bool CPageSizeClusterizer::AreNeighboursAlike(const CPageSeriesStatistics& a, const CPageSeriesStatistics& b)
{
    // The divisor is not doubled here, so widths may differ by twice as much as AreSizesClose
    // allows for the same divisor.
    if (!AreWithin(a.widths.Median(), b.widths.Median(), FarSizeDivisor)) {
        return false;
    }
    // A median below one means that columns are mostly missing, and then equal counts would prove
    // nothing.
    if (a.columnCounts.Median() < 1 || a.columnCounts.Median() != b.columnCounts.Median()) {
        return false;
    }
    if (!AreWithin(a.columnSpans.Median(), b.columnSpans.Median(), FarSizeDivisor)) {
        return false;
    }
    const bool isALarger = a.PageCount() >= b.PageCount();
    const CPageSeriesStatistics& larger = isALarger ? a : b;
    const CPageSeriesStatistics& smaller = isALarger ? b : a;
    // The height test limits how much taller the smaller cluster may be. It may be shorter by
    // whatever amount, which lets a cut page join.
    return larger.PageCount() >= DominantPageFactor * smaller.PageCount() &&
           larger.heights.Median() * HeightAllowance > smaller.heights.Median();
}

int CPageSizeClusterizer::PageDistance(const CPageSeriesStatistics& a, const CPageSeriesStatistics& b)
{
    // When one set ends before the other begins, the result is the number of pages between them:
    // pages 1 to 3 and 5 to 6 give 5 - 3 - 1 = 1, and touching sets give 0.
    if (a.pages.FindLastElement() < b.pages.FindFirstElement()) {
        return b.pages.FindFirstElement() - a.pages.FindLastElement() - 1;
    }
    if (b.pages.FindLastElement() < a.pages.FindFirstElement()) {
        return a.pages.FindFirstElement() - b.pages.FindLastElement() - 1;
    }
    // The sets interleave: each page of the smaller one needs only its nearest pages of the other, on either side.
    const bool isAFewer = a.PageCount() <= b.PageCount();
    const Tsl::CDynamicBitSet& fewer = isAFewer ? a.pages : b.pages;
    const Tsl::CDynamicBitSet& more = isAFewer ? b.pages : a.pages;
    int distance = INT_MAX;
    // For {2, 9} and {4, 5, 12}, page 2 finds 4 at a distance of 2, and page 9 finds 12 at 3 and 5
    // at 4, so the result is 2. A shared page ends the search at once.
    for (const int page : fewer) {
        if (more.Has(page)) {
            return 0;
        }
        if (const int next = more.FindNext(page); next != Tsl::NotFound) {
            distance = std::min(distance, next - page);
        }
        if (const int previous = more.FindPrevElement(page); previous != Tsl::NotFound) {
            distance = std::min(distance, page - previous);
        }
    }
    return distance;
}

void CPageSizeClusterizer::CalcClusterPageSizes(CPageSizeCluster& cluster) const
{
    // The sections of a cluster share one paper, so their content is measured before the finder
    // starts on the cluster.
    for (CPageSizeClusterSection* series : cluster.sections) {
        MeasureContent(*series);
    }
    CPageSizeFinderForCluster finder(cluster, choices.Span(), params);
    finder.FindSectionPageSize(true);
    finder.FindSectionPageSize(false);
    finder.Find();
}

void CPageSizeClusterizer::MeasureContent(CPageSizeClusterSection& series) const
{
    CDocumentPrimarySection& section = *series.section;
    series.pages.DeleteAll();
    for (const CSectionPageReference& reference : section.pages) {
        series.pages.Add(SectionInfo(reference).geometry);
    }
    const std::span<const CPageSectionsGeometry* const> records(pages.data(), pages.size());
    CDocumentColumnsBoundsCalculator(section, records).Calculate();
    CContentSizeFinder finder(section, series, records);
    finder.Find();
    TSL_ASSERT(!series.contentRects.IsEmpty());
    // One size stands for the whole section, and CPageSizeClusterSection::Fits relies on it. The
    // loop checks that the content rectangles of the pages differ in position alone.
    series.contentSize = series.contentRects.First().Size();
    for (const Tsl::CRect& rect : series.contentRects) {
        TSL_ASSERT(rect.Size() == series.contentSize);
    }
    // The margins are gathered last, once the content rectangles are found and checked.
    finder.AccumulateMarginsByParity();
}

// The page index serves directly as a position in the page records, so these must be in page order
// with no page left out. The section index likewise counts within the record of that page.
const CPageSectionInfo& CPageSizeClusterizer::SectionInfo(const CSectionPageReference& reference) const
{
    TSL_ASSERT(reference.pageIndex >= 0 && reference.pageIndex < static_cast<int>(pages.size()));
    const CPageSectionsGeometry& page = *pages[reference.pageIndex];
    TSL_ASSERT(reference.sectionIndex >= 0 && reference.sectionIndex < page.sections.Size());
    return *page.sections[reference.sectionIndex];
}

bool CPageSizeClusterizer::IsInSomeSection(int pageIndex) const
{
    return sectionPages.Has(pageIndex);
}

} // namespace Lumora
