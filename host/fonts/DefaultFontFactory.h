#pragma once

#include "hostapi/fonts/FontFactory.h"

namespace Host {

/// The factory of the host's default face, "Arial", which it offers in all four styles whatever name is asked.
class CDefaultFontFactory final : public Fonts::IFontFactory {
public:
    static constexpr std::string_view FamilyName = "Arial";

    Tsl::CArray<Tsl::CUnicodeString> GetFontNames() const override;
    Tsl::CPtr<Fonts::IFont> CreateFont(std::u16string_view name, Tsl::CFlags<Fonts::FontStyle> style) const override;
};

} // namespace Host
