/*
 * Creates the font services and the factories object through the class registry, then fills the
 * latter with one factory for installed fonts and one for the text layers of PDF files.
 */
#include "host/loader/HostFontFactories.h"

#include "hostapi/fonts/FontServices.h"
#include "tessil/Registry.h"

namespace Host {

Tsl::CPtr<Lumora::ILumoraFontFactories> CreateHostFontFactories()
{
    const auto services = Tsl::CreateObject<Fonts::ICachedFontServices>(Fonts::ICachedFontServices::ClassName);
    auto factories = Tsl::CreateObject<Lumora::ILumoraFontFactories>(Lumora::ILumoraFontFactories::ClassName);
    factories->SetNormalFontFactory(services->GetFontFactory(Fonts::FontKind::Installed));
    factories->SetPdfFontFactory(services->GetFontFactory(Fonts::FontKind::PdfTextLayer));
    return factories;
}

} // namespace Host
