#pragma once

#include "tessil/Registry.h"

namespace Lumora {

/// A host object of the font services, made by its registered name. A host that has not registered the name, or
/// whose object lacks the interface, breaks what the library relies on: that is an internal error.
template<class Interface>
Tsl::CPtr<Interface> CreateFontServiceObject(std::u16string_view name)
{
    TSL_ASSERT(Tsl::IsRegisteredClassName(name));
    Tsl::CPtr<Interface> object = Tsl::DynamicCast<Interface>(Tsl::DoCreateObject(name));
    TSL_ASSERT(object != nullptr);
    return object;
}

} // namespace Lumora
