#pragma once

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

} // namespace Lumora
