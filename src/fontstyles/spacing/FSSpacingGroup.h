#pragma once

#include "tessil/DynamicBitSet.h"

namespace Lumora {

class CFSLine;
class CFSParagraph;

/// A stretch of one font-style line that is either all letters and digits or holds none, as the letter-spacing
/// detector cuts a cluster's text, with the extra gaps between its letters once measured. Lengths are in 1/7200 inch.
struct CFSSpacingRun {
    int begin = 0;
    int end = 0;
    /// Borrowed from the font-style text.
    CFSLine* line = nullptr;
    /// Its letters stand at one extra distance from each other.
    bool isUniform = false;
    /// The measured pairs of neighbouring letters, the median of their extra gaps and the spread about it.
    int pairCount = 0;
    int median = 0;
    int deviation = 0;

    int Length() const { return end - begin; }
    const CFSParagraph* Paragraph() const;
};

/// Runs of a cluster that share one letter spacing, by their indexes among the detector's runs, with the sums that
/// give their mean spacing and spread.
struct CFSSpacingGroup {
    Tsl::CDynamicBitSet runs;
    int letterCount = 0;
    int pairCount = 0;
    double medianSum = 0;
    double deviationSum = 0;
    bool isLetterSpaced = false;
    /// The spacing to write, in 1/7200 inch; 0 for none.
    int spacingValue = 0;

    void AddRun(int index, const CFSSpacingRun& run);
    /// Takes over the runs and sums of another group.
    void Absorb(const CFSSpacingGroup& other);
    /// Of the runs' medians and spreads, weighed by their pairs; halves go away from zero.
    int MeanSpacing() const;
    int MeanDeviation() const;
};

} // namespace Lumora
