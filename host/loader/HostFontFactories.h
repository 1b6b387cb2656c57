#pragma once

#include "lumora/LumoraFontFactories.h"

namespace Host {

/// The fonts that the reference host offers the document operation: its installed fonts as the normal factory, and
/// those of PDF text layers as the PDF factory. The library's and the host's font classes must be registered.
Tsl::CPtr<Lumora::ILumoraFontFactories> CreateHostFontFactories();

} // namespace Host
