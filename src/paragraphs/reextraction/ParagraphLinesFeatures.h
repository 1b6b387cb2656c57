/*
 * Holds one fixed-size array of floats per line, together with the table of names that gives each
 * position its meaning. Writers turn a name into an index with IndexOf at compile time and store
 * through the mutable GetRecord, while readers can use the const one. The number of lines is set
 * at construction, and no method here changes it.
 */
#pragma once

#include "tessil/Array.h"
#include "tessil/Object.h"

#include <array>
#include <span>
#include <string_view>

namespace Lumora {

/// The values by which the recurrent network of whole flows judges each line of a run of paragraphs: 62 a line, in
/// the order of `Names`. Lengths are shares of the sequence's typical line height, gap or column width.
class CParagraphLinesFeatures : public Tsl::CFastObject {
public:
    // Must match the number of names below. More names than this don't compile, but fewer would
    // leave empty names at the end of the table.
    static constexpr int FeatureCount = 62;
    using CRecord = std::array<float, FeatureCount>;

    // The order is part of the contract. A record carries no names of its own, so whoever reads it
    // depends on the positions, and the calculator divides whole ranges of neighbouring features
    // by a common size. New lengths belong inside the range of their divisor.
    static constexpr std::array<std::u16string_view, FeatureCount> Names = {
        u"PLF_LeftIndent",
        u"PLF_RightIndent",
        u"PLF_VertSpaceBeforeNormalizedByLineHeight",
        u"PLF_LetterThickness",
        u"PLF_LineHeight",
        u"PLF_LargestSpaceWidth",
        u"PLF_AverageSpaceWidth",
        u"PLF_VertSpaceBeforeNormalizedByInterline",
        u"PLF_LeftIndentDivColWidth",
        u"PLF_RightIndentDivColWidth",
        u"PLF_IsRTL",
        u"PLF_IsFirstLetterDigit",
        u"PLF_IsFirstLetterCapital",
        u"PLF_IsFirstLetterSmall",
        u"PLF_IsFirstLetterDash",
        u"PLF_IsLastLetterEndOfSentencePuntuator",
        u"PLF_IsLastLetterSemicolon",
        u"PLF_IsLastLetterComma",
        u"PLF_IsLastLetterColon",
        u"PLF_IsLastLetterDash",
        u"PLF_IsFirstLetterOpenTriangleBracket",
        u"PLF_IsLastLetterClosingTriangleBracket",
        u"PLF_IsFirstLetterOpenCurlyBracket",
        u"PLF_IsLastLetterClosingCurlyBracket",
        u"PLF_IsFirstLetterNumberSign",
        u"PLF_HasWordStartsWithDoubleSlash",
        u"PLF_HasRTL",
        u"PLF_HasCJK",
        u"PLF_HasArabic",
        u"PLF_HasWrapOnLeft",
        u"PLF_HasWrapOnRight",
        u"PLF_ColumnLineCount",
        u"PLF_BoldPart",
        u"PLF_FirstWordBoldPart",
        u"PLF_LastWordBoldPart",
        u"PLF_ColorPart",
        u"PLF_TextWordCount",
        u"PLF_HasDropCap",
        u"PLF_HasTab",
        u"PLF_HasSimpleTab",
        u"PLF_HasDotsTab",
        u"PLF_HasColonInside",
        u"PLF_HasUnderlineTab",
        u"PLF_TabCountPerLine",
        u"PLF_IsFirstLetterSuperscript",
        u"PLF_CanBeParsedLikeListItem",
        u"PLF_Is123ListItem",
        u"PLF_IsGenericDigitListItem",
        u"PLF_IsLetterListItem",
        u"PLF_IsBulletListItem",
        u"PLF_IsRomanListItem",
        u"PLF_IsAsteriskListItem",
        u"PLF_LastNumeratorPartValue",
        u"PLF_NumeratorPartCount",
        u"PLF_FirstWordLength",
        u"PLF_DotCount",
        u"PLF_DotInsideWordCount",
        u"PLF_DigitCount",
        u"PLF_LetterCount",
        u"PLF_LastWordLength",
        u"PLF_CapitalLettersCount",
        u"PLF_IsInTable",
    };

    /// The place of a feature in a record, found while compiling.
    static consteval int IndexOf(std::u16string_view name)
    {
        for (int index = 0; index < FeatureCount; ++index) {
            // The first match wins, so a name listed twice would leave its second place out of
            // reach.
            if (Names[index] == name) {
                return index;
            }
        }
        // A throw can't be part of a constant expression, so reaching it makes the build fail and
        // nothing is ever thrown at run time.
        throw "no such line feature";
    }

    explicit CParagraphLinesFeatures(int lineCount) : records(lineCount) {}

    int GetLineCount() const { return records.Size(); }
    const CRecord& GetRecord(int line) const { return records[line]; }
    // The reference points into `records`, so writes through it change the stored values directly.
    // The line must be from 0 to GetLineCount() - 1.
    CRecord& GetRecord(int line) { return records[line]; }

private:
    Tsl::CArray<CRecord> records;
};

} // namespace Lumora
