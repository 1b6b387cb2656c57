#pragma once

#include "tessil/Array.h"
#include "tessil/Map.h"

#include <cstdint>
#include <cstring>
#include <span>

namespace Lumora {

/// The group sums of the pair models' trees for the input vectors that a storage's merges have asked about. The ten
/// models share their trees and differ only in their bias, and a pair whose clusters and relations are unchanged is
/// asked again by each pass that follows, with the same inputs, so its sums are found here rather than walked again.
class CFSTreeSumsCache {
public:
    /// Beyond this many vectors the cache starts again, so that a long batch does not keep every pair it met.
    static constexpr int MaxVectorCount = 4096;

    /// Null when the vector is not held.
    const Tsl::CArray<float>* Find(std::span<const float> inputs) const { return sums.Find(inputs); }
    const Tsl::CArray<float>& Put(std::span<const float> inputs, Tsl::CArray<float> groupSums)
    {
        if (sums.Size() >= MaxVectorCount) {
            sums.DeleteAll();
        }
        return sums.Add(CInputs{Tsl::CArray<float>(inputs)}, std::move(groupSums));
    }

private:
    // Inputs are told apart by their bits: equal bits walk the same branches of every tree.
    struct CInputs {
        Tsl::CArray<float> values;

        friend bool operator==(const CInputs& inputs, std::span<const float> other)
        {
            return std::ssize(other) == inputs.values.Size() &&
                   std::memcmp(inputs.values.begin(), other.data(), other.size_bytes()) == 0;
        }
    };
    struct CInputsTraits {
        using View = std::span<const float>;
        static constexpr Tsl::WalkOrder Order = Tsl::WalkOrder::Slots;

        static std::uint32_t Hash(View inputs)
        {
            // Two values at a time; the odd multiplier spreads every bit upwards.
            std::uint64_t hash = inputs.size();
            std::size_t index = 0;
            for (; index + 2 <= inputs.size(); index += 2) {
                std::uint64_t pair = 0;
                std::memcpy(&pair, &inputs[index], sizeof(pair));
                hash = (hash ^ pair) * 0x9E3779B97F4A7C15ULL;
            }
            if (index < inputs.size()) {
                std::uint32_t last = 0;
                std::memcpy(&last, &inputs[index], sizeof(last));
                hash = (hash ^ last) * 0x9E3779B97F4A7C15ULL;
            }
            return static_cast<std::uint32_t>(hash >> 32);
        }
        static std::uint32_t Hash(const CInputs& inputs) { return Hash(inputs.values.Span()); }
    };

    Tsl::CMap<CInputs, Tsl::CArray<float>, CInputsTraits> sums;
};

} // namespace Lumora
