#include "host/fonts/DefaultFontFactory.h"

#include "host/fonts/Font.h"

namespace Host {

using Fonts::FontStyle;

Tsl::CArray<Tsl::CUnicodeString> CDefaultFontFactory::GetFontNames() const
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    names.Add(Tsl::FromUtf8(FamilyName));
    return names;
}

// The family is installed in all four styles, so nothing is ever simulated.
Tsl::CPtr<Fonts::IFont> CDefaultFontFactory::CreateFont(std::u16string_view /*name*/,
                                                        Tsl::CFlags<FontStyle> style) const
{
    Tsl::CPtr<CFont> font =
        CFont::Open(*FindFontFamily(FamilyName), {style.Has(FontStyle::Bold), style.Has(FontStyle::Italic)});
    TSL_ASSERT(font != nullptr && font->GetStyleFlags().IsEmpty());
    return font;
}

} // namespace Host
