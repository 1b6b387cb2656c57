#include "fonts/monospace/MonospaceDetector.h"

#include "entry/settings/DebugOptions.h"
#include "entry/settings/TaskOptions.h"
#include "fonts/monospace/OldMonospaceDetector.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

bool UsesOldDetector()
{
    // The task option takes a lock, so it is read once per process.
    static const bool isAskedByTask = TaskOptions::UseOldMonospaceDetection.Get();
    return DebugOptions::UseOldMonospaceDetection.GetValue() || isAskedByTask;
}

} // namespace

Tsl::rational CMonospaceDetector::Detect() const
{
    switch (mode) {
    case MonospaceDetectionMode::Normal:
        return DetectNormally();
    case MonospaceDetectionMode::ForceNotMonospace:
        return 0;
    case MonospaceDetectionMode::ForceMonospace:
        return 1;
    case MonospaceDetectionMode::WritingPrior:
        return COldMonospaceDetector::PriorOf(cluster);
    }
    TSL_FAIL();
}

Tsl::rational CMonospaceDetector::DetectNormally() const
{
    if (UsesOldDetector()) {
        return COldMonospaceDetector::Detect(cluster);
    }
    // Until the trained judge is installed, the prior of the writing.
    return COldMonospaceDetector::PriorOf(cluster);
}

} // namespace Lumora
