#pragma once

#include "fonts/detection/FSFontVariant.h"
#include "fonts/services/FSFontsManager.h"
#include "host/fonts/CachedFontServices.h"
#include "host/fonts/FontClasses.h"
#include "tessil/Registry.h"

#include <memory>
#include <string_view>
#include <vector>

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

    /// The regular faces of the families as candidates of the cluster, scaled to its letters.
    std::vector<CFSFontVariant> Candidates(const CFSCluster& cluster,
                                           const std::vector<std::u16string_view>& families) const
    {
        std::vector<CFSFontVariant> candidates;
        candidates.reserve(families.size());
        for (const std::u16string_view family : families) {
            candidates.push_back({.font = manager->GetFontList(false).FindEntry(family)->Regular()});
            candidates.back().CalcScale(cluster);
        }
        return candidates;
    }

    /// What the assessors take.
    static std::vector<CFSFontVariant*> PointersTo(std::vector<CFSFontVariant>& candidates)
    {
        std::vector<CFSFontVariant*> pointers;
        pointers.reserve(candidates.size());
        for (CFSFontVariant& candidate : candidates) {
            pointers.push_back(&candidate);
        }
        return pointers;
    }

private:
    Tsl::CHeapManager heap;
    std::unique_ptr<CFSFontsManager> manager;
};

} // namespace Lumora
