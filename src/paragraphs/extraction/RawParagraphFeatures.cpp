/*
 * Holds one table that ties each feature's name to its field, its unit and its way of merging, and
 * lets that table drive everything done with the features. Writing a block, writing an absent one,
 * growing a paragraph by a line and subtracting two descriptions all walk it in the same order. A
 * field that is not in the table would be neither written nor merged nor subtracted. The few
 * values that need more than their own two inputs are computed after the walk in MergeLine.
 */
#include "paragraphs/extraction/RawParagraphFeatures.h"

#include "entry/patterns/FeaturesVector.h"

#include <algorithm>
#include <array>

namespace Lumora {

namespace {

using Features = CRawParagraphFeatures;

// How a paragraph's value follows from its own so far and that of the next line. MergeLine has the formulas.
enum class Merge { First, Last, Min, Max, Mean, Sum, Or, And, Formula };
// Lengths are scaled on writing; counts, flags and ratios go out as they are.
enum class Unit { None, Length };

// One row of the table. The member pointer lets the same loop read and set the field in whichever
// object it is applied to.
struct CFeature {
    std::u16string_view name;
    float Features::*field;
    Merge merge;
    Unit unit = Unit::None;
};

// The names and their order are a contract with the model files. A name is only a key there, and the field
// beside it says what the value is.
constexpr auto AllFeatures = std::to_array<CFeature>({
    {u"RPF_FirstLineIndent", &Features::firstLineIndent, Merge::First, Unit::Length},
    {u"RPF_RelativeFirstLineIndent", &Features::relativeFirstLineIndent, Merge::Formula, Unit::Length},
    {u"RPF_MinLeftIndent", &Features::minStartIndent, Merge::Min, Unit::Length},
    {u"RPF_MaxLeftIndent", &Features::maxStartIndent, Merge::Max, Unit::Length},
    {u"RPF_MinRightIndent", &Features::minEndIndent, Merge::Min, Unit::Length},
    {u"RPF_MaxRightIndent", &Features::maxEndIndent, Merge::Max, Unit::Length},
    {u"RPF_IndentDifference", &Features::indentDifference, Merge::Mean, Unit::Length},
    {u"RPF_SpaceBetweenLines", &Features::spaceBetweenLines, Merge::Formula, Unit::Length},
    {u"RPF_StrokeHeight", &Features::strokeHeight, Merge::Mean, Unit::Length},
    {u"RPF_LineHeight", &Features::lineHeight, Merge::Mean, Unit::Length},
    {u"RPF_LastLineIndent", &Features::lastLineEndIndent, Merge::Last, Unit::Length},
    {u"RPF_RelativeLastLineIndent", &Features::relativeLastLineEndIndent, Merge::Formula, Unit::Length},
    {u"RPF_FirstWordWidth", &Features::firstWordWidth, Merge::First, Unit::Length},
    {u"RPF_AverageSpaceWidth", &Features::averageSpaceWidth, Merge::Formula, Unit::Length},
    {u"RPF_IsRTL", &Features::isRightToLeft, Merge::First},
    {u"RPF_IsFirstLetterDigit", &Features::startsWithDigit, Merge::First},
    {u"RPF_IsFirstLetterCapital", &Features::startsWithCapital, Merge::First},
    {u"RPF_IsPreviousLineLastLetterEndOfSentencePuntuator", &Features::endsSentence, Merge::Last},
    {u"RPF_HasCJK", &Features::hasCjk, Merge::Or},
    {u"RPF_IsArabic", &Features::isArabic, Merge::And},
    {u"RPF_HasIntersectingBlock", &Features::hasIntersectingBlock, Merge::First},
    {u"RPF_LineCount", &Features::lineCount, Merge::Sum},
    {u"RPF_BoldPart", &Features::boldPart, Merge::Formula},
    {u"RPF_TextWordCount", &Features::wordCount, Merge::Sum},
    {u"RPF_HasDropCap", &Features::startsWithDropCap, Merge::First},
    {u"RPF_HasTab", &Features::hasTab, Merge::Or},
    {u"RPF_HasSimpleTab", &Features::hasPlainTab, Merge::Or},
    {u"RPF_HasDotsTab", &Features::hasDottedTab, Merge::Or},
    {u"RPF_HasUnderlineTab", &Features::hasUnderlinedTab, Merge::Or},
    {u"RPF_TabCountPerLine", &Features::tabCountPerLine, Merge::Mean},
    {u"RPF_IsTerminatedBySemicolon", &Features::endsWithSemicolon, Merge::Last},
    {u"RPF_HasWrapOnLeft", &Features::hasWrapOnLeft, Merge::Last},
    {u"RPF_HasWrapOnRight", &Features::hasWrapOnRight, Merge::Last},
    {u"RPF_IsFirstLetterDash", &Features::startsWithDash, Merge::First},
    {u"RPF_IsLastLetterDash", &Features::endsWithDash, Merge::Last},
    {u"RPF_IsFirstLetterSuperscript", &Features::startsWithSuperscript, Merge::First},
    {u"RPF_CanBeParsedLikeListItem", &Features::hasMarker, Merge::First},
    {u"RPF_IsDigitListItem", &Features::markerValue, Merge::First},
    {u"RPF_IsLetterListItem", &Features::markerComponentCount, Merge::First},
    {u"RPF_IsBulletListItem", &Features::isNumberMarker, Merge::First},
    {u"RPF_IsRomanListItem", &Features::isLetterMarker, Merge::First},
    {u"RPF_IsAsteriskListItem", &Features::isBulletMarker, Merge::First},
    {u"RPF_LastNumeratorPartValue", &Features::isRomanMarker, Merge::First},
    {u"RPF_NumeratorPartCount", &Features::isAsteriskMarker, Merge::First},
    {u"RPF_FirstWordLength", &Features::firstWordLength, Merge::First},
    {u"RPF_DotCount", &Features::dotCount, Merge::Sum},
    {u"RPF_DotInsideWordCount", &Features::dotInsideWordCount, Merge::Sum},
    {u"RPF_DigitCount", &Features::digitCount, Merge::Sum},
    {u"_RPF_LetterCount", &Features::wordCount, Merge::Sum},
    {u"RPF_LetterPerWordCount", &Features::hasWords, Merge::Or},
    {u"RPF_EqualLeftIndentCount", &Features::equalStartIndentCount, Merge::Sum},
    {u"RPF_EqualRightIndentCount", &Features::equalEndIndentCount, Merge::Sum},
    {u"RPF_PreviousLineRightIndentAndFirstWordLengthRatio", &Features::roomForFirstWord, Merge::First},
    {u"RPF_IsLastLetterComma", &Features::endsWithComma, Merge::Last},
    {u"RPF_CanBeTOC", &Features::endsLikeContentsEntry, Merge::Last},
    {u"RPF_IsFirstLetterAlphaNumeric", &Features::startsWithLetterOrDigit, Merge::First},
    {u"RPF_IsFirstTextParagraph", &Features::isFirstInText, Merge::First},
    {u"RPF_LastWordLetterCount", &Features::lastWordLength, Merge::Last},
    {u"RPF_HasCapitalLetters", &Features::hasCapitals, Merge::Or},
});

// Gives the merged value of one feature; paragraphLineCount is the count before the line is added.
float MergeValue(Merge merge, float paragraph, float line, float paragraphLineCount)
{
    switch (merge) {
    case Merge::First:
    // The paragraph's old value is only a placeholder for a formula: MergeLine overwrites it after
    // its loop.
    case Merge::Formula:
        return paragraph;
    case Merge::Last:
        return line;
    case Merge::Min:
        return std::min(paragraph, line);
    case Merge::Max:
        return std::max(paragraph, line);
    case Merge::Mean:
        // Each earlier line weighs as much as the new one. Two lines with a mean height of 30 and
        // a third of 36 give (2 * 30 + 36) / 3 = 32.
        return (paragraphLineCount * paragraph + line) * (1 / (paragraphLineCount + 1));
    case Merge::Sum:
        return paragraph + line;
    case Merge::Or:
        // The result is exactly 0 or 1 again, so flags stay flags however many lines are merged.
        return paragraph != 0 || line != 0 ? 1 : 0;
    case Merge::And:
        return paragraph != 0 && line != 0 ? 1 : 0;
    }
    // Every enumerator has returned by now. A new way of merging needs its own case above.
    TSL_FAIL();
}

// With weights 8 and 4, the values 10 and 16 give (80 + 64) / 12 = 12. The floor of 1 makes the
// result 0 instead of a division by zero when both weights are 0.
float WeightedMean(float first, float firstWeight, float second, float secondWeight)
{
    return (firstWeight * first + secondWeight * second) / std::max(firstWeight + secondWeight, 1.F);
}

} // namespace

void CRawParagraphFeatures::Write(const CFeatureWriter& features, float lengthScale) const
{
    for (const CFeature& feature : AllFeatures) {
        features.Add(feature.name, this->*feature.field * (feature.unit == Unit::Length ? lengthScale : 1));
    }
}

// Walks the same table as Write, so a missing neighbour takes up just as many places in the vector
// as a real one.
void CRawParagraphFeatures::WriteAbsent(const CFeatureWriter& features)
{
    for (const CFeature& feature : AllFeatures) {
        features.Add(feature.name, NoFeatureValue);
    }
}

void CRawParagraphFeatures::MergeLine(const CRawParagraphFeatures& line)
{
    // The loop overwrites the fields, lineCount among them, while the means still need the old
    // count. The copy also matters for wordCount, which stands in the table twice: both rows
    // compute the old count plus the line's, so the line is counted once.
    const CRawParagraphFeatures before = *this;
    for (const CFeature& feature : AllFeatures) {
        this->*feature.field = MergeValue(feature.merge, before.*feature.field, line.*feature.field, before.lineCount);
    }

    // These two need the merged minima, so they come after the loop. A first line indented by 40
    // above a line indented by 10 gives 40 - 10 = 30; above a line indented by 60 it gives 0.
    relativeFirstLineIndent = firstLineIndent - minStartIndent;
    relativeLastLineEndIndent = lastLineEndIndent - minEndIndent;
    // The gap above the first line gets no weight: it is not inside the paragraph.
    spaceBetweenLines = WeightedMean(before.spaceBetweenLines, before.lineCount - 1, line.spaceBetweenLines, 1);
    // The weights count the gaps between words, one fewer than the words on each line. Ten words
    // on two lines have 8 gaps, and a further line of five words has 4.
    averageSpaceWidth = WeightedMean(before.averageSpaceWidth, before.wordCount - before.lineCount,
                                     line.averageSpaceWidth, line.wordCount - 1);
    // Weighted by words, not lines: half bold over 10 words and fully bold over 5 give (5 + 5) /
    // 15, about 0.67.
    boldPart = WeightedMean(before.boldPart, before.wordCount, line.boldPart, line.wordCount);
}

// The result is a difference in every field, not a run of lines: a line minus a paragraph of four
// lines has a lineCount of -3, and a flag may be -1. Lengths are still in pixels, so Write scales
// them like any others. Such a value is for writing, not for MergeLine.
CRawParagraphFeatures operator-(const CRawParagraphFeatures& left, const CRawParagraphFeatures& right)
{
    CRawParagraphFeatures difference;
    for (const CFeature& feature : AllFeatures) {
        difference.*feature.field = left.*feature.field - right.*feature.field;
    }
    return difference;
}

} // namespace Lumora
