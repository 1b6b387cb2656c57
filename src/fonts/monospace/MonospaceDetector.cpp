/*
 * Turns the detection mode of a cluster into a probability. The forced modes answer with a
 * constant and the prior mode with a value taken from the cluster's writing, while the normal mode
 * asks the old rules or feeds the cluster's features to a trained model.
 */
#include "fonts/monospace/MonospaceDetector.h"

#include "entry/settings/DebugOptions.h"
#include "entry/settings/TaskOptions.h"
#include "fonts/monospace/MonospaceClassifier.h"
#include "fonts/monospace/MonospaceFeaturesCalculator.h"
#include "fonts/monospace/OldMonospaceDetector.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

bool UsesOldDetector()
{
    // The task option takes a lock, so it is read once per process.
    static const bool isAskedByTask = TaskOptions::UseOldMonospaceDetection.Get();
    // The debug option is read anew on each call, while the task's answer stays that of the first
    // call.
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
    // Loaded only past the old detector, which therefore works without the model file.
    const CMonospaceModels& models = LoadMonospaceModels();
    Tsl::CArray<float> features;
    features.Grow(CMonospaceFeaturesCalculator::FeatureCount);
    CMonospaceFeaturesCalculator::Calculate(cluster, features);
    return CMonospaceClassifier::Classify(features.Span(), CMonospaceClassifier::ChooseModel(models, cluster), cluster);
}

} // namespace Lumora
