#pragma once

#include "lumora/LumoraParams.h"
#include "tessil/Rational.h"

namespace Lumora {

class CFSCluster;

/// How likely it is that a font-style cluster is set in a fixed-pitch face, from 0 to 1, as the parameters' mode of
/// monospace detection asks. In the normal mode a trained model judges the cluster, or the old rule-based detector
/// where the settings or the task options ask for it. Borrows the cluster for one call.
class CMonospaceDetector {
public:
    CMonospaceDetector(const CFSCluster& cluster, MonospaceDetectionMode mode) : cluster(cluster), mode(mode) {}

    /// The normal mode fails where the model file cannot be read; the other modes never read it.
    Tsl::rational Detect() const;

private:
    const CFSCluster& cluster;
    MonospaceDetectionMode mode;

    Tsl::rational DetectNormally() const;
};

} // namespace Lumora
