#pragma once

#include "hostapi/fonts/FontServices.h"

namespace Host {

/// The reference host lists every family under the name that it shows, so a display name is the internal name.
class CInternalNamesManager final : public Fonts::IInternalNamesManager {
public:
    Tsl::CUnicodeString GetDisplayName(std::u16string_view internalName) const override { return internalName; }
};

} // namespace Host
