/*
 * Fills a new set of character parameters with plain values for the attributes whose detection is
 * off, and notes each of them in a mask. Every step sets a value and its mask bit together:
 * without the bit the value would not be applied, and without the value the bit would put whatever
 * the new object holds over the text.
 */
#include "fonts/services/FSDefaultCharParams.h"

#include "tessil/Registry.h"

namespace Lumora {

using TextLayout::FontField;
using TextLayout::FontSlot;

namespace {

constexpr int PlainScaling = 1000;
// 10 points, in twentieths of a point.
constexpr int DefaultSize = 200;
constexpr std::u16string_view DefaultFamily = u"Arial";

} // namespace

CFSDefaultCharParams CreateCharParams(const ILumoraParams& params)
{
    // Only the address of the parameters is kept, so they must outlive the result.
    CFSDefaultCharParams defaults{.params = &params,
                                  .charParams =
                                      Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName)};
    TextLayout::ICharParams& charParams = *defaults.charParams;
    const FontDetectionAttributes detected = params.GetFontDetectionAttributes();
    // The masks collect what is not detected. If bold alone is off, fontFields holds just Bold and
    // charFields stays empty.
    const auto isOff = [&detected](FontDetectionAttribute attribute) { return !detected.Has(attribute); };

    if (isOff(FDA_DetectSubscriptsSuperscripts)) {
        // The script positions are character flags and not font fields, so they go into the other
        // mask. One attribute governs both of them.
        const TextLayout::CharFlags scriptPositions =
            TextLayout::CharFlag::Subscript | TextLayout::CharFlag::Superscript;
        charParams.SetFlags(scriptPositions, false);
        defaults.charFields.Set(scriptPositions);
    }
    TextLayout::IFontFormatting& font = charParams.EditFontFormatting();
    if (isOff(FDA_DetectBold)) {
        font.SetBold(false, FontSlot::All);
        defaults.fontFields.Set(FontField::Bold);
    }
    if (isOff(FDA_DetectItalic)) {
        font.SetItalic(false);
        defaults.fontFields.Set(FontField::Italic);
    }
    // One attribute covers two font fields, so both values and both bits are set.
    if (isOff(FDA_DetectUnderlineStrikeout)) {
        font.SetUnderlined(false);
        font.SetStruckOut(false);
        defaults.fontFields.Set(FontField::Underline | FontField::StrikeOut);
    }
    if (isOff(FDA_DetectSmallCaps)) {
        font.SetSmallCapitals(false);
        defaults.fontFields.Set(FontField::SmallCapitals);
    }
    if (isOff(FDA_DetectScaling)) {
        font.SetScaling(PlainScaling, FontSlot::All);
        defaults.fontFields.Set(FontField::Scaling);
    }
    if (isOff(FDA_DetectSpacing)) {
        font.SetSpacing(0, FontSlot::All);
        defaults.fontFields.Set(FontField::Spacing);
    }
    if (isOff(FDA_DetectFontSize)) {
        font.SetSize(DefaultSize, FontSlot::All);
        defaults.fontFields.Set(FontField::Size);
    }
    if (isOff(FDA_DetectFontFamily)) {
        // The class is given together with the name, so that the two agree: "Arial" is a
        // sans-serif family.
        font.SetFamily(DefaultFamily, TextLayout::FontClass::SansSerif, 0, FontSlot::All);
        defaults.fontFields.Set(FontField::Family);
    }
    return defaults;
}

} // namespace Lumora
