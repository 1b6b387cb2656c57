#pragma once

namespace Lumora {

class IPreOutText;

/// Recognition gives every line from left to right. This puts right-to-left writing into reading order, by running a
/// simplified Unicode bidirectional algorithm (UAX #9) backwards: no explicit embeddings, one base level a paragraph.
class CBidiOrderConverter {
public:
    /// Takes a text of one paragraph, and splits it where the direction of the lines changes. The lines of a paragraph
    /// that is reordered are replaced by new objects; the host text stays in visual order. Vertical writing is left
    /// alone.
    static void Convert(IPreOutText& text);
};

} // namespace Lumora
