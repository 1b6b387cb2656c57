#pragma once

namespace Host {

/// The lines that a word is written between, in upright pixels.
struct CGuideLines {
    int baseline = 0;
    /// At least 1.
    int xHeight = 1;

    /// The y at a height above the baseline, which is in x-heights.
    float YAt(float height) const { return static_cast<float>(baseline) - height * static_cast<float>(xHeight); }
    float InXHeights(float pixels) const { return pixels / static_cast<float>(xHeight); }
    float InXHeights(int pixels) const { return InXHeights(static_cast<float>(pixels)); }
};

} // namespace Host
