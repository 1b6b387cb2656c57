#pragma once

#include "hostapi/fonts/FontServices.h"

namespace Host {

/// Offers the families of the factories added, in the order of the factories; with none added it offers nothing.
class CCompositeFontFactory final : public Fonts::ICompositFontFactory {
public:
    void AddFactory(Tsl::CPtr<Fonts::IFontFactory> factory) override;

    Tsl::CArray<Tsl::CUnicodeString> GetFontNames() const override;
    Tsl::CPtr<Fonts::IFont> CreateFont(std::u16string_view name, Tsl::CFlags<Fonts::FontStyle> style) const override;

private:
    Tsl::CArray<Tsl::CPtr<Fonts::IFontFactory>> factories;
};

} // namespace Host
