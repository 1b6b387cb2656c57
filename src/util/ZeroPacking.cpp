/*
 * Packs bytes by leaving out the zeros and marking in a mask where the others stood, and reverses
 * this. Unpacking has no group count to go by: the bits set in each mask tell where the next mask
 * begins, and the last group is the one that ends the input.
 */
#include "util/ZeroPacking.h"

#include "tessil/Errors.h"

#include <bit>

namespace Lumora {

namespace {

constexpr int GroupSize = 8;

} // namespace

Tsl::CArray<std::uint8_t> PackZeroBytes(std::span<const std::uint8_t> bytes)
{
    Tsl::CArray<std::uint8_t> packed;
    if (bytes.empty()) {
        return packed;
    }
    // The most that can be needed, when no byte is zero: 9 bytes take 1 + 9 + 2 = 12.
    packed.SetBufferSize(static_cast<int>(1 + bytes.size() + (bytes.size() + GroupSize - 1) / GroupSize));
    packed.Add(static_cast<std::uint8_t>(bytes.size() % GroupSize));
    for (std::size_t start = 0; start < bytes.size(); start += GroupSize) {
        const std::span<const std::uint8_t> group =
            bytes.subspan(start, std::min<std::size_t>(GroupSize, bytes.size() - start));
        // The mask precedes its bytes but is known only after them, so its place is held and
        // filled in bit by bit. The bytes 9, 0, 7 pack to 3, 5, 9, 7.
        const int maskIndex = packed.Size();
        packed.Add(0);
        for (std::size_t index = 0; index < group.size(); ++index) {
            if (group[index] != 0) {
                packed[maskIndex] |= static_cast<std::uint8_t>(1U << index);
                packed.Add(group[index]);
            }
        }
    }
    packed.SetBufferSize(packed.Size());
    return packed;
}

Tsl::CArray<std::uint8_t> UnpackZeroBytes(std::span<const std::uint8_t> packed)
{
    Tsl::CArray<std::uint8_t> bytes;
    if (packed.empty()) {
        return bytes;
    }
    const int lastGroupSize = packed[0];
    TSL_ASSERT(lastGroupSize < GroupSize);
    std::size_t position = 1;
    while (position < packed.size()) {
        const unsigned mask = packed[position++];
        const int kept = std::popcount(mask);
        TSL_ASSERT(position + kept <= packed.size());
        const bool isLast = position + kept == packed.size();
        const int groupSize = isLast && lastGroupSize != 0 ? lastGroupSize : GroupSize;
        // A short last group must have no bits set beyond its length.
        TSL_ASSERT(mask >> groupSize == 0);
        for (int index = 0; index < groupSize; ++index) {
            bytes.Add((mask >> index & 1U) != 0 ? packed[position++] : std::uint8_t{0});
        }
    }
    return bytes;
}

} // namespace Lumora
