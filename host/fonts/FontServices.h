#pragma once

#include "hostapi/fonts/FontServices.h"

namespace Host {

/// The host's font services: the factory of its default face.
class CFontServices final : public Fonts::IFontServices {
public:
    Tsl::CPtr<Fonts::IFontFactory> GetDefaultFontFactory() const override;
};

} // namespace Host
