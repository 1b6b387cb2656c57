#pragma once

#include "hostapi/blocks/Block.h"

#include <cstdint>
#include <span>

namespace DocumentProcessing {

struct CBarcodeChar {
    char16_t code = 0;
    /// From 0 to 100.
    std::int16_t confidence = 100;
    /// The character stands for a byte of binary data.
    bool isBinary = false;
};

class IBarcodeBlock : public IBlock {
public:
    virtual std::span<const CBarcodeChar> GetDecodedChars() const = 0;
};

} // namespace DocumentProcessing
