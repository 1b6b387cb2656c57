#pragma once

#include "fonts/services/FSFontsManager.h"
#include "host/fonts/CachedFontServices.h"
#include "host/fonts/FontClasses.h"
#include "tessil/Registry.h"

#include <memory>

namespace Lumora {

/// The fonts manager of a batch whose normal list holds the fonts installed for the reference host. It owns the heap
/// that its host calls run with.
class CInstalledFonts {
public:
    CInstalledFonts()
    {
        Host::RegisterFontClasses();
        auto factories = Tsl::CreateObject<ILumoraFontFactories>(ILumoraFontFactories::ClassName);
        factories->SetNormalFontFactory(Host::CCachedFontServices().GetFontFactory(Fonts::FontKind::Installed));
        manager = std::make_unique<CFSFontsManager>(factories.Get(), heap);
    }

    const CFSFontsManager& Manager() const { return *manager; }

private:
    Tsl::CHeapManager heap;
    std::unique_ptr<CFSFontsManager> manager;
};

} // namespace Lumora
