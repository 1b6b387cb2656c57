#pragma once

#include "lumora/LumoraFontFactories.h"
#include "tessil/Array.h"
#include "tessil/UnicodeString.h"

namespace Lumora {

/// The font factories of the document operation: the host's, or, when the setting "ReplaceFontList" is on, factories
/// that offer only the families that the setting "FontList" names, so that font detection chooses among them alone.
/// `hostFactories` may be null.
Tsl::CPtr<const ILumoraFontFactories> ApplyFontListOverride(Tsl::CPtr<const ILumoraFontFactories> hostFactories);

/// Factories over the host's cached ones: as the normal factory, the named families of the installed fonts; as the
/// PDF factory, the fonts of PDF text layers and then those named families.
Tsl::CPtr<ILumoraFontFactories> CreateFontFactoriesForFontList(const Tsl::CArray<Tsl::CUnicodeString>& names);

} // namespace Lumora
