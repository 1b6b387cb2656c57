/*
 * Turns a paragraph into the fixed row of numbers that the indent models read. The means of the
 * whole stream item are gathered first, and each paragraph's features are then calculated against
 * them, so the statistics passed in must come from the paragraph's own item. A feature is known by
 * its position alone: the shared fill functions and the assignments here write into one array, and
 * WriteFeatures pairs each position with the name at the same index.
 */
#include "paragraphs/indents/ParagraphIndentFeatures.h"

#include "hostapi/textlayout/Paragraph.h"
#include "paragraphs/alignment/ItemOffsetStatistics.h"
#include "paragraphs/alignment/ParagraphLineOffsets.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Lumora {

namespace {

// The order is a contract with the positions written in Calculate: moving a name hands the model
// another value under it. An entry left out would still compile and leave an empty name at the
// end.
constexpr std::u16string_view Names[CParagraphIndentFeatures::Count] = {
    u"PIF_FirstLineLeftIndent",
    u"PIF_LastLineLeftIndent",
    u"PIF_AverageBodyLineLeftIndent",
    u"PIF_NormalAverageBodyLineLeftIndent",
    u"PIF_FirstLineRightIndent",
    u"PIF_LastLineRightIndent",
    u"PIF_AverageBodyLineRightIndent",
    u"PIF_NormalAverageBodyLineRightIndent",
    u"PIF_MeanLineHeight",
    u"PIF_IsRunningTitle",
    u"PIF_ColumnWidth",
    u"PIF_FirstLineCenterDelta",
    u"PIF_LastLineCenterDelta",
    u"PIF_AverageBodyLineCenterDelta",
    u"PIF_NormalAverageBodyLineCenterDelta",
    u"PIF_BodyLineCount",
    u"PIF_LeftSuspisiousBodyLineCount",
    u"PIF_RightSuspisiousBodyLineCount",
    u"PIF_ColumnAverageFirstLineLeftIndent",
    u"PIF_ColumnAverageLastLineLeftIndent",
    u"PIF_ColumnNormalAverageBodyLineLeftIndent",
    u"PIF_ColumnAverageFirstLineRightIndent",
    u"PIF_ColumnAverageLastLineRightIndent",
    u"PIF_ColumnNormalAverageBodyLineRightIndent",
    u"PIF_ColumnAverageFirstLineCenterDelta",
    u"PIF_ColumnAverageLastLineCenterDelta",
    u"PIF_ColumnNormalAverageBodyLineCenterDelta",
    u"PIF_ColumnMeanLineHeight",
    u"PIF_MeanLineHeightDelta",
    u"PIF_IsRTL",
    u"PIF_IsObstacleItem",
    u"PIF_LineCount",
    u"PIF_ColumnLineCount",
    u"PIF_MeanLetterCountInLine",
    u"PIF_PageCenterDelta",
    u"PIF_LineCountInColumnWithSameLeftIndent",
    u"PIF_MaxLineCenterDeltaInItem",
    u"PIF_LineCountInColumnWithSameRightIndent",
    u"PIF_IsCaption",
    u"PIF_PictureOrTableCenterDelta",
    u"PIF_HasDropcap",
    u"PIF_IsLeftAlignment",
    u"PIF_IsRightAlignment",
    u"PIF_IsCenterAlignment",
    u"PIF_IsJustify",
};

// A fifth of a line apart, offsets are one.
constexpr int LinesPerSameOffset = 5;

// A running mean of integers; the sum has 64 bits so that many large offsets do not overflow it.
struct CIntegerMean {
    std::int64_t sum = 0;
    int count = 0;

    void Add(int value)
    {
        sum += value;
        ++count;
    }
    // The division truncates towards zero: 10 and 15 give 12, and a sum of -7 over 2 gives -3.
    int Mean() const { return count == 0 ? -1 : static_cast<int>(sum / count); }
};

// Adds one mean for each paragraph, so a long paragraph weighs no more than a short one. A
// paragraph without usable middle lines adds nothing, which is why a body mean may rest on fewer
// paragraphs than the first-line and last-line means.
void AddBody(const CParagraphLineOffsets& offsets, const std::vector<int>& values, MiddleLines which, CIntegerMean& sum)
{
    int mean = 0;
    if (offsets.HasMiddle() && IntegerMeanOfMiddle(offsets, values, which, mean)) {
        sum.Add(mean);
    }
}

// Lines of the whole item whose offset is that of the paragraph's first line.
int CountLinesLike(const std::vector<int>& offsets, int offset, int tolerance)
{
    // The tolerance is inclusive, and with a tolerance of 0 only equal offsets count.
    return static_cast<int>(
        std::ranges::count_if(offsets, [&](int value) { return std::abs(value - offset) <= tolerance; }));
}

} // namespace

// Goes through the item once: CollectItemOffsets gets the statistics object and calls the lambda
// with a paragraph and its line offsets. The lambda only feeds the running means, which are
// divided out after the walk.
CParagraphIndentItemStatistics CParagraphIndentItemStatistics::Calculate(const CTextStreamItem& item)
{
    CParagraphIndentItemStatistics statistics;
    // Held in pairs of first and last line, for left, right and centre in turn; the assignments
    // after the walk rely on this order.
    CIntegerMean ends[6];
    CIntegerMean bodies[3];
    CIntegerMean heights;
    CollectItemOffsets<int>(item, statistics,
                            [&](const CTextStreamParagraph& paragraph, const CParagraphLineOffsets& offsets) {
                                // In a paragraph of one line this is 0, so the same line counts as
                                // both first and last.
                                const int last = offsets.Count() - 1;
                                ends[0].Add(offsets.left[0]);
                                ends[1].Add(offsets.left[last]);
                                ends[2].Add(offsets.right[0]);
                                ends[3].Add(offsets.right[last]);
                                ends[4].Add(offsets.centre[0]);
                                ends[5].Add(offsets.centre[last]);
                                // Left, right and centre each pass their own choice of middle
                                // lines, so the three means may rest on different lines of one
                                // paragraph.
                                AddBody(offsets, offsets.left, MiddleLines::LeftUnshifted, bodies[0]);
                                AddBody(offsets, offsets.right, MiddleLines::RightUnshifted, bodies[1]);
                                AddBody(offsets, offsets.centre, MiddleLines::Unshifted, bodies[2]);
                                heights.Add(paragraph.GetMeanLineHeight());
                            });
    statistics.firstLineLeft = ends[0].Mean();
    statistics.lastLineLeft = ends[1].Mean();
    statistics.firstLineRight = ends[2].Mean();
    statistics.lastLineRight = ends[3].Mean();
    statistics.firstLineCentre = ends[4].Mean();
    statistics.lastLineCentre = ends[5].Mean();
    statistics.bodyLeft = bodies[0].Mean();
    statistics.bodyRight = bodies[1].Mean();
    statistics.bodyCentre = bodies[2].Mean();
    statistics.meanLineHeight = heights.Mean();
    return statistics;
}

// Reads the alignment and justification that the host paragraph holds at the time of the call, so
// calling it after new values are written there gives different features.
CParagraphIndentFeatures CParagraphIndentFeatures::Calculate(const CParagraphIndentItemStatistics& statistics,
                                                             const CTextStreamParagraph& paragraph)
{
    TSL_ASSERT(paragraph.GetLineCount() > 0);
    const CParagraphLineOffsets offsets(paragraph);
    const CTextStreamItem& item = paragraph.GetItem();
    const TextLayout::IParagraph* host = paragraph.GetHostParagraph();
    // A mean line height of 1000 gives 200, so offsets of 300 and 500 count as one and 300 and 501
    // do not. When the mean is -1, for want of paragraphs, the division gives 0.
    const int tolerance = statistics.meanLineHeight / LinesPerSameOffset;
    const CBriefPageElement* holder = FindHoldingElement(paragraph);
    // A missing host paragraph gives 0 for each test, just as a failed test does.
    const auto hostHas = [host](auto test) { return host != nullptr && test(host->GetParams()) ? 1.0F : 0.0F; };
    using TextLayout::CParagraphParams;
    using enum TextLayout::ParagraphAlignment;

    CParagraphIndentFeatures features;
    std::array<float, Count>& v = features.values;
    // The fill functions get a bare pointer to the array, so the positions they write must stay
    // clear of 34 to 44, which are set below.
    FillLineMeasures(paragraph, true, v.data());
    FillItemComparisons(statistics, paragraph, v.data());
    // Positive when the paragraph's centre lies left of the page's: 500 against 420 gives 80.
    v[34] = static_cast<float>(item.GetPageRect().CenterPoint().x - paragraph.GetImageRect().CenterPoint().x);
    // Only the paragraph's first line is compared with the lines of the item, here by left offset
    // and next by right offset.
    v[35] = static_cast<float>(CountLinesLike(statistics.lineLefts, offsets.left[0], tolerance));
    v[36] = static_cast<float>(CountLinesLike(statistics.lineRights, offsets.right[0], tolerance));
    v[37] = static_cast<float>(CalcLineCentreSpread(paragraph));
    v[38] = holder != nullptr ? 1.0F : 0.0F;
    v[39] = static_cast<float>(CalcHoldingElementCentreDelta(paragraph, holder));
    v[40] = static_cast<float>(DropCapFeature(paragraph));
    v[41] = hostHas([](const CParagraphParams& params) { return params.alignment == Left; });
    v[42] = hostHas([](const CParagraphParams& params) { return params.alignment == Right; });
    v[43] = hostHas([](const CParagraphParams& params) { return params.alignment == Center; });
    // Any kind of justification counts, the script-specific ones included, and it is independent
    // of the three alignment flags above.
    v[44] =
        hostHas([](const CParagraphParams& params) { return params.justification != TextLayout::Justification::None; });
    return features;
}

void CParagraphIndentFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    for (int index = 0; index < Count; ++index) {
        features.Add(Names[index], values[index]);
    }
}

} // namespace Lumora
