/*
 * Turns one paragraph of a stream item into the 49 numbers that the alignment models read. The
 * item's statistics are calculated first and can serve each of its paragraphs; the paragraph's
 * features then combine its own line offsets, its comparison with those statistics and what the
 * host paragraph reports. Places in the value array carry the meaning, and the name table follows
 * the same order, so a feature can't be moved in one without the other.
 */
#include "paragraphs/alignment/ParagraphAlignmentFeatures.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "paragraphs/alignment/ItemOffsetStatistics.h"
#include "paragraphs/alignment/ParagraphLineOffsets.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Lumora {

namespace {

// Paired with `values` by index alone. Places 18 to 33 are the ones that `FillItemComparisons`
// writes, and the later ones are assigned by number in `Calculate`; a name put in the middle would
// shift every name after it onto the wrong value.
constexpr std::u16string_view Names[CParagraphAlignmentFeatures::Count] = {
    u"PAF_FirstLineLeftIndent",
    u"PAF_LastLineLeftIndent",
    u"PAF_AverageBodyLineLeftIndent",
    u"PAF_NormalAverageBodyLineLeftIndent",
    u"PAF_FirstLineRightIndent",
    u"PAF_LastLineRightIndent",
    u"PAF_AverageBodyLineRightIndent",
    u"PAF_NormalAverageBodyLineRightIndent",
    u"PAF_BodyLineCount",
    u"PAF_MeanLineHeight",
    u"PAF_IsRunningTitle",
    u"PAF_ColumnWidth",
    u"PAF_FirstLineCenterDelta",
    u"PAF_LastLineCenterDelta",
    u"PAF_AverageBodyLineCenterDelta",
    u"PAF_NormalAverageBodyLineCenterDelta",
    u"PAF_LeftSuspisiousBodyLineCount",
    u"PAF_RightSuspisiousBodyLineCount",
    u"PAF_ColumnAverageFirstLineLeftIndent",
    u"PAF_ColumnAverageLastLineLeftIndent",
    u"PAF_ColumnNormalAverageBodyLineLeftIndent",
    u"PAF_ColumnAverageFirstLineRightIndent",
    u"PAF_ColumnAverageLastLineRightIndent",
    u"PAF_ColumnNormalAverageBodyLineRightIndent",
    u"PAF_ColumnAverageFirstLineCenterDelta",
    u"PAF_ColumnAverageLastLineCenterDelta",
    u"PAF_ColumnNormalAverageBodyLineCenterDelta",
    u"PAF_ColumnMeanLineHeight",
    u"PAF_MeanLineHeightDelta",
    u"PAF_IsRTL",
    u"PAF_IsObstacleItem",
    u"PAF_LineCount",
    u"PAF_ColumnLineCount",
    u"PAF_MeanLetterCountInLine",
    u"PAF_PageCenterDelta",
    u"PAF_LineCountInColumnWithSameLeftIndent",
    u"PAF_LineCountInColumnWithSameRightIndent",
    u"PAF_MaxLeftClusterLength",
    u"PAF_MaxRightClusterLength",
    u"PAF_LineCountNotInMaxLeftCluster",
    u"PAF_LineCountNotInMaxRightCluster",
    u"PAF_LeftIndentDerivativeSwitchCount",
    u"PAF_RightIndentDerivativeSwitchCount",
    u"PAF_MaxLineCenterDeltaInItem",
    u"PAF_IsCaption",
    u"PAF_PictureOrTableCenterDelta",
    u"PAF_HasDropcap",
    u"PAF_ListLevel",
    u"PAF_TextRole",
};

// Offsets that differ by less than a fifth of a line are one.
constexpr float SameOffsetShareOfLine = 0.2F;

// Sums over the item's paragraphs, of which a mean is taken in the end.
struct CMeanSum {
    float sum = 0;
    int count = 0;

    void Add(float value)
    {
        sum += value;
        ++count;
    }
    // -1 tells that no paragraph gave a value, which a mean of 0 would hide.
    float Mean() const { return count == 0 ? -1.0F : sum / static_cast<float>(count); }
};

// Multiplies by the rounded reciprocal, where `CMeanSum::Mean` divides. The two can differ in the
// last bit, so exchanging one for the other may slightly change the features.
float ShareSum(float sum, int count)
{
    return count == 0 ? -1.0F : sum * (1.0F / static_cast<float>(count));
}

// A paragraph without middle lines, or without any of the kind asked for, is left out of both sum
// and count, so it does not pull the item's mean towards 0.
void AddBody(const CParagraphLineOffsets& offsets, const std::vector<int>& values, MiddleLines which, CMeanSum& sum)
{
    float mean = 0;
    if (offsets.HasMiddle() && MeanOfMiddle(offsets, values, which, mean)) {
        sum.Add(mean);
    }
}

// Lines of the whole item whose offset is that of the paragraph's first line.
int CountLinesLike(const std::vector<int>& offsets, int offset, float tolerance)
{
    return static_cast<int>(std::ranges::count_if(
        offsets, [&](int value) { return static_cast<float>(std::abs(value - offset)) <= tolerance; }));
}

// The size of the largest group of values within the tolerance of one of them; they need not be
// neighbours. For 0, 50, 10, 20 and a tolerance of 10, the value 10 has 0, itself and 20 alike,
// which gives 3, although 0 and 20 are further apart than the tolerance. Each value counts itself,
// so the result is 0 only for an empty list.
int LongestRun(const std::vector<int>& values, float tolerance)
{
    int longest = 0;
    for (const int value : values) {
        const auto alike = std::ranges::count_if(
            values, [&](int other) { return static_cast<float>(std::abs(value - other)) <= tolerance; });
        longest = std::max(longest, static_cast<int>(alike));
    }
    return longest;
}

// Counts how often the offsets turn from growing to shrinking or back. For 0, 5, 5, 3 the steps
// are 5, 0 and -2: the level step is passed over and -2 is held against 5, which gives one change.
// Fewer than three values give 0.
int CountDirectionChanges(const std::vector<int>& values)
{
    int changes = 0;
    int last = 0;
    for (int index = 1; index < static_cast<int>(values.size()); ++index) {
        const int step = static_cast<int>(static_cast<float>(values[index]) - static_cast<float>(values[index - 1]));
        // The product is taken in 64 bits, as two large steps could overflow an `int`.
        if (index >= 2 && static_cast<long long>(step) * last < 0) {
            ++changes;
        }
        // A level step keeps the last real direction, so that a turn after a flat stretch is still
        // seen.
        last = step != 0 ? step : last;
    }
    return changes;
}

} // namespace

// Each paragraph with lines weighs the same in the means, however long it is: first lines at 0 and
// 300 give 150, even if one paragraph has ten lines and the other has two.
CParagraphAlignmentItemStatistics CParagraphAlignmentItemStatistics::Calculate(const CTextStreamItem& item)
{
    CParagraphAlignmentItemStatistics statistics;
    float sums[6] = {};
    CMeanSum bodies[3];
    int withLines = 0;
    int heights = 0;
    CollectItemOffsets<float>(
        item, statistics, [&](const CTextStreamParagraph& paragraph, const CParagraphLineOffsets& offsets) {
            ++withLines;
            heights += paragraph.GetMeanLineHeight();
            // For a paragraph of one line this is 0, and its only line counts both as first and as
            // last.
            const int last = offsets.Count() - 1;
            const float values[6] = {static_cast<float>(offsets.left[0]),   static_cast<float>(offsets.left[last]),
                                     static_cast<float>(offsets.right[0]),  static_cast<float>(offsets.right[last]),
                                     static_cast<float>(offsets.centre[0]), static_cast<float>(offsets.centre[last])};
            for (int index = 0; index < 6; ++index) {
                sums[index] += values[index];
            }
            // The three body sums keep their own counts, since a paragraph may give a mean for one
            // side and none for another.
            AddBody(offsets, offsets.left, MiddleLines::LeftUnshifted, bodies[0]);
            AddBody(offsets, offsets.right, MiddleLines::RightUnshifted, bodies[1]);
            AddBody(offsets, offsets.centre, MiddleLines::Unshifted, bodies[2]);
        });
    statistics.firstLineLeft = ShareSum(sums[0], withLines);
    statistics.lastLineLeft = ShareSum(sums[1], withLines);
    statistics.firstLineRight = ShareSum(sums[2], withLines);
    statistics.lastLineRight = ShareSum(sums[3], withLines);
    statistics.firstLineCentre = ShareSum(sums[4], withLines);
    statistics.lastLineCentre = ShareSum(sums[5], withLines);
    statistics.bodyLeft = bodies[0].Mean();
    statistics.bodyRight = bodies[1].Mean();
    statistics.bodyCentre = bodies[2].Mean();
    // Whole division, so heights of 100 and 101 give 100. An item without lines gets 1 here, not
    // the -1 that its offset means get.
    statistics.meanLineHeight = withLines == 0 ? 1 : std::max(heights / withLines, 1);
    return statistics;
}

// The statistics must be those of the paragraph's own item, since the tolerance, the comparisons
// and the counts of like lines all rest on them.
CParagraphAlignmentFeatures CParagraphAlignmentFeatures::Calculate(const CParagraphAlignmentItemStatistics& statistics,
                                                                   const CTextStreamParagraph& paragraph)
{
    TSL_ASSERT(paragraph.GetLineCount() > 0);
    const CParagraphLineOffsets offsets(paragraph);
    const CTextStreamItem& item = paragraph.GetItem();
    const TextLayout::IParagraph* host = paragraph.GetHostParagraph();
    const int count = offsets.Count();
    // A mean line height of 100 lets offsets differ by 20. At the least height of 1 the tolerance
    // is 0.2, and only equal offsets are alike.
    const float tolerance = SameOffsetShareOfLine * static_cast<float>(statistics.meanLineHeight);
    const CBriefPageElement* holder = FindHoldingElement(paragraph);
    const int leftRun = LongestRun(offsets.left, tolerance);
    const int rightRun = LongestRun(offsets.right, tolerance);

    CParagraphAlignmentFeatures features;
    std::array<float, Count>& v = features.values;
    // Places 0 to 17 have no other writer here; the next call fills 18 to 33 and the assignments
    // below 34 to 48.
    FillLineMeasures(paragraph, false, v.data());
    FillItemComparisons(statistics, paragraph, v.data());
    // Signed: above 0 when the paragraph's centre has a smaller x than the page's centre.
    v[34] = static_cast<float>(item.GetPageRect().CenterPoint().x - paragraph.GetRect().CenterPoint().x);
    // Counted over the whole item, the paragraph's own lines included, whereas the group sizes at
    // places 37 and 38 look at this paragraph alone.
    v[35] = static_cast<float>(CountLinesLike(statistics.lineLefts, offsets.left[0], tolerance));
    v[36] = static_cast<float>(CountLinesLike(statistics.lineRights, offsets.right[0], tolerance));
    v[37] = static_cast<float>(leftRun);
    v[38] = static_cast<float>(rightRun);
    // The lines outside the largest group: five lines with three alike give 2, and 0 means that
    // one offset fits them all.
    v[39] = static_cast<float>(count - leftRun);
    v[40] = static_cast<float>(count - rightRun);
    v[41] = static_cast<float>(CountDirectionChanges(offsets.left));
    v[42] = static_cast<float>(CountDirectionChanges(offsets.right));
    v[43] = static_cast<float>(CalcLineCentreSpread(paragraph));
    v[44] = holder != nullptr ? 1.0F : 0.0F;
    v[45] = static_cast<float>(CalcHoldingElementCentreDelta(paragraph, holder));
    v[46] = static_cast<float>(DropCapFeature(paragraph));
    // Without a host paragraph both the level and the role are -1. The role goes in as its
    // enumerator's number, so renumbering the roles would change what the models receive.
    v[47] = host == nullptr ? -1.0F : static_cast<float>(host->GetListMembership().level);
    v[48] = host == nullptr ? -1.0F : static_cast<float>(static_cast<int>(host->GetTextRole()));
    return features;
}

void CParagraphAlignmentFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    for (int index = 0; index < Count; ++index) {
        features.Add(Names[index], values[index]);
    }
}

} // namespace Lumora
