/*
 * Turns the description of one line into the named inputs of the list-item model. WriteFeatures
 * hands the writer the page, paragraph and line values under fixed keys, then leaves the repeated
 * groups to two helpers: WriteSides runs once for pictures and once for tables, WriteMarker once
 * for each of LineMarkerTypes. Prefixes and suffixes put on the writer keep the keys of these runs
 * apart. The struct must be filled beforehand, since little is worked out here beyond a
 * difference, a sum and a few flags.
 */
#include "lists/items/ListItemFeatures.h"

#include <algorithm>

namespace Lumora {

namespace {

// Expects a writer whose prefix already names the kind of block: with LIF_HasPicture in front, the
// first key becomes LIF_HasPictureNearLine.
void WriteSides(const CFeatureWriter& features, const CListItemFeatures::CSides& sides)
{
    // A side without a block is written as NoFeatureValue and not as 0, unlike plain flags such as
    // LIF_IsDialog.
    const auto oneOrNoValue = [](bool isFound) { return isFound ? 1 : NoFeatureValue; };
    features.Add(u"NearLine", oneOrNoValue(sides.left || sides.top || sides.right || sides.bottom));
    features.Add(u"OnLeft", oneOrNoValue(sides.left));
    features.Add(u"OnTop", oneOrNoValue(sides.top));
    features.Add(u"OnRight", oneOrNoValue(sides.right));
    features.Add(u"OnBottom", oneOrNoValue(sides.bottom));
}

// Writes the same seven keys whether or not the parser read a marker, so the set of inputs does
// not depend on the line. Without a marker LIPF_IsParsed is false and the other six are
// NoFeatureValue.
void WriteMarker(const CFeatureWriter& features, const std::optional<CEnumerationMarker>& marker)
{
    features.Add(u"LIPF_IsParsed", marker.has_value());
    features.Add(u"LIPF_Number", marker ? marker->value : NoFeatureValue);
    features.Add(u"LIPF_Length", marker ? marker->end : NoFeatureValue);
    features.Add(u"LIPF_Grammar", marker ? marker->grammar : NoFeatureValue);
    features.Add(u"LIPF_IsComposite", marker ? int{marker->isComposite} : NoFeatureValue);
    // Three outcomes: 1 for a marker with a suffix character, 0 for a marker without one,
    // NoFeatureValue for no marker.
    features.Add(u"LIPF_HasSuffix", marker ? int{marker->suffixChar != 0} : NoFeatureValue);
    features.Add(u"LIPF_UsedEquivalentCount", marker ? marker->lookAlikeCount : NoFeatureValue);
}

} // namespace

// One reading by one parser type is enough. The classifier lowers its estimate for a line where
// this is false.
bool CListItemFeatures::HasMarker() const
{
    return std::ranges::any_of(markers, [](const auto& marker) { return marker.has_value(); });
}

void CListItemFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    // The array is indexed by the parser type itself, so the types in LineMarkerTypes must have
    // values below its size.
    const auto isChapterMarker = [this](TEnumerationParserType type) { return IsChapterType(type) && markers[type]; };
    features.Add(u"LIF_IsParsed", HasMarker());
    features.Add(u"LIF_IsParsedByChapterParser", std::ranges::any_of(LineMarkerTypes, isChapterMarker));
    features.Add(u"LIF_WordCount", wordCount);
    features.Add(u"LIF_IsRTL", paragraph.isRightToLeft);
    features.Add(u"LIF_IndexInParagraph", indexInParagraph);
    features.Add(u"LIF_ParagraphLineCount", paragraph.lineCount);
    features.Add(u"LIF_ParagraphDropCapCharsCount", paragraph.dropCapLetterCount);
    features.Add(u"LIF_FirstWordLength", firstWordLength);
    features.Add(u"LIF_PictureCount", page.pictureCount);
    features.Add(u"LIF_TextCount", page.textCount);
    features.Add(u"LIF_TableCount", page.tableCount);
    features.Add(u"LIF_LineCountPerText", page.lineCountPerText);
    features.Add(u"LIF_IsDialog", isDialogue);
    features.Add(u"LIF_IsSecondWordDash", isSecondWordDash);
    features.Add(u"LIF_IsFirstLetterSuperscript", startsWithSuperscript);
    features.Add(u"LIF_TextLineCount", textLineCount);
    features.Add(u"LIF_IsFirstLetterDash", leadingWord.startsWithDash);
    features.Add(u"LIF_LineLeftIndentInText", startIndent);
    features.Add(u"LIF_LineRightIndentInText", endIndent);
    // Positive when the line is indented more at its start than at its end: 2 and 0.5 line heights
    // give 1.5. In right-to-left text the start is the right side.
    features.Add(u"LIF_LineIndentsDiff", startIndent - endIndent);
    features.Add(u"LIF_IsFirstLetterLowercase", leadingWord.startsWithSmallLetter);
    WriteSides(features.WithPrefix(u"LIF_HasPicture"), pictures);
    WriteSides(features.WithPrefix(u"LIF_HasTable"), tables);
    features.Add(u"LIF_ParagraphEndsWithSemicolon", paragraph.endsWithSemicolon);
    features.Add(u"LIF_DigitCount", characters.digitCount);
    features.Add(u"LIF_IsFirstCharAlphanumeric", leadingWord.startsWithLetterOrDigit);
    // The misspelt name is the key in the model files.
    features.Add(u"LIF_FirstWordAplhanumericRatio", leadingWord.letterOrDigitShare);
    features.Add(u"LIF_FirstWordLetterRatio", leadingWord.letterShare);
    features.Add(u"LIF_FirstWordCapitalSmallLetterRatio", leadingWord.capitalsPerSmallLetter);
    features.Add(u"LIF_DashCount", characters.dashCount);
    features.Add(u"LIF_CommaCount", characters.commaCount);
    features.Add(u"LIF_DotCount", characters.dotCount);
    features.Add(u"LIF_QuoteCount", characters.quoteCount);
    features.Add(u"LIF_ExclamationMarkCount", characters.exclamationMarkCount);
    features.Add(u"LIF_QuestionMarkCount", characters.questionMarkCount);
    features.Add(u"LIF_BracketCount", characters.bracketCount);
    features.Add(u"LIF_StartsWithI", characters.startsWithI);
    features.Add(u"LIF_EndsWithDigit", characters.endsWithDigit);
    features.Add(u"LIF_FirstCharWidth", firstLetterWidth);
    features.Add(u"LIF_PageExclamationMarkCount", page.exclamationMarkCount);
    features.Add(u"LIF_PageQuestionMarkCount", page.questionMarkCount);
    features.Add(u"LIF_PageMarkCount", page.exclamationMarkCount + page.questionMarkCount);
    features.Add(u"LIF_IsFirstLetterQuote", characters.startsWithQuote);

    // The suffix grows in two steps, a common part and then the type's name, so the seven keys of
    // one type do not collide with those of another.
    const CFeatureWriter markerFeatures = features.WithSuffix(u"_Parser_");
    for (const TEnumerationParserType type : LineMarkerTypes) {
        WriteMarker(markerFeatures.WithSuffix(GetParserTypeName(type)), markers[type]);
    }
}

} // namespace Lumora
