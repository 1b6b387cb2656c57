#pragma once

#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/Map.h"

#include <cstdint>

namespace Lumora {

enum class FSFormattingFlag : std::uint32_t { Italic = 0x1, Bold = 0x2, Underline = 0x4, SmallCapitals = 0x8 };
TSL_DECLARE_FLAGS(FSFormattingFlag);
using FSFormattingFlags = Tsl::CFlags<FSFormattingFlag>;

/// The font of a run of letters, as the document's texts refer to it.
struct CFSFormatting {
    /// In twentieths of a point.
    static constexpr int DefaultSize = 500;

    FSFormattingFlags flags;
    int size = DefaultSize;

    std::uint32_t HashKey() const { return flags.Bits() * 31U + static_cast<std::uint32_t>(size); }
    friend bool operator==(const CFSFormatting&, const CFSFormatting&) = default;
};

/// The distinct formattings of one batch's texts; texts keep the index of each letter's formatting.
class CFSFormattingsTable {
public:
    int Count() const { return formattings.Size(); }
    /// An index out of range is an internal error.
    const CFSFormatting& Get(int index) const;
    /// The index of an equal formatting, which is added when it is new.
    int FindOrAdd(const CFSFormatting& formatting);

private:
    Tsl::CArray<CFSFormatting> formattings;
    Tsl::CMap<CFSFormatting, int> indexes;
};

} // namespace Lumora
