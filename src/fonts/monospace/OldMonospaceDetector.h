#pragma once

#include "tessil/Rational.h"

namespace Lumora {

class CFSCluster;

/// The rule-based judge of whether a font-style cluster is set in a fixed-pitch face: in such a face the centres of
/// neighbouring letters stand one cell apart, so their distances crowd round one value. It needs no model file, and is
/// the baseline that the trained models must beat.
class COldMonospaceDetector {
public:
    /// A probability from 0 to 1; the prior of the cluster's writing where its letters tell too little.
    static Tsl::rational Detect(const CFSCluster& cluster);

    /// Fixed-pitch text is rare in European writing, and no likelier than not in any other.
    static Tsl::rational PriorOf(const CFSCluster& cluster);

private:
    /// Vertical text stands in columns whose letter steps say nothing of the face.
    static constexpr Tsl::rational ColumnsProbability{1, 2};
    /// So few steps or characters are as likely to agree by chance.
    static constexpr int MaxStepsToIgnore = 2;
    static constexpr int MaxCharactersToIgnore = 3;
    /// Below this many steps, only a verdict that they all agree is given.
    static constexpr int MinStepsToCount = 7;
    static constexpr Tsl::rational FewEvenStepsProbability{1, 2};
    static constexpr Tsl::rational FewUnevenStepsProbability{1, 5};
    /// A step is on the cell within a tenth of the smaller of the median step and the x-height.
    static constexpr int ToleranceDivisor = 10;
    /// Steps beyond 9/5 of the median, and beyond the x-height, span a gap rather than a cell.
    static constexpr Tsl::rational GapStepRatio{9, 5};
    /// The ranges count for a few letters more, so that a short cluster leans to the prior.
    static constexpr int LengthAllowance = 5;

    static Tsl::rational StepProbability(int outliers, int steps);
};

} // namespace Lumora
