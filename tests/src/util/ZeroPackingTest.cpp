#include "util/ZeroPacking.h"

#include "tessil/Errors.h"

#include <gmock/gmock.h>

#include <vector>

namespace Lumora {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToVector(const Tsl::CArray<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

TEST(ZeroPacking, LeavesOutTheZerosAndGivesBackEveryByte)
{
    const struct {
        Bytes bytes;
        Bytes packed;
    } cases[] = {
        {{}, {}},
        {{0}, {1, 0x00}},
        {{7}, {1, 0x01, 7}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0x00}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {0, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8}},
        // "AB" in UTF-16, then the number 14: the zeros of a group go, and the last group is short.
        {{'A', 0, 'B', 0, 14, 0, 0, 0, 9, 0}, {2, 0x15, 'A', 'B', 14, 0x01, 9}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, {0, 0x00, 0x80, 5}},
    };
    for (const auto& [bytes, packed] : cases) {
        const Tsl::CArray<std::uint8_t> made = PackZeroBytes(bytes);
        EXPECT_EQ(ToVector(made), packed);
        EXPECT_EQ(made.BufferSize(), made.Size());
        EXPECT_EQ(ToVector(UnpackZeroBytes(made.Span())), bytes);
    }
}

TEST(ZeroPacking, UnpacksOnlyWhatItPacked)
{
    const Bytes damaged[] = {
        {8, 0x00},                   // a last group longer than a group
        {0, 0x03, 1},                // a marked byte missing
        {3, 0x00, 0xF0, 1, 2, 3, 4}, // marks beyond the last group
    };
    for (const Bytes& packed : damaged) {
        EXPECT_THROW(UnpackZeroBytes(packed), Tsl::CInternalError);
    }
}

} // namespace
} // namespace Lumora
