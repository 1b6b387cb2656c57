#pragma once

#include "hostapi/fonts/FontFactory.h"
#include "lumora/LumoraFontFactories.h"

namespace Lumora {

/// Holds a reference to each of the two factories. It has no stored form.
class CLumoraFontFactories final : public ILumoraFontFactories {
public:
    Fonts::IFontFactory* GetNormalFontFactory() const override { return normalFactory.Get(); }
    void SetNormalFontFactory(Tsl::CPtr<Fonts::IFontFactory> factory) override { normalFactory = std::move(factory); }
    Fonts::IFontFactory* GetPdfFontFactory() const override { return pdfFactory.Get(); }
    void SetPdfFontFactory(Tsl::CPtr<Fonts::IFontFactory> factory) override { pdfFactory = std::move(factory); }

private:
    Tsl::CPtr<Fonts::IFontFactory> normalFactory;
    Tsl::CPtr<Fonts::IFontFactory> pdfFactory;
};

} // namespace Lumora
