#include "tessil/Guid.h"

#include "tessil/Archive.h"

#include <cstdio>
#include <unistd.h>

namespace Tsl {

CGuid CGuid::Create()
{
    CGuid guid;
    if (getentropy(&guid, sizeof(guid)) != 0) {
        throw CException("the system gives no random bytes for a new identifier");
    }
    // The version and variant fields of a random identifier, as RFC 4122 lays them out.
    guid.data3 = (guid.data3 & 0x0FFF) | 0x4000;
    guid.data4[0] = (guid.data4[0] & 0x3F) | 0x80;
    return guid;
}

CUnicodeString CGuid::ToString() const
{
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1, data2, data3,
                  data4[0], data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
    return FromUtf8(text.data());
}

void CGuid::Serialize(CArchive& archive)
{
    archive.Serialize(data1);
    archive.Serialize(data2);
    archive.Serialize(data3);
    archive.SerializeBytes(data4.data(), data4.size());
}

} // namespace Tsl
