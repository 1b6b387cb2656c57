#pragma once

#include <array>
#include <cstdint>

namespace DocumentProcessing {

/// The identity of a layout block: 16 bytes, unique within a document, that stay the same when the page is unloaded
/// and loaded again. Texts and page elements are found by it. All zero stands for no block.
struct CBlockId {
    std::array<std::uint32_t, 4> words{};

    constexpr bool IsNull() const { return *this == CBlockId{}; }
    constexpr std::uint32_t HashKey() const { return words[0]; }

    friend constexpr auto operator<=>(const CBlockId&, const CBlockId&) = default;
};

} // namespace DocumentProcessing
