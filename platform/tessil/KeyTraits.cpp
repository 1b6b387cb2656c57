#include "tessil/KeyTraits.h"

#include "tessil/UnicodeString.h"

namespace Tsl {

std::uint32_t CKeyTraits<CUnicodeString>::Hash(View key)
{
    return CUnicodeString::HashKey(key);
}

} // namespace Tsl
