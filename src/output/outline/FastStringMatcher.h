#pragma once

#include "tessil/Array.h"
#include "tessil/UnicodeString.h"
#include "util/TwoDimensionalArray.h"

#include <cstdint>
#include <unordered_map>

namespace Lumora {

/// How many characters two strings share in order: the longest common subsequence, estimated from the pairs of
/// adjacent characters where the strings are long enough for that to be safe.
class CFastStringMatcher {
public:
    int GetSimilarity(std::u16string_view a, std::u16string_view b);

private:
    // Keyed by the text; read only by lookup, never walked.
    std::unordered_map<std::u16string, Tsl::CArray<std::uint32_t>> pairCodes;
    CTwoDimensionalArray<int> table;

    const Tsl::CArray<std::uint32_t>& GetPairCodes(std::u16string_view text);
};

} // namespace Lumora
