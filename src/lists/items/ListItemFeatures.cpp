#include "lists/items/ListItemFeatures.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr int NoValue = -1;

template<class Number>
float OrNoValue(const std::optional<Number>& value)
{
    return value ? static_cast<float>(*value) : NoValue;
}

void WriteSides(const CFeatureWriter& features, const CListItemFeatures::CSides& sides)
{
    const auto oneOrNoValue = [](bool isFound) { return isFound ? 1 : NoValue; };
    features.Add(u"NearLine", oneOrNoValue(sides.left || sides.top || sides.right || sides.bottom));
    features.Add(u"OnLeft", oneOrNoValue(sides.left));
    features.Add(u"OnTop", oneOrNoValue(sides.top));
    features.Add(u"OnRight", oneOrNoValue(sides.right));
    features.Add(u"OnBottom", oneOrNoValue(sides.bottom));
}

void WriteMarker(const CFeatureWriter& features, const std::optional<CEnumerationMarker>& marker)
{
    features.Add(u"LIPF_IsParsed", marker.has_value());
    features.Add(u"LIPF_Number", marker ? marker->value : NoValue);
    features.Add(u"LIPF_Length", marker ? marker->end : NoValue);
    features.Add(u"LIPF_Grammar", marker ? marker->grammar : NoValue);
    features.Add(u"LIPF_IsComposite", marker ? int{marker->isComposite} : NoValue);
    features.Add(u"LIPF_HasSuffix", marker ? int{marker->suffixChar != 0} : NoValue);
    features.Add(u"LIPF_UsedEquivalentCount", marker ? marker->lookAlikeCount : NoValue);
}

} // namespace

bool CListItemFeatures::HasMarker() const
{
    return std::ranges::any_of(markers, [](const auto& marker) { return marker.has_value(); });
}

void CListItemFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    const auto isChapterMarker = [this](TEnumerationParserType type) { return IsChapterType(type) && markers[type]; };
    features.Add(u"LIF_IsParsed", HasMarker());
    features.Add(u"LIF_IsParsedByChapterParser", std::ranges::any_of(LineMarkerTypes, isChapterMarker));
    features.Add(u"LIF_WordCount", wordCount);
    features.Add(u"LIF_IsRTL", paragraph.isRightToLeft);
    features.Add(u"LIF_IndexInParagraph", indexInParagraph);
    features.Add(u"LIF_ParagraphLineCount", paragraph.lineCount);
    features.Add(u"LIF_ParagraphDropCapCharsCount", paragraph.dropCapLetterCount);
    features.Add(u"LIF_FirstWordLength", OrNoValue(firstWordLength));
    features.Add(u"LIF_PictureCount", page.pictureCount);
    features.Add(u"LIF_TextCount", page.textCount);
    features.Add(u"LIF_TableCount", page.tableCount);
    features.Add(u"LIF_LineCountPerText", OrNoValue(page.lineCountPerText));
    features.Add(u"LIF_IsDialog", isDialogue);
    features.Add(u"LIF_IsSecondWordDash", isSecondWordDash);
    features.Add(u"LIF_IsFirstLetterSuperscript", OrNoValue(startsWithSuperscript));
    features.Add(u"LIF_TextLineCount", textLineCount);
    features.Add(u"LIF_IsFirstLetterDash", OrNoValue(leadingWord.startsWithDash));
    features.Add(u"LIF_LineLeftIndentInText", startIndent);
    features.Add(u"LIF_LineRightIndentInText", endIndent);
    features.Add(u"LIF_LineIndentsDiff", startIndent - endIndent);
    features.Add(u"LIF_IsFirstLetterLowercase", OrNoValue(leadingWord.startsWithSmallLetter));
    WriteSides(features.WithPrefix(u"LIF_HasPicture"), pictures);
    WriteSides(features.WithPrefix(u"LIF_HasTable"), tables);
    features.Add(u"LIF_ParagraphEndsWithSemicolon", OrNoValue(paragraph.endsWithSemicolon));
    features.Add(u"LIF_DigitCount", characters.digitCount);
    features.Add(u"LIF_IsFirstCharAlphanumeric", OrNoValue(leadingWord.startsWithLetterOrDigit));
    // The model files know it by this spelling.
    features.Add(u"LIF_FirstWordAplhanumericRatio", OrNoValue(leadingWord.letterOrDigitShare));
    features.Add(u"LIF_FirstWordLetterRatio", OrNoValue(leadingWord.letterShare));
    features.Add(u"LIF_FirstWordCapitalSmallLetterRatio", OrNoValue(leadingWord.capitalsPerSmallLetter));
    features.Add(u"LIF_DashCount", characters.dashCount);
    features.Add(u"LIF_CommaCount", characters.commaCount);
    features.Add(u"LIF_DotCount", characters.dotCount);
    features.Add(u"LIF_QuoteCount", characters.quoteCount);
    features.Add(u"LIF_ExclamationMarkCount", characters.exclamationMarkCount);
    features.Add(u"LIF_QuestionMarkCount", characters.questionMarkCount);
    features.Add(u"LIF_BracketCount", characters.bracketCount);
    features.Add(u"LIF_StartsWithI", characters.startsWithI);
    features.Add(u"LIF_EndsWithDigit", characters.endsWithDigit);
    features.Add(u"LIF_FirstCharWidth", OrNoValue(firstLetterWidth));
    features.Add(u"LIF_PageExclamationMarkCount", page.exclamationMarkCount);
    features.Add(u"LIF_PageQuestionMarkCount", page.questionMarkCount);
    features.Add(u"LIF_PageMarkCount", page.exclamationMarkCount + page.questionMarkCount);
    features.Add(u"LIF_IsFirstLetterQuote", characters.startsWithQuote);

    const CFeatureWriter markerFeatures = features.WithSuffix(u"_Parser_");
    for (const TEnumerationParserType type : LineMarkerTypes) {
        WriteMarker(markerFeatures.WithSuffix(GetParserTypeName(type)), markers[type]);
    }
}

} // namespace Lumora
