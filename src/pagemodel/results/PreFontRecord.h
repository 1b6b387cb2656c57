#pragma once

#include "util/NumberTools.h"

namespace Lumora {

/// The typical letter of a piece of text, in tenths of a point. All zero for a piece without letters.
struct CPreFontRecord {
    int letterCount = 0;
    int minSize = 0;
    int maxSize = 0;
    int medianSize = 0;
    int medianThickness = 0;
    /// More than two thirds of the letters lie near the median size, and as many near the median thickness.
    bool isUniform = false;

    friend bool operator==(const CPreFontRecord&, const CPreFontRecord&) = default;
};

/// Whether two pieces of text have letters of one size and one weight: their median sizes differ by at most their
/// sum over `sizeTolerance`, and their median thicknesses by at most their sum over `thicknessTolerance`.
constexpr bool HaveAlikeLetters(const CPreFontRecord& first, const CPreFontRecord& second, int sizeTolerance,
                                int thicknessTolerance)
{
    return AgreeWithinShareOfSum(first.medianSize, second.medianSize, sizeTolerance) &&
           AgreeWithinShareOfSum(first.medianThickness, second.medianThickness, thicknessTolerance);
}

} // namespace Lumora
