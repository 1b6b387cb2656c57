/*
 * Turns one paragraph's record into 33 numbers, and a pair of paragraphs into 99 named features.
 * Calculate fills the values from the line offsets, the paragraph's own state and the record's
 * indents and alignment, so the record must already hold its decided layout. The writers go
 * through the values by index and take each name from the table at the same place. A pair writes
 * its two sets under separate suffixes and then their distances.
 */
#include "paragraphs/clusters/ParagraphClusterFeatures.h"

#include "paragraphs/alignment/ParagraphLineOffsets.h"
#include "paragraphs/horizontal/ParagraphAlignmentInfo.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Lumora {

namespace {

// A value and its name are tied only by index, so a new feature needs the same place here and in
// Calculate, and Count must grow with them. The assignment in Calculate tells what an index
// measures: place 9, PCF_IsRunningTitle, holds IsCharParamsMode.
constexpr std::u16string_view Names[CParagraphClusterFeatures::Count] = {
    u"PCF_FirstLineLeftIndent",
    u"PCF_LastLineLeftIndent",
    u"PCF_AverageBodyLineLeftIndent",
    u"PCF_NormalAverageBodyLineLeftIndent",
    u"PCF_FirstLineRightIndent",
    u"PCF_LastLineRightIndent",
    u"PCF_AverageBodyLineRightIndent",
    u"PCF_NormalAverageBodyLineRightIndent",
    u"PCF_MeanLineHeight",
    u"PCF_IsRunningTitle",
    u"PCF_ColumnWidth",
    u"PCF_FirstLineCenterDelta",
    u"PCF_LastLineCenterDelta",
    u"PCF_AverageBodyLineCenterDelta",
    u"PCF_NormalAverageBodyLineCenterDelta",
    u"PCF_BodyLineCount",
    u"PCF_LeftSuspisiousBodyLineCount",
    u"PCF_RightSuspisiousBodyLineCount",
    u"PCF_IsRTL",
    u"PCF_IsObstacleItem",
    u"PCF_LineCount",
    u"PCF_MeanLetterCountInLine",
    u"PCF_MaxLineCenterDeltaInItem",
    u"PCF_IsCaption",
    u"PCF_PictureOrTableCenterDelta",
    u"PCF_HasDropcap",
    u"PCF_RawFirstLineIndent",
    u"PCF_RawLeftIndent",
    u"PCF_RawRightIndent",
    u"PCF_RawIsLeftAlignment",
    u"PCF_RawIsCenterAlignment",
    u"PCF_RawIsRightAlignment",
    u"PCF_RawIsJustify",
};

float Flag(bool value)
{
    return value ? 1.0F : 0.0F;
}

} // namespace

CParagraphClusterFeatures CParagraphClusterFeatures::Calculate(const CParagraphAlignmentInfo& record)
{
    const CTextStreamParagraph& paragraph = record.paragraph;
    TSL_ASSERT(paragraph.GetLineCount() > 0);
    const CParagraphLineOffsets offsets(paragraph);
    const int count = offsets.Count();
    const int last = count - 1;
    const CBriefPageElement* holder = FindHoldingElement(paragraph);
    using enum TextLayout::ParagraphAlignment;

    CParagraphClusterFeatures features;
    std::array<float, Count>& v = features.values;
    v[0] = static_cast<float>(offsets.left[0]);
    v[1] = static_cast<float>(offsets.left[last]);
    // Left offsets of 0, 100, 101 and 0 give 100 here: the middle mean of 100.5 without its
    // fraction.
    v[2] = MiddleFeature(offsets, offsets.left, MiddleLines::All, true);
    v[3] = MiddleFeature(offsets, offsets.left, MiddleLines::LeftUnshifted, true);
    v[4] = static_cast<float>(offsets.right[0]);
    v[5] = static_cast<float>(offsets.right[last]);
    // The mean of the middle lines' right offsets is not fed, only whether there are middle lines.
    v[6] = offsets.HasMiddle() ? 0.0F : -1.0F;
    v[7] = MiddleFeature(offsets, offsets.right, MiddleLines::RightUnshifted, true);
    v[8] = static_cast<float>(paragraph.GetMeanLineHeight());
    v[9] = Flag(paragraph.IsCharParamsMode());
    v[10] = static_cast<float>(paragraph.GetItem().GetRect().Width());
    v[11] = static_cast<float>(offsets.centre[0]);
    v[12] = static_cast<float>(offsets.centre[last]);
    v[13] = MiddleFeature(offsets, offsets.centre, MiddleLines::All, true);
    v[14] = MiddleFeature(offsets, offsets.centre, MiddleLines::Unshifted, true);
    // The body count stops at 0, while the shifted counts after it fall to -1: a paragraph of two
    // lines gives 0, -1 and -1.
    v[15] = static_cast<float>(std::max(count - 2, 0));
    v[16] = static_cast<float>(CountShiftedMiddle(offsets, true));
    v[17] = static_cast<float>(CountShiftedMiddle(offsets, false));
    v[18] = static_cast<float>(RightToLeftFeature(paragraph));
    v[19] = Flag(paragraph.IsPlaceholder());
    v[20] = static_cast<float>(count);
    v[21] = static_cast<float>(LettersPerLineFeature(paragraph));
    v[22] = static_cast<float>(CalcLineCentreSpread(paragraph));
    // This flag tells a holder whose centre lies one pixel to the left from no holder at all, as
    // both put -1 in v[24].
    v[23] = Flag(holder != nullptr);
    v[24] = static_cast<float>(CalcHoldingElementCentreDelta(paragraph, holder));
    v[25] = static_cast<float>(DropCapFeature(paragraph));
    v[26] = static_cast<float>(record.firstLineIndent);
    v[27] = static_cast<float>(record.leftIndent);
    v[28] = static_cast<float>(record.rightIndent);
    // The alignment is split into three flags, of which at most one is 1, so no order among the
    // sides is implied.
    v[29] = Flag(record.alignment == Left);
    v[30] = Flag(record.alignment == Center);
    v[31] = Flag(record.alignment == Right);
    v[32] = Flag(record.justification != TextLayout::Justification::None);
    return features;
}

std::u16string_view CParagraphClusterFeatures::GetFeatureName(int index)
{
    TSL_ASSERT(0 <= index && index < Count);
    return Names[index];
}

void CParagraphClusterFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    for (int index = 0; index < Count; ++index) {
        features.Add(Names[index], values[index]);
    }
}

void CParagraphClusterPairFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    // The suffixes keep the roles apart, so exchanging first and second changes these features,
    // though not the differences.
    first.WriteFeatures(features.WithSuffix(u"_FirstParagraph"));
    second.WriteFeatures(features.WithSuffix(u"_SecondParagraph"));
    const CFeatureWriter difference = features.WithSuffix(u"_Difference");
    for (int index = 0; index < CParagraphClusterFeatures::Count; ++index) {
        // Both values are cut to whole numbers before the subtraction: 12.9 and 10.2 give 12 - 10
        // = 2. A marker of -1 counts like any other number, so -1 against 300 gives 301.
        const auto one = static_cast<long long>(std::trunc(first.values[index]));
        const auto other = static_cast<long long>(std::trunc(second.values[index]));
        difference.Add(Names[index], std::llabs(one - other));
    }
}

} // namespace Lumora
