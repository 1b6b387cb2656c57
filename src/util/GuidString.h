#pragma once

#include "tessil/Guid.h"

namespace Lumora {

/// A name that nothing else has, for a bookmark or a reference: a new identifier in its braced form.
inline Tsl::CUnicodeString CreateGuidString()
{
    return Tsl::CGuid::Create().ToString();
}

} // namespace Lumora
