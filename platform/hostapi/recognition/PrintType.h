#pragma once

#include "tessil/Flags.h"

#include <cstdint>

namespace DocumentProcessing {

/// How a text was put on paper. The values are bits, so that a set of them fits into flags.
enum class PrintType : std::uint32_t {
    Typographic = 1 << 0,
    /// These three have a fixed pitch.
    Typewriter = 1 << 1,
    DotMatrix = 1 << 2,
    Stencil = 1 << 3,
    Handwritten = 1 << 13
};
TSL_DECLARE_FLAGS(PrintType);

enum class HandwritingStyle { Boxed, Separated, Cursive };

} // namespace DocumentProcessing
