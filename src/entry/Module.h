#pragma once

#include "tessil/UnicodeString.h"

namespace Lumora {

/// The folder of the file that holds this library's code: liblumora.so, or a program that links the code directly.
const Tsl::CUnicodeString& GetOwnModuleFolder();

} // namespace Lumora
