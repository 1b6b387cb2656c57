/*
 * Holds character parameters as plain values and as an editable object around such a value. A
 * character either has a font of its own or inherits one from its style, or a plain default
 * without a style. Masked copying and comparison work on the values, and the object converts to
 * and from them.
 */
#include "host/objects/text/CharParams.h"

namespace Host {

using namespace TextLayout;

namespace {

const CFontAttributes& GetEffectiveFont(const CCharAttributes& attributes)
{
    return attributes.font ? *attributes.font : attributes.basic.GetInheritedFont();
}

} // namespace

const CFontAttributes& CBasicCharAttributes::GetInheritedFont() const
{
    // Static because the function returns a reference, which must outlive the call.
    static const CFontAttributes PlainFont;
    return style ? CFontFormatting::AttributesOf(style->GetFontFormatting()) : PlainFont;
}

void CCharAttributes::Apply(const CCharAttributes& source, const CCharParamsMask& mask)
{
    // Flags outside the mask keep their value. With flags 0110, mask 0011 and source 0101, the
    // result is 0101.
    basic.flags = basic.flags.Without(mask.flags) | (source.basic.flags & mask.flags);
    if (mask.fields.Has(CharField::Style)) {
        basic.style = source.basic.style;
    }
    if (mask.fields.Has(CharField::Language)) {
        basic.language = source.basic.language;
        basic.languageName = source.basic.languageName;
    }
    if (!source.font) {
        return;
    }
    // The whole font is taken only where there was none. A font that exists changes just in the
    // masked font fields, even when the mask names the font formatting.
    if (!font && mask.fields.Has(CharField::FontFormatting)) {
        font = source.font;
    } else if (!mask.fontFields.IsEmpty()) {
        if (!font) {
            // The style was replaced above if the mask asked for it, so the unmasked fields come
            // from the new style's font.
            font = basic.GetInheritedFont();
        }
        font->CopyFields(*source.font, mask.fontFields);
    }
}

bool CCharAttributes::IsSame(const CCharAttributes& other, const CCharParamsMask& mask) const
{
    if ((basic.flags ^ other.basic.flags).HasAny(mask.flags)) {
        return false;
    }
    if (mask.fields.Has(CharField::Style) && basic.style != other.basic.style) {
        return false;
    }
    if (mask.fields.Has(CharField::Language) &&
        (basic.language != other.basic.language || basic.languageName != other.basic.languageName)) {
        return false;
    }
    // An own font differs from an inherited one here, even if their values are equal. The font
    // fields below compare what is in effect, wherever it comes from.
    if (mask.fields.Has(CharField::FontFormatting) && font != other.font) {
        return false;
    }
    return mask.fontFields.IsEmpty() || GetEffectiveFont(*this).HasSameFields(GetEffectiveFont(other), mask.fontFields);
}

CCharAttributes CCharParams::GetAttributes() const
{
    return {basic, hasFont ? std::optional(font->GetAttributes()) : std::nullopt};
}

void CCharParams::SetAttributes(const CCharAttributes& attributes)
{
    basic = attributes.basic;
    // Only the flag is cleared, and the font object stays for the next use.
    hasFont = false;
    if (attributes.font) {
        SetFont(*attributes.font);
    }
}

bool CCharParams::HasAttributes(const CCharAttributes& attributes) const
{
    return basic == attributes.basic && (hasFont ? attributes.font == font->GetAttributes() : !attributes.font);
}

void CCharParams::SetLanguage(Glotta::LanguageId language, std::u16string_view name)
{
    basic.language = language;
    basic.languageName = name;
}

IFontFormatting& CCharParams::EditFontFormatting()
{
    if (!hasFont) {
        // Starting from the inherited font keeps the look unchanged until the caller edits it. The
        // call alone already gives the parameters a font of their own, which HasAttributes
        // notices.
        SetFont(basic.GetInheritedFont());
    }
    return *font;
}

void CCharParams::Assign(const ICharParams& other)
{
    const auto& source = Tsl::CheckCast<const CCharParams>(other);
    basic = source.basic;
    hasFont = source.hasFont;
    if (hasFont) {
        // Copies the value into this object's own formatting, so later edits of one do not reach
        // the other.
        SetFont(source.font->GetAttributes());
    }
}

void CCharParams::SetFont(const CFontAttributes& attributes)
{
    if (!font) {
        font = Tsl::MakeObject<CFontFormatting>();
    }
    font->SetAttributes(attributes);
    hasFont = true;
}

} // namespace Host
