#pragma once

#include "hostapi/recognition/StrokeMeasures.h"

namespace Lumora {

/// Looks up what the recogniser measured on a character at its sixteen binarisation levels.
/// A threshold midway between two levels belongs to the higher one.
class CBinarizationDependentData {
public:
    /// The level nearest to the threshold at which the character was recognised; 0 when it has none.
    static int GetNearestLevelIndex(const DocumentProcessing::CStrokeMeasures& strokes);

    static const DocumentProcessing::CLevelMeasures&
    FindNearestLevelValues(const DocumentProcessing::CStrokeMeasures& strokes, int threshold);
};

} // namespace Lumora
