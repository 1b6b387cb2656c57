#include "pagemodel/results/PreBodyClusterStatistics.h"

#include "tessil/Archive.h"
#include "util/NumberTools.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <climits>

namespace Lumora {

namespace {

constexpr int RecordVersion = 1;
// The version in one byte, the regularity byte and fourteen 32-bit values.
constexpr int MinRecordBytes = 1 + 1 + 14 * static_cast<int>(sizeof(std::int32_t));
// A stored record is one page's share, and no page holds more lines or letters than these, even at 600 dots per
// inch in 4-point type; larger counts come from damaged storage, and would overflow the weights of later merges.
constexpr int MaxStoredLines = 10000;
constexpr int MaxStoredChars = 2000000;

// A member counts for the width and the bounds by its gaps, so that a long paragraph outweighs a heading, and
// once more for itself, so that a one-line paragraph counts at all.
constexpr int WeightPerGap = 16;
const Tsl::rational WidthQuantile(3, 4);
const Tsl::rational PitchQuantile(1, 4);
const Tsl::rational LeftQuantile(1, 10);
const Tsl::rational RightQuantile(9, 10);
const Tsl::rational FirstLineLeftQuantile(1, 4);

int BoundsWeight(const CPreBodyClusterStatistics& member)
{
    return WeightPerGap * member.gapCount + 1;
}

void MergeBounds(std::span<const CPreBodyClusterStatistics* const> members, CPreBodyClusterStatistics& merged)
{
    CValueDistribution lefts;
    CValueDistribution rights;
    CValueDistribution firstLineLefts;
    for (const CPreBodyClusterStatistics* member : members) {
        const int paragraphCount = member->lineCount - member->gapCount;
        TSL_ASSERT(paragraphCount >= 1 && member->pageId == merged.pageId);
        lefts.Add(member->left, BoundsWeight(*member));
        rights.Add(member->right, BoundsWeight(*member));
        firstLineLefts.Add(member->firstLineLeft, paragraphCount);
    }
    merged.left = lefts.Quantile(LeftQuantile);
    merged.right = rights.Quantile(RightQuantile);
    merged.firstLineLeft = firstLineLefts.Quantile(FirstLineLeftQuantile);
}

void MergeDistributions(std::span<const CPreBodyClusterStatistics* const> members, CPreBodyClusterStatistics& merged)
{
    CValueDistribution letterHeights;
    CValueDistribution thicknesses;
    CValueDistribution widths;
    CValueDistribution pitches;
    CValueDistribution paragraphGaps;
    for (const CPreBodyClusterStatistics* member : members) {
        letterHeights.Add(member->letterHeight, member->lineCount);
        thicknesses.Add(member->thickness, member->lineCount);
        widths.Add(member->width, BoundsWeight(*member));
        if (member->HasGaps()) {
            pitches.Add(member->linePitch, member->gapCount);
        }
        if (member->paragraphGapCount > 0) {
            paragraphGaps.Add(member->paragraphGap, member->paragraphGapCount);
        }
    }
    merged.letterHeight = letterHeights.Median();
    merged.thickness = thicknesses.Median();
    merged.width = widths.Quantile(WidthQuantile);
    merged.linePitch = merged.gapCount > 0 ? pitches.Quantile(PitchQuantile) : 0;
    merged.paragraphGap = merged.paragraphGapCount > 0 ? paragraphGaps.Quantile(PitchQuantile) : 0;
}

} // namespace

CPreBodyClusterStatistics CPreBodyClusterStatistics::Merge(std::span<const CPreBodyClusterStatistics* const> members)
{
    TSL_ASSERT(!members.empty());
    CPreBodyClusterStatistics merged;
    merged.pageId = members.front()->pageId;
    std::int64_t emphasizedChars = 0;
    std::int64_t heightSum = 0;
    // The letters of a document's body can outnumber a 32-bit count; the merged count saturates.
    std::int64_t charCount = 0;
    for (const CPreBodyClusterStatistics* member : members) {
        if (member->pageId != merged.pageId) {
            merged.pageId = NoPageId;
        }
        merged.isRegular = merged.isRegular || member->isRegular;
        merged.lineCount += member->lineCount;
        merged.gapCount += member->gapCount;
        charCount += member->charCount;
        merged.paragraphGapCount += std::max(member->paragraphGapCount, 0);
        emphasizedChars += member->isEmphasized ? member->charCount : 0;
        heightSum += std::int64_t{member->lineCount} * member->lineHeight;
    }
    TSL_ASSERT(merged.lineCount >= 1);
    merged.charCount = static_cast<std::int32_t>(std::min<std::int64_t>(charCount, INT32_MAX));
    merged.isEmphasized = 2 * emphasizedChars > charCount;
    merged.lineHeight = RoundDiv(heightSum, merged.lineCount);
    MergeDistributions(members, merged);
    if (merged.pageId != NoPageId) {
        MergeBounds(members, merged);
    }
    return merged;
}

void CPreBodyClusterStatistics::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(RecordVersion, RecordVersion);
    archive.Serialize(isRegular);
    for (std::int32_t* value : {&lineCount, &gapCount, &charCount, &letterHeight, &thickness, &lineHeight, &linePitch,
                                &width, &paragraphGap, &paragraphGapCount, &pageId, &left, &right, &firstLineLeft}) {
        archive.Serialize(*value);
    }
    if (archive.IsLoading()) {
        // The merges divide by the line count and weigh by the paragraph count.
        archive.Check(lineCount >= 1 && lineCount <= MaxStoredLines && gapCount >= 0 && gapCount <= lineCount - 1);
        archive.Check(charCount >= 0 && charCount <= MaxStoredChars);
        isEmphasized = false;
    }
}

void SerializeBodyStatistics(Tsl::CArchive& archive, Tsl::CArray<CPreBodyClusterStatistics>& records)
{
    const int count = archive.SerializeCount(records.Size(), MinRecordBytes);
    if (archive.IsLoading()) {
        records.SetSize(count);
    }
    for (CPreBodyClusterStatistics& record : records) {
        record.Serialize(archive);
        // A page keeps only its own shares, each of which lies on that page alone.
        archive.Check(archive.IsStoring() || record.pageId != CPreBodyClusterStatistics::NoPageId);
    }
}

} // namespace Lumora
