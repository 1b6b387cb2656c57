#pragma once

#include "hostapi/fonts/FontServices.h"

namespace Host {

/// Offers the families of a base factory that a list names; without a base factory it offers none.
class CFilteredFontFactory final : public Fonts::IFilteredFontFactory {
public:
    void SetBaseFactory(Tsl::CPtr<Fonts::IFontFactory> factory) override { baseFactory = std::move(factory); }
    void SetFontNames(Tsl::CArray<Tsl::CUnicodeString> names) override { fontNames = std::move(names); }

    Tsl::CArray<Tsl::CUnicodeString> GetFontNames() const override;
    Tsl::CPtr<Fonts::IFont> CreateFont(std::u16string_view name, Tsl::CFlags<Fonts::FontStyle> style) const override;

private:
    Tsl::CPtr<Fonts::IFontFactory> baseFactory;
    Tsl::CArray<Tsl::CUnicodeString> fontNames;
};

} // namespace Host
