/*
 * Gathers the look of a character and writes it as JSON. Read takes the font, size, emphasis and
 * colours from a single source, either the font formatting or the recognised parameters, and never
 * mixes the two. Language and script position come from the character's parameters in both cases.
 * WriteInto then adds to the run only the keys whose values say something.
 */
#include "host/json/CharStyle.h"

#include "glotta/Languages.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/RecognizedCharParams.h"

namespace Host {

namespace {

using namespace TextLayout;

constexpr double TwentiethsPerPoint = 20;

// Family, size and boldness are asked for by slot, and only the primary slot reaches the output.
CCharStyle ReadFont(const IFontFormatting& font)
{
    return {.family = std::u16string(font.GetFamilyName(FontSlot::Primary)),
            .size = font.GetSize(FontSlot::Primary),
            .isBold = font.IsBold(FontSlot::Primary),
            .isItalic = font.IsItalic(),
            .isUnderlined = font.IsUnderlined(),
            .isStruckOut = font.IsStruckOut(),
            .isSmallCapitals = font.IsSmallCapitals(),
            .color = font.GetTextColor(),
            .backgroundColor = font.GetBackgroundColor()};
}

// No family is filled in here, so a run read this way has no "font" key.
CCharStyle ReadRecognized(const CRecognizedCharParams& recognized)
{
    return {.size = recognized.fontSize,
            .isBold = recognized.flags.Has(RecognizedCharFlag::Bold),
            .isItalic = recognized.flags.Has(RecognizedCharFlag::Italic),
            .isUnderlined = recognized.flags.Has(RecognizedCharFlag::Underline),
            .isStruckOut = recognized.flags.Has(RecognizedCharFlag::StrikeOut),
            .isSmallCapitals = recognized.flags.Has(RecognizedCharFlag::SmallCapital),
            .color = recognized.color,
            .backgroundColor = recognized.backgroundColor};
}

} // namespace

CCharStyle CCharStyle::Read(const ICharParams& params, const std::optional<CRecognizedCharParams>& recognized)
{
    CCharStyle style;
    if (const IFontFormatting* font = params.GetFontFormatting()) {
        style = ReadFont(*font);
    } else if (recognized) {
        style = ReadRecognized(*recognized);
    }
    // These are set after the branches because each branch replaces the whole style and would wipe
    // them out. With neither source, the rest keeps its defaults.
    style.language = params.GetLanguage();
    style.isSubscript = params.GetFlags().Has(CharFlag::Subscript);
    style.isSuperscript = params.GetFlags().Has(CharFlag::Superscript);
    return style;
}

void CCharStyle::WriteInto(Json& run) const
{
    SetIfAny(run, "language", Tsl::ToUtf8(Glotta::Languages::GetProperties(language).name));
    SetIfAny(run, "font", Tsl::ToUtf8(family));
    // A size of 210 is written as 10.5. An unknown size becomes null, which SetIfAny leaves out.
    SetIfAny(run, "size", size > 0 ? Json(size / TwentiethsPerPoint) : Json());
    // A flag that is false is left out too, so a reader of the output must take a missing key as
    // false.
    SetIfAny(run, "bold", isBold);
    SetIfAny(run, "italic", isItalic);
    SetIfAny(run, "underline", isUnderlined);
    SetIfAny(run, "strikeout", isStruckOut);
    SetIfAny(run, "small_caps", isSmallCapitals);
    SetIfAny(run, "subscript", isSubscript);
    SetIfAny(run, "superscript", isSuperscript);
    // A colour that is not RGB is omitted, while RGB black is written as "#000000".
    SetIfAny(run, "color", ColorToJson(color));
    SetIfAny(run, "background", ColorToJson(backgroundColor));
}

} // namespace Host
