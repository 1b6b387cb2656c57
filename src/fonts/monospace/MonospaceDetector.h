#pragma once

#include "lumora/LumoraParams.h"
#include "tessil/Rational.h"

namespace Lumora {

class CFSCluster;

/// How likely it is that a font-style cluster is set in a fixed-pitch face, from 0 to 1, as the parameters' mode of
/// monospace detection asks. In the normal mode it is the prior of the cluster's writing. Borrows the cluster for
/// one call.
class CMonospaceDetector {
public:
    CMonospaceDetector(const CFSCluster& cluster, MonospaceDetectionMode mode) : cluster(cluster), mode(mode) {}

    Tsl::rational Detect() const;

private:
    static constexpr Tsl::rational EuropeanPrior{3, 10};
    static constexpr Tsl::rational OtherPrior{1, 2};

    const CFSCluster& cluster;
    MonospaceDetectionMode mode;
};

} // namespace Lumora
