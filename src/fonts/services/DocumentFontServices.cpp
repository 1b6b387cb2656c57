/*
 * Swaps the host's font factories for a set limited to named families when a debug setting asks
 * for it. The set is built by laying a name filter over the cached installed fonts. The same
 * filter object serves as the normal factory and as the second part of the PDF factory.
 */
#include "fonts/services/DocumentFontServices.h"

#include "entry/settings/DebugOptions.h"
#include "fonts/services/FontServiceObjects.h"
#include "hostapi/fonts/FontServices.h"

namespace Lumora {

Tsl::CPtr<const ILumoraFontFactories> ApplyFontListOverride(Tsl::CPtr<const ILumoraFontFactories> hostFactories)
{
    // With the setting on, the host's factories are not looked at, so a null is replaced too. With
    // it off, a null goes back as null.
    if (!DebugOptions::ReplaceFontList.GetValue()) {
        return hostFactories;
    }
    return CreateFontFactoriesForFontList(DebugOptions::FontList.GetValue());
}

Tsl::CPtr<ILumoraFontFactories> CreateFontFactoriesForFontList(const Tsl::CArray<Tsl::CUnicodeString>& names)
{
    auto factories = CreateFontServiceObject<ILumoraFontFactories>(ILumoraFontFactories::ClassName);
    const auto cached = CreateFontServiceObject<Fonts::ICachedFontServices>(Fonts::ICachedFontServices::ClassName);
    const auto filtered = CreateFontServiceObject<Fonts::IFilteredFontFactory>(Fonts::IFilteredFontFactory::ClassName);
    filtered->SetBaseFactory(cached->GetFontFactory(Fonts::FontKind::Installed));
    filtered->SetFontNames(names);
    factories->SetNormalFontFactory(filtered);

    const auto composite = CreateFontServiceObject<Fonts::ICompositFontFactory>(Fonts::ICompositFontFactory::ClassName);
    // Added straight from the cache, so the fonts of PDF text layers are not limited by the names.
    composite->AddFactory(cached->GetFontFactory(Fonts::FontKind::PdfTextLayer));
    composite->AddFactory(filtered);
    factories->SetPdfFontFactory(composite);
    return factories;
}

} // namespace Lumora
