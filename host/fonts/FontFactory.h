#pragma once

#include "hostapi/fonts/FontFactory.h"

namespace Host {

/// Offers those of the host's families that are installed.
class CFontFactory : public Fonts::IFontFactory {
public:
    Tsl::CArray<Tsl::CUnicodeString> GetFontNames() const override;
    Tsl::CPtr<Fonts::IFont> CreateFont(std::u16string_view name, Tsl::CFlags<Fonts::FontStyle> style) const override;
};

} // namespace Host
