#pragma once

#include "pagemodel/results/FSCluster.h"

#include <cstdint>

namespace Lumora {

class CFSLine;

/// What a symbol of a font-style line says of its own style: the attributes that a cluster keeps, its writing, the
/// formatting that the page model gives its character, and its PDF font style. Symbols of one key may start as
/// one cluster.
struct CFSStyleKey {
    /// Of the formatting and the PDF style, when the symbol has none.
    static constexpr std::uint32_t NoGroup = UINT32_MAX;

    Tsl::CFlags<FSClusterStyleFlag> attributes;
    /// One of the writings of GetCharWriting; 0 when undefined.
    int writing = 0;
    /// The index of the character's formatting in the document's formattings table.
    std::uint32_t formattingIndex = NoGroup;
    /// The index of the symbol's PDF font style among the batch's styles.
    std::uint32_t pdfStyle = NoGroup;

    friend bool operator==(const CFSStyleKey&, const CFSStyleKey&) = default;
};

/// The style key of symbol `symbolIndex` of a line whose text belongs to a block text of the batch.
CFSStyleKey MakeSymbolStyleKey(const CFSLine& line, int symbolIndex);

/// A maximal stretch [begin, end) of the symbols of one line that share a style key. Its key holds the attributes
/// of all its symbols and the first writing, formatting and PDF style defined among them, which no symbol of it
/// contradicts. The line is borrowed from the font-style text.
struct CFSStyleRun {
    int begin = 0;
    int end = 0;
    CFSLine* line = nullptr;
    CFSStyleKey key;
    /// Spaces, tabs and line ends only.
    bool isWhiteSpace = false;
    /// The run shows no style of its own: it is white space, or has no PDF style and no letter that was read surely.
    bool isWeak = false;
};

} // namespace Lumora
