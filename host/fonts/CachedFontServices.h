#pragma once

#include "hostapi/fonts/FontServices.h"

namespace Host {

/// The factories of the host's installed fonts and of the fonts of PDF text layers. The reference host reads no fonts
/// out of PDF files, so the second factory offers none.
class CCachedFontServices final : public Fonts::ICachedFontServices {
public:
    Tsl::CPtr<Fonts::IFontFactory> GetFontFactory(Fonts::FontKind kind) const override;
};

} // namespace Host
