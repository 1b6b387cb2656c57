#pragma once

#include "textmodel/IPreOutParagraph.h"

namespace Lumora {

/// The indents of a paragraph, in pixels.
struct CIndents {
    /// From the two sides of the text.
    int left = 0;
    int right = 0;
    /// From the indent on the side where the lines start.
    int firstLine = 0;

    static CIndents ReadFrom(const IPreOutParagraph& paragraph);
    void WriteTo(IPreOutParagraph& paragraph) const;

    /// With left and right exchanged.
    [[nodiscard]] CIndents Mirrored() const { return {right, left, firstLine}; }
    /// Only what it takes to put a single line of left-to-right text in its place. The rest would wrap the line as
    /// soon as it grew.
    [[nodiscard]] CIndents ReducedForSingleLine(PreOutAlignment alignment) const;
};

} // namespace Lumora
