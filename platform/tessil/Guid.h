#pragma once

#include "tessil/UnicodeString.h"

#include <array>
#include <cstdint>

namespace Tsl {

class CArchive;

/// A 16-byte globally unique identifier; all zeros stands for none.
struct CGuid {
    /// Identifiers are random, so maps keyed by them are walked in insertion order.
    static constexpr bool IsHashUnstable = true;

    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    /// A new random identifier.
    static CGuid Create();

    bool IsNull() const { return *this == CGuid{}; }
    /// The 38 characters of the braced form, with upper-case hex digits: "{8B9857E6-1C0A-4F3B-9D2E-0123456789AB}".
    CUnicodeString ToString() const;
    std::uint32_t HashKey() const { return data1; }
    void Serialize(CArchive& archive);

    bool operator==(const CGuid&) const = default;
};

} // namespace Tsl
