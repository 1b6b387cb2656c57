/*
 * Matches the host's family table against the installed fonts, for listing names and for creating
 * faces, which come from the shared store behind CFont::Open.
 */
#include "host/fonts/FontFactory.h"

#include "host/fonts/Font.h"

namespace Host {

using Fonts::FontStyle;

Tsl::CArray<Tsl::CUnicodeString> CFontFactory::GetFontNames() const
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    for (const CFontFamily& family : GetOfferedFontFamilies()) {
        // The plain style serves for any family, since the nearest face is returned whatever its
        // style.
        if (FindFontFile(family.installedName, {})) {
            names.Add(Tsl::FromUtf8(family.name));
        }
    }
    return names;
}

Tsl::CPtr<Fonts::IFont> CFontFactory::CreateFont(std::u16string_view name, Tsl::CFlags<FontStyle> style) const
{
    const CFontFamily* family = FindFontFamily(Tsl::ToUtf8(name));
    if (family == nullptr) {
        return nullptr;
    }
    Tsl::CPtr<CFont> font = CFont::Open(*family, {style.Has(FontStyle::Bold), style.Has(FontStyle::Italic)});
    // A family without a bold file opens with simulated bold, which is refused unless the caller
    // allows simulation.
    if (font == nullptr || (!font->GetStyleFlags().IsEmpty() && !style.Has(FontStyle::AllowSimulation))) {
        return nullptr;
    }
    return font;
}

} // namespace Host
