#include "notes/headings/HeadingClusterizer.h"

#include "tessil/DynamicBitSet.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"
#include "util/NumberTools.h"

#include <cstdlib>
#include <optional>
#include <ranges>
#include <unordered_map>
#include <vector>

namespace Lumora {

namespace {

// Two clusters of the main features differ by at most 1/20 of their mean size and 1/5 of their mean stroke; a single
// corrupted heading by 1/10 of its mean size and by as much as its mean stroke.
constexpr int MainSizeTolerance = 20;
constexpr int MainStrokeTolerance = 5;
constexpr int CorruptedSizeTolerance = 10;
constexpr int CorruptedStrokeTolerance = 1;
// A single corrupted heading is one short line.
constexpr int MaxCorruptedLines = 1;
constexpr int MaxCorruptedChars = 30;
// Titles at the top of their pages, half again as large as the body, need no like gap below.
constexpr int MaxTopLinesAbove = 1;
constexpr double TopTitleSizeRatio = 1.5;
// Gaps and sizes that differ by at most 1/40 of their sum are alike.
constexpr int GapTolerance = 40;
// Offsets within a quarter of a line height are alike.
constexpr int OffsetToleranceDivisor = 4;

// Outline levels decide alone where the seed or the other cluster has one.
std::optional<bool> CompareOutlineLevels(const CHeadingCluster& a, const CHeadingCluster& b)
{
    const int levelA = a.GetStatistics().outlineLevel;
    const int levelB = b.GetStatistics().outlineLevel;
    if (levelA != CHeadingStatistics::NoOutlineLevel || levelB != levelA) {
        return levelA == levelB;
    }
    return std::nullopt;
}

// The two measures differ by more than 1/tolerance of their mean.
bool DifferBy(int a, int b, int tolerance)
{
    return !AgreeWithinShareOfSum(a, b, 2 * tolerance);
}

bool AreAlike(int a, int b)
{
    return AgreeWithinShareOfSum(a, b, GapTolerance);
}

bool AreSimilarByFont(const CHeadingCluster& a, const CHeadingCluster& b, int sizeTolerance, int strokeTolerance)
{
    const CHeadingStatistics& sa = a.GetStatistics();
    const CHeadingStatistics& sb = b.GetStatistics();
    if (DifferBy(sa.fontSize, sb.fontSize, sizeTolerance) ||
        DifferBy(sa.secondFontSize, sb.secondFontSize, strokeTolerance) ||
        sa.hasLetterAttribute1 != sb.hasLetterAttribute1 || sa.hasLetterAttribute20 != sb.hasLetterAttribute20) {
        return false;
    }
    if (!a.IsBodySized() || !b.IsBodySized()) {
        return true;
    }
    return a.IsAnyEmphasised() == b.IsAnyEmphasised();
}

// A seed that took no other cluster stays as it is.
void AddGroup(const CBriefLineAllocator& document, CHeadingClusters& group, CHeadingClusters& result)
{
    if (group.Size() == 1) {
        result.Add(group[0]);
    } else {
        result.Add(Tsl::MakeObject<CHeadingCluster>(document, group));
    }
}

} // namespace

void CHeadingClusterizer::Clusterize(const CBriefLineAllocator& document, CHeadingClusters& clusters) const
{
    Tsl::QuickSort(clusters, [](const Tsl::CPtr<CHeadingCluster>& a, const Tsl::CPtr<CHeadingCluster>& b) {
        return a->GetStatistics().charCount < b->GetStatistics().charCount;
    });
    CHeadingClusters result;
    Gather(document, clusters, result);
    clusters = std::move(result);
}

void CHeadingClusterizer::Gather(const CBriefLineAllocator& document, CHeadingClusters& clusters,
                                 CHeadingClusters& result) const
{
    while (!clusters.IsEmpty()) {
        CHeadingClusters group{clusters.Last()};
        clusters.DeleteLast();
        // The rest closes up once the seed has met every cluster, since a long document leaves many behind.
        Tsl::CDynamicBitSet taken;
        for (int i = clusters.Size() - 1; i >= 0; --i) {
            if (AreSimilar(*group[0], *clusters[i])) {
                group.Add(clusters[i]);
                taken.Set(i);
            }
        }
        if (!taken.IsEmpty()) {
            int index = 0;
            clusters.DeleteIf([&](const Tsl::CPtr<CHeadingCluster>&) { return taken.Has(index++); });
        }
        AddGroup(document, group, result);
    }
}

bool CHeadingClusterizerForPermanentHeadings::AreSimilar(const CHeadingCluster& seed,
                                                         const CHeadingCluster& other) const
{
    TSL_ASSERT(!seed.GetHeadings().IsEmpty() && !other.GetHeadings().IsEmpty());
    const CHeadingHypothesis& a = *seed.GetHeadings()[0];
    const CHeadingHypothesis& b = *other.GetHeadings()[0];
    return !a.IsSet() && !b.IsSet() && a.GetClusterIndex() == b.GetClusterIndex();
}

// The seed is the last cluster left, so every other stored heading of its cluster index is still there and joins
// it, from the last one down; a seed with paragraphs stays alone.
void CHeadingClusterizerForPermanentHeadings::Gather(const CBriefLineAllocator& document, CHeadingClusters& clusters,
                                                     CHeadingClusters& result) const
{
    std::unordered_map<int, std::vector<int>> storedByIndex;
    for (int i = 0; i < clusters.Size(); ++i) {
        TSL_ASSERT(!clusters[i]->GetHeadings().IsEmpty());
        const CHeadingHypothesis& first = *clusters[i]->GetHeadings()[0];
        if (!first.IsSet()) {
            storedByIndex[first.GetClusterIndex()].push_back(i);
        }
    }
    Tsl::CDynamicBitSet taken;
    for (int seed = clusters.Size() - 1; seed >= 0; --seed) {
        if (taken.Has(seed)) {
            continue;
        }
        CHeadingClusters group;
        const CHeadingHypothesis& first = *clusters[seed]->GetHeadings()[0];
        if (first.IsSet()) {
            group.Add(clusters[seed]);
        } else {
            const std::vector<int>& members = storedByIndex.at(first.GetClusterIndex());
            TSL_ASSERT(members.back() == seed);
            for (const int member : std::views::reverse(members)) {
                group.Add(clusters[member]);
                taken.Set(member);
            }
        }
        AddGroup(document, group, result);
    }
    clusters.DeleteAll();
}

bool CHeadingClusterizerForSingleCorruptedHeadings::AreSimilar(const CHeadingCluster& seed,
                                                               const CHeadingCluster& other) const
{
    if (const std::optional<bool> byOutline = CompareOutlineLevels(seed, other)) {
        return *byOutline;
    }
    const CHeadingStatistics& a = seed.GetStatistics();
    const CHeadingStatistics& b = other.GetStatistics();
    if (b.lineCount > MaxCorruptedLines || b.charCount > MaxCorruptedChars ||
        !AreSimilarByFont(seed, other, CorruptedSizeTolerance, CorruptedStrokeTolerance)) {
        return false;
    }
    const bool areTopTitles = a.linesAbove <= MaxTopLinesAbove && b.linesAbove <= MaxTopLinesAbove &&
                              a.fontSize >= TopTitleSizeRatio * bodyFontSize && a.linesAbove == b.linesAbove;
    if (!areTopTitles && !(a.gapAfter > 0 && b.gapAfter > 0 && AreAlike(a.gapAfter, b.gapAfter))) {
        return false;
    }
    if (a.numberingDepth > 0 || b.numberingDepth > 0) {
        return a.numberingDepth == b.numberingDepth;
    }
    if (a.HasKeyword() || b.HasKeyword()) {
        return a.keywordIndex == b.keywordIndex;
    }
    if (!a.hasBodyInfo || !b.hasBodyInfo) {
        return false;
    }
    const bool isAlikePlaced = std::abs(a.leftOffset - b.leftOffset) * OffsetToleranceDivisor < a.lineHeight ||
                               std::abs(a.rightOffset - b.rightOffset) * OffsetToleranceDivisor < a.lineHeight ||
                               (a.isCentred && b.isCentred);
    return isAlikePlaced && a.gapAfter != 0 && b.gapAfter != 0 && AreAlike(a.gapAfter, b.gapAfter) &&
           a.nextFontSize != 0 && b.nextFontSize != 0 && AreAlike(a.nextFontSize, b.nextFontSize);
}

bool CHeadingClusterizerByMainFeatures::AreSimilar(const CHeadingCluster& seed, const CHeadingCluster& other) const
{
    if (const std::optional<bool> byOutline = CompareOutlineLevels(seed, other)) {
        return *byOutline;
    }
    return AreSimilarByFont(seed, other, MainSizeTolerance, MainStrokeTolerance);
}

} // namespace Lumora
