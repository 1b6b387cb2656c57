/*
 * Presents several font factories as one. They are asked in the order in which they were added, so
 * the earliest that can make a font supplies it; with none added there are no names and no fonts.
 */
#include "host/fonts/CompositeFontFactory.h"

namespace Host {

void CCompositeFontFactory::AddFactory(Tsl::CPtr<Fonts::IFontFactory> factory)
{
    TSL_ASSERT(factory != nullptr);
    factories.Add(std::move(factory));
}

Tsl::CArray<Tsl::CUnicodeString> CCompositeFontFactory::GetFontNames() const
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    for (const auto& factory : factories) {
        for (const Tsl::CUnicodeString& name : factory->GetFontNames()) {
            // A name that two factories offer is listed once, at its first place.
            if (!names.Has(name)) {
                names.Add(name);
            }
        }
    }
    return names;
}

Tsl::CPtr<Fonts::IFont> CCompositeFontFactory::CreateFont(std::u16string_view name,
                                                          Tsl::CFlags<Fonts::FontStyle> style) const
{
    for (const auto& factory : factories) {
        if (Tsl::CPtr<Fonts::IFont> font = factory->CreateFont(name, style)) {
            return font;
        }
    }
    return nullptr;
}

} // namespace Host
