/*
 * Applies one list of names in both methods, so a family that the list leaves out is neither
 * enumerated nor created.
 */
#include "host/fonts/FilteredFontFactory.h"

namespace Host {

Tsl::CArray<Tsl::CUnicodeString> CFilteredFontFactory::GetFontNames() const
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    if (baseFactory != nullptr) {
        // The base factory's order is kept, and a listed name that it does not offer is left out.
        for (const Tsl::CUnicodeString& name : baseFactory->GetFontNames()) {
            if (fontNames.Has(name)) {
                names.Add(name);
            }
        }
    }
    return names;
}

Tsl::CPtr<Fonts::IFont> CFilteredFontFactory::CreateFont(std::u16string_view name,
                                                         Tsl::CFlags<Fonts::FontStyle> style) const
{
    if (baseFactory == nullptr || !fontNames.Has(name)) {
        return nullptr;
    }
    return baseFactory->CreateFont(name, style);
}

} // namespace Host
