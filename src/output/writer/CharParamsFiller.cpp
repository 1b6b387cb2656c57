#include "output/writer/CharParamsFiller.h"

#include "hostapi/recognition/RecognitionParams.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "textmodel/IPreOutText.h"
#include "util/Units.h"

#include <utility>

namespace Lumora {

using TextLayout::CharFlag;
using TextLayout::CharFlags;
using TextLayout::FontClass;
using TextLayout::FontSlot;

namespace {

constexpr std::pair<LetterFlag, CharFlag> FlagTranslations[] = {{LetterFlag::Subscript, CharFlag::Subscript},
                                                                {LetterFlag::Superscript, CharFlag::Superscript},
                                                                {LetterFlag::Rotated, CharFlag::Rotated},
                                                                {LetterFlag::Combined, CharFlag::Combined},
                                                                {LetterFlag::Corrected, CharFlag::Uncertain},
                                                                {LetterFlag::SharedRect, CharFlag::SharedRect},
                                                                {LetterFlag::EstimatedRect, CharFlag::EstimatedRect}};

constexpr int NoCjkStyle = 0;

} // namespace

CCharParamsFiller::CCharParamsFiller(const IPreOutText& text, const ILumoraParams& params)
    : writesFonts(params.GetFontDetectionMode() == FontDetectionMode::Fast),
      marksUncertainChars(text.GetRecognitionParams().wordVariantCount > 0),
      attributes(params.GetFontDetectionAttributes())
{
}

void CCharParamsFiller::FillCharParams(const IPreOutLetter& letter, const IPreOutWord* word,
                                       TextLayout::ICharParams& params) const
{
    TSL_ASSERT(letter.GetLanguage() != Glotta::NoLanguage);
    params.SetLanguage(letter.GetLanguage(), letter.GetLanguageName());

    CharFlags toSet;
    CharFlags toClear;
    for (const auto& [letterFlag, charFlag] : FlagTranslations) {
        const bool isSet = letter.Has(letterFlag) && (charFlag != CharFlag::Uncertain || marksUncertainChars);
        (isSet ? toSet : toClear) |= charFlag;
    }
    params.SetFlags(toClear, false);
    params.SetFlags(toSet, true);

    if (writesFonts && letter.HasHostWord()) {
        TSL_ASSERT(word != nullptr);
        FillFont(letter, *word, params.EditFontFormatting());
    }
}

void CCharParamsFiller::FillFont(const IPreOutLetter& letter, const IPreOutWord& word,
                                 TextLayout::IFontFormatting& font) const
{
    font.SetTextColor(letter.GetColor());
    font.SetBackgroundColor(letter.GetBackgroundColor());
    // A word that could not be measured keeps the size of the one before it.
    if (attributes.Has(FDA_DetectFontSize) && word.GetFontSize() > 0) {
        font.SetSize(word.GetFontSize() * TwentiethsPerTenth, FontSlot::All);
    }
    if (attributes.Has(FDA_DetectFontFamily)) {
        FillFamily(word, font);
    }
    if (attributes.Has(FDA_DetectBold)) {
        font.SetBold(letter.Has(LetterFlag::Bold), FontSlot::All);
    }
    if (attributes.Has(FDA_DetectItalic)) {
        font.SetItalic(letter.Has(LetterFlag::Italic));
    }
    if (attributes.Has(FDA_DetectUnderlineStrikeout)) {
        font.SetUnderlined(letter.Has(LetterFlag::Underline));
        font.SetStruckOut(letter.Has(LetterFlag::StrikeOut));
    }
    if (attributes.Has(FDA_DetectSmallCaps)) {
        font.SetSmallCapitals(letter.Has(LetterFlag::SmallCapital));
    }
}

void CCharParamsFiller::FillFamily(const IPreOutWord& word, TextLayout::IFontFormatting& font) const
{
    if (word.Has(WordFlag::Monospace)) {
        font.SetFamily(u"Courier New", FontClass::Monospace, NoCjkStyle, FontSlot::All);
    } else if (word.Has(WordFlag::Serif) && attributes.Has(FDA_DetectSerifs)) {
        font.SetFamily(u"Times New Roman", FontClass::Serif, NoCjkStyle, FontSlot::All);
    } else {
        font.SetFamily(u"Arial", FontClass::SansSerif, NoCjkStyle, FontSlot::All);
    }
}

} // namespace Lumora
