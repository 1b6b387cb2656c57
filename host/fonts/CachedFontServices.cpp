#include "host/fonts/CachedFontServices.h"

#include "host/fonts/CompositeFontFactory.h"
#include "host/fonts/FontFactory.h"

namespace Host {

Tsl::CPtr<Fonts::IFontFactory> CCachedFontServices::GetFontFactory(Fonts::FontKind kind) const
{
    // The factories hold no state of their own, so sharing them between threads is safe.
    static const Tsl::CPtr<Fonts::IFontFactory> installed = Tsl::MakeObject<CFontFactory>();
    static const Tsl::CPtr<Fonts::IFontFactory> pdfTextLayer = Tsl::MakeObject<CCompositeFontFactory>();
    return kind == Fonts::FontKind::PdfTextLayer ? pdfTextLayer : installed;
}

} // namespace Host
