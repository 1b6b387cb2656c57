#include "notes/headings/HeadingFinder.h"

#include "entry/document/PagePrivateStorage.h"
#include "notes/headings/HeadingClusterizer.h"
#include "notes/headings/HeadingFinderOnPage.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/HeadingResult.h"
#include "tessil/Errors.h"
#include "tessil/Guid.h"
#include "util/NumberTools.h"

#include <cstdint>
#include <cstdlib>
#include <unordered_set>

namespace Lumora {

namespace {

// In a document of a few pages, two emphasised body-sized headings make a kind; in a longer one, four.
constexpr int ShortDocumentPages = 3;
constexpr int MinEmphasisedHeadingsInShort = 2;
constexpr int MinEmphasisedHeadings = 4;
// A heading that stands this high on its page opens it.
constexpr int MaxPageTopLinesAbove = 1;
// A page-opening kind is larger than the body by a tenth, and reaches far through the document.
constexpr double PageTopSizeRatio = 1.1;
constexpr int MinPageTopSpread = 3;
// Sizes within 0.6 pt, and strokes within an eighth of the larger, are one size for the prominence order.
constexpr int SameSizeTolerance = 6;
constexpr int SameStrokeDivisor = 8;
// A number of at most two digits on its own line can stand above a title.
constexpr int MaxNumberLetters = 2;

bool IsOutlined(const CHeadingCluster& cluster)
{
    return cluster.GetStatistics().HasOutlineLevel();
}

bool IsFixed(const CHeadingCluster& cluster)
{
    return cluster.GetStatistics().isRoleMarked || IsOutlined(cluster);
}

// A line such as "Chapter 3" or "3" that may stand above a title of its own.
bool IsNumberingLine(const CHeadingStatistics& s)
{
    return s.HasKeyword() || (s.numberingDepth == 1 && s.charCount <= MaxNumberLetters);
}

// Above zero when the first is the more prominent kind.
int CompareProminence(const CHeadingCluster& x, const CHeadingCluster& y)
{
    const CHeadingStatistics& a = x.GetStatistics();
    const CHeadingStatistics& b = y.GetStatistics();
    if (a.HasOutlineLevel() && b.HasOutlineLevel()) {
        return b.outlineLevel - a.outlineLevel;
    }
    const int difference = a.fontSize - b.fontSize;
    if (std::abs(difference) < SameSizeTolerance && std::abs(a.secondFontSize - b.secondFontSize) * SameStrokeDivisor <=
                                                        std::max(a.secondFontSize, b.secondFontSize)) {
        if (a.isUpperCase != b.isUpperCase) {
            return a.isUpperCase ? 1 : -1;
        }
        if (a.hasLetterAttribute1 != b.hasLetterAttribute1) {
            return a.hasLetterAttribute1 ? 1 : -1;
        }
        return 0;
    }
    return difference;
}

// A place on a page where a heading begins or ends.
std::int64_t PlaceKey(int pageIndex, int candidateIndex)
{
    return (std::int64_t{pageIndex} << 32) | static_cast<std::uint32_t>(candidateIndex);
}

// The headings of the cluster that stand directly next to some heading of the other one: after it, or before it.
// Only headings with paragraphs stand next to others, so the other's edges are gathered once instead of meeting
// every pair of headings.
Tsl::CDynamicBitSet FindDirectlyNextTo(const CHeadingCluster& cluster, const CHeadingCluster& other, bool isAfter)
{
    std::unordered_set<std::int64_t> edges;
    for (const Tsl::CPtr<CHeadingHypothesis>& neighbour : other.GetHeadings()) {
        if (neighbour->IsSet()) {
            edges.insert(PlaceKey(neighbour->GetPageIndex(), isAfter ? neighbour->GetEnd() : neighbour->GetFirst()));
        }
    }
    Tsl::CDynamicBitSet found;
    const CHeadingHypotheses& headings = cluster.GetHeadings();
    for (int k = 0; k < headings.Size() && !edges.empty(); ++k) {
        const CHeadingHypothesis& heading = *headings[k];
        if (heading.IsSet() &&
            edges.contains(PlaceKey(heading.GetPageIndex(), isAfter ? heading.GetFirst() : heading.GetEnd()))) {
            found.Set(k);
        }
    }
    return found;
}

int CountDirectlyNextTo(const CHeadingCluster& cluster, const CHeadingCluster& other, bool isAfter)
{
    return FindDirectlyNextTo(cluster, other, isAfter).Count();
}

int CountDirectlyAfter(const CHeadingCluster& cluster, const CHeadingCluster& other)
{
    return CountDirectlyNextTo(cluster, other, true);
}

int CountDirectlyBefore(const CHeadingCluster& cluster, const CHeadingCluster& other)
{
    return CountDirectlyNextTo(cluster, other, false);
}

} // namespace

CHeadingFinder::CHeadingFinder(CBriefLineAllocator& document, CPdfOutlineItemLists& outlineLists)
    : document(document), outlineLists(outlineLists)
{
}

void CHeadingFinder::Find()
{
    TSL_ASSERT(outlineLists.Size() == document.GetPageCount());
    CollectInitialClusters();
    Clusterize();
    for (const Tsl::CPtr<CHeadingCluster>& cluster : clusters) {
        FindNumeratorsInside(*cluster);
    }
    FilterConsecutive();
    FilterMainText();
    FindAllNumeratorsBetween();
    SortByFontSize();
    FilterByPdfOutline();
    FilterByHeadingOnPageTop();
    FilterByNeighbours();
    SetLevels();
    MarkHeadingParagraphs();
    BuildHeadingResults();
    StoreHeadings();
}

Tsl::CArray<CHeadingKind> CHeadingFinder::GetKinds() const
{
    Tsl::CArray<CHeadingKind> kinds;
    for (const Tsl::CPtr<CHeadingCluster>& cluster : clusters) {
        kinds.Add({cluster->GetLevel(), cluster->GetHeadings().Span(), cluster->GetNumerators().Span()});
    }
    return kinds;
}

void CHeadingFinder::CollectInitialClusters()
{
    for (CBriefPage* page : document.GetPages()) {
        if (!page->IsBuiltFromLoadedPage()) {
            RestoreStoredHeadings(*page);
            continue;
        }
        CHeadingClusters pageClusters;
        CHeadingFinderOnPage(*page, *outlineLists[page->GetPageIndex()], pageClusters).Find();
        clusters.AddArray(pageClusters.Span());
    }
}

void CHeadingFinder::RestoreStoredHeadings(const CBriefPage& page)
{
    CHeadingHypotheses stored = document.GetPageStorage(page.GetPageIndex()).headings.Get();
    for (int k = 0; k < stored.Size(); ++k) {
        stored[k]->BindStored(page.GetPageIndex(), k);
        clusters.Add(Tsl::MakeObject<CHeadingCluster>(document, std::move(stored[k])));
    }
}

void CHeadingFinder::Clusterize()
{
    CHeadingClusterizerForPermanentHeadings().Clusterize(document, clusters);
    CHeadingClusterizerForSingleCorruptedHeadings(document.GetDocumentSummary().medianSize)
        .Clusterize(document, clusters);
    // Twice, since a merged cluster may now be like one that none of its parts was like.
    CHeadingClusterizerByMainFeatures().Clusterize(document, clusters);
    CHeadingClusterizerByMainFeatures().Clusterize(document, clusters);
}

// A numbering line followed directly by its title, both taken into one cluster.
void CHeadingFinder::FindNumeratorsInside(CHeadingCluster& cluster) const
{
    const CHeadingHypotheses& headings = cluster.GetHeadings();
    Tsl::CDynamicBitSet marked;
    for (int k = 0; k + 1 < headings.Size(); ++k) {
        const CHeadingStatistics& s = headings[k]->GetStatistics();
        if (headings[k + 1]->IsDirectlyAfter(*headings[k]) && s.lineCount == 1 && IsNumberingLine(s)) {
            marked.Set(k);
        }
    }
    if (marked.IsEmpty()) {
        return;
    }
    TSL_ASSERT(marked.Count() < headings.Size());
    CHeadingHypotheses moved;
    cluster.MoveMarked(marked, moved);
    cluster.AddNumerators(moved);
}

// Most headings running on into each other are the lines of a list.
void CHeadingFinder::FilterConsecutive()
{
    for (int i = clusters.Size() - 1; i >= 0; --i) {
        const CHeadingCluster& cluster = *clusters[i];
        if (IsFixed(cluster)) {
            continue;
        }
        const CHeadingHypotheses& headings = cluster.GetHeadings();
        const int count = headings.Size();
        int consecutive = 0;
        for (int k = 0; k + 1 < count; ++k) {
            consecutive += headings[k + 1]->IsDirectlyAfter(*headings[k]) ? 1 : 0;
        }
        if (3 * consecutive > 2 * count || (count == 1 && cluster.GetStatistics().charCount == 1)) {
            clusters.DeleteAt(i);
        }
    }
}

// Body-sized kinds go, but for the emphasised one with the most headings and every emphasised kind numbered as
// sections are. Bold labels such as "Note" may outnumber the sections of a level set in bold type of the body's size,
// and only the numbering tells the two apart.
void CHeadingFinder::FilterMainText()
{
    const int minHeadings =
        document.GetPageCount() <= ShortDocumentPages ? MinEmphasisedHeadingsInShort : MinEmphasisedHeadings;
    Tsl::CPtr<CHeadingCluster> mostHeadings;
    CHeadingClusters numbered;
    for (int i = clusters.Size() - 1; i >= 0; --i) {
        Tsl::CPtr<CHeadingCluster> cluster = clusters[i];
        if (IsFixed(*cluster) || !cluster->IsBodySized()) {
            continue;
        }
        clusters.DeleteAt(i);
        if (cluster->GetStatistics().paragraphCount < minHeadings || !cluster->IsAnyEmphasised()) {
            continue;
        }
        // The kind that gives way to one with more headings may still stay by its numbering.
        if (mostHeadings == nullptr || cluster->GetHeadings().Size() > mostHeadings->GetHeadings().Size()) {
            std::swap(mostHeadings, cluster);
        }
        if (cluster != nullptr && cluster->GetStatistics().numberingDepth > 0) {
            numbered.Add(cluster);
        }
    }
    if (mostHeadings != nullptr) {
        clusters.Add(mostHeadings);
    }
    clusters.AddArray(numbered.Span());
}

bool CHeadingFinder::FindNumeratorsBetween(int numbering, int titles)
{
    CHeadingCluster& a = *clusters[numbering];
    const CHeadingCluster& b = *clusters[titles];
    if (!a.GetNumerators().IsEmpty() || IsOutlined(a) || IsOutlined(b) || !IsNumberingLine(a.GetStatistics()) ||
        a.GetStatistics().fontSize > b.GetStatistics().fontSize) {
        return false;
    }
    const Tsl::CDynamicBitSet marked = FindDirectlyNextTo(a, b, false);
    if (2 * marked.Count() <= a.GetHeadings().Size()) {
        return false;
    }
    CHeadingHypotheses moved;
    a.MoveMarked(marked, moved);
    clusters[titles]->AddNumerators(moved);
    clusters.DeleteAt(numbering);
    return true;
}

void CHeadingFinder::FindAllNumeratorsBetween()
{
    bool isChanged = true;
    while (isChanged) {
        isChanged = false;
        for (int i = 0; i < clusters.Size() && !isChanged; ++i) {
            for (int j = i + 1; j < clusters.Size() && !isChanged; ++j) {
                isChanged = FindNumeratorsBetween(i, j) || FindNumeratorsBetween(j, i);
            }
        }
    }
}

// From the most prominent kind to the least, by selection from the end.
void CHeadingFinder::SortByFontSize()
{
    for (int p = clusters.Size() - 1; p >= 1; --p) {
        int least = p;
        for (int j = p - 1; j >= 0; --j) {
            if (CompareProminence(*clusters[least], *clusters[j]) >= 1) {
                least = j;
            }
        }
        std::swap(clusters[least], clusters[p]);
    }
    isSortedByFontSize = true;
}

// Every kind more prominent than the least prominent outline kind comes from the outline; with a strict outline,
// every kind does.
void CHeadingFinder::FilterByPdfOutline()
{
    TSL_ASSERT(isSortedByFontSize);
    int exact = 0;
    for (const CPdfOutlineItemList* list : outlineLists) {
        exact += list->isExact ? 1 : 0;
    }
    const bool isStrict = exact > 0 && exact >= outlineLists.Size() / 2;
    bool isSeen = false;
    for (int i = clusters.Size() - 1; i >= 0; --i) {
        isSeen = isSeen || IsOutlined(*clusters[i]);
        if (!IsFixed(*clusters[i]) && (isSeen || isStrict)) {
            clusters.DeleteAt(i);
        }
    }
}

// Once a kind that opens pages is found, the more prominent kinds that do not open pages are no headings.
void CHeadingFinder::FilterByHeadingOnPageTop()
{
    TSL_ASSERT(isSortedByFontSize);
    const int bodySize = document.GetDocumentSummary().medianSize;
    bool isTriggered = false;
    for (int i = clusters.Size() - 1; i >= 0; --i) {
        const CHeadingCluster& cluster = *clusters[i];
        if (IsFixed(cluster)) {
            continue;
        }
        const CHeadingStatistics& s = cluster.GetStatistics();
        if (!isTriggered) {
            bool reachesAsFar = true;
            for (int j = 0; j < i; ++j) {
                reachesAsFar = reachesAsFar && cluster.GetSpread() * 2 >= clusters[j]->GetSpread();
            }
            isTriggered =
                s.linesAbove <= MaxPageTopLinesAbove && s.fontSize >= RoundToInt(PageTopSizeRatio * bodySize) &&
                reachesAsFar &&
                (cluster.GetSpread() >= MinPageTopSpread || !cluster.GetNumerators().IsEmpty() || s.HasKeyword());
        }
        if (isTriggered && s.linesAbove > MaxPageTopLinesAbove) {
            clusters.DeleteAt(i);
        }
    }
}

// A kind of line that stands right above most headings of a more prominent kind is no heading. A kind whose lines
// mostly stand elsewhere is one, though one of its lines is right above such a heading: a section kind that holds the
// line "Chapter 1" above its chapter's title stays.
void CHeadingFinder::FilterByNeighbours()
{
    TSL_ASSERT(isSortedByFontSize);
    for (int c = clusters.Size() - 1; c >= 0; --c) {
        for (int o = clusters.Size() - 1; o > c && c < clusters.Size(); --o) {
            if (IsFixed(*clusters[o])) {
                continue;
            }
            const CHeadingCluster& prominent = *clusters[c];
            const CHeadingCluster& other = *clusters[o];
            if (2 * CountDirectlyAfter(prominent, other) > prominent.GetHeadings().Size() &&
                2 * CountDirectlyBefore(other, prominent) > other.GetHeadings().Size()) {
                clusters.DeleteAt(o);
            }
        }
    }
}

void CHeadingFinder::SetLevels()
{
    TSL_ASSERT(isSortedByFontSize);
    int next = 1;
    for (const Tsl::CPtr<CHeadingCluster>& cluster : clusters) {
        const int outlineLevel = cluster->GetStatistics().outlineLevel;
        cluster->SetLevel(outlineLevel != CHeadingStatistics::NoOutlineLevel ? outlineLevel : next);
        next = cluster->GetLevel() + 1;
    }
}

void CHeadingFinder::MarkHeadingParagraphs() const
{
    for (const Tsl::CPtr<CHeadingCluster>& cluster : clusters) {
        for (const Tsl::CPtr<CHeadingHypothesis>& heading : cluster->GetHeadings()) {
            for (CBriefParagraph* paragraph : heading->GetParagraphs()) {
                paragraph->SetMark(BriefParagraphMark::Heading);
            }
        }
    }
}

void CHeadingFinder::BuildHeadingResults() const
{
    Tsl::CPointerArray<CHeadingResult>& results = document.GetDocumentResults().GetHeadingResults();
    const auto add = [&results](const CHeadingHypothesis& heading, int level, bool isNumerator) {
        auto result = Tsl::MakeOwner<CHeadingResult>();
        GetHeadingLines(heading, result->lines);
        result->level = level;
        result->isNumerator = isNumerator;
        result->label = Tsl::CUnicodeString(HeadingBookmarkPrefix) + Tsl::CGuid::Create().ToString();
        results.Add(std::move(result));
    };
    for (const Tsl::CPtr<CHeadingCluster>& cluster : clusters) {
        for (const Tsl::CPtr<CHeadingHypothesis>& heading : cluster->GetHeadings()) {
            add(*heading, cluster->GetLevel(), false);
        }
        for (const Tsl::CPtr<CHeadingHypothesis>& numerator : cluster->GetNumerators()) {
            add(*numerator, cluster->GetLevel(), true);
        }
    }
}

void CHeadingFinder::StoreHeadings() const
{
    Tsl::CArray<CHeadingHypotheses> pages(document.GetPageCount());
    for (int c = 0; c < clusters.Size(); ++c) {
        for (const Tsl::CPtr<CHeadingHypothesis>& heading : clusters[c]->GetHeadings()) {
            auto copy = Tsl::MakeObject<CHeadingHypothesis>(*heading);
            copy->Unbind(c);
            pages[heading->GetPageIndex()].Add(std::move(copy));
        }
    }
    for (int page = 0; page < pages.Size(); ++page) {
        document.GetPageStorage(page).headings.Set(pages[page]);
    }
}

} // namespace Lumora
