#pragma once

#include "tessil/UnicodeSet.h"

#include <cstdint>

namespace Lumora {

/// The writing of a font-style cluster, as the classes of its characters give it; the assessments of fonts tell
/// only these apart.
enum class FSClusterWriting { Undefined = 0, European = 1, Hieroglyph = 7 };

/// What the assessments of candidate fonts by their characters and design read of a font-style cluster.
struct CFSClusterFontQuery {
    /// Another writing than those named holds its number.
    FSClusterWriting writing = FSClusterWriting::Undefined;
    bool isSmallCaps = false;
    bool isVertical = false;
    /// The codes of its symbols.
    Tsl::CUnicodeSet characters;
    /// The CJK scripts of the languages of its letters, and those met on its pages, as writing-system bits.
    std::uint32_t scriptMask = 0;
    std::uint32_t pageScripts = 0;
    /// A Japanese text, whose rare ideographs a font may lack.
    bool isJapaneseOnly = false;

    bool IsEuropean() const { return writing == FSClusterWriting::European; }
    bool IsHieroglyph() const { return writing == FSClusterWriting::Hieroglyph; }
};

} // namespace Lumora
