#include "fonts/monospace/MonospaceDetector.h"

#include "fontstyles/text/FSCharWriting.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"

namespace Lumora {

Tsl::rational CMonospaceDetector::Detect() const
{
    switch (mode) {
    case MonospaceDetectionMode::ForceNotMonospace:
        return 0;
    case MonospaceDetectionMode::ForceMonospace:
        return 1;
    case MonospaceDetectionMode::Normal:
        // Until a trained judge exists, the prior of the writing: European text is seldom set in a fixed pitch.
        return cluster.writing == static_cast<int>(FSWriting::European) ? EuropeanPrior : OtherPrior;
    }
    TSL_FAIL();
}

} // namespace Lumora
