#pragma once

#include "tessil/Array.h"

#include <span>

namespace Lumora {

class CBriefParagraph;

/// Decides how the output states the line spacing of one paragraph: as a share of its font height, or as the exact
/// distance between baselines that the text's calculator found; and how far its text reaches above the first
/// baseline and below the last. Lengths are in 1/7200 inch; the results go into the paragraph's parameters.
class CLineSpacingCalculator {
public:
    CLineSpacingCalculator(CBriefParagraph& paragraph, bool isPdfEditMode);

    /// The largest ascent and descent of the fonts of each line.
    void CollectLineExtents();
    void CalcPercent();
    /// Of the first and the last line, from the spacing decided.
    void CalcSpacingAmounts();

private:
    /// The spacing of single-spaced text, in per cent of the font height.
    static constexpr int SingleSpacing = 100;
    static constexpr int MinPercent = 50;
    static constexpr int MaxPercent = 300;
    /// Tighter than single spacing, but not as tight as to overlap the letters.
    static constexpr int MinTightPercent = 75;
    /// A percentage is rounded to the nearest multiple of this exact value.
    static constexpr int ExactValueStep = 10;
    static constexpr int NoStep = 2147483647;

    struct CLineExtent {
        int ascent = 0;
        int descent = 0;
        /// The font's own metrics were known.
        bool hasMetrics = false;
    };
    /// Percentages near the usual spacings are taken for them.
    struct CSnapRange {
        int low;
        int high;
        int value;
    };
    static const CSnapRange SnapRanges[];

    CBriefParagraph& paragraph;
    bool isPdfEditMode;
    Tsl::CArray<CLineExtent> extents;

    /// The mean height of the lines' fonts; 0 for none.
    int MeanFontHeight() const;
    bool HasMetrics() const;
    void CalcFromLineSteps(int fontHeight);
    /// The smallest step from a baseline to the next; NoStep without one.
    int FindSmallestStep() const;
    static int Snap(int percent, std::span<const CSnapRange> ranges);
};

} // namespace Lumora
