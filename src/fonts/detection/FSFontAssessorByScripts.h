#pragma once

#include "fonts/detection/FSClusterFontQuery.h"
#include "fonts/detection/FSFontVariant.h"

#include <span>

namespace Lumora {

/// Votes for candidate fonts by the writing systems that their families cover against the scripts of the cluster,
/// for the families that documents use most, and against designs that text is rarely set in: faces that lack
/// styles, and faces whose small letters are small or barely smaller than the capitals.
class CFSFontAssessorByScripts {
public:
    explicit CFSFontAssessorByScripts(const CFSClusterFontQuery& cluster) : cluster(cluster) {}

    void AssessScripts(std::span<CFSFontVariant* const> candidates) const;
    void AssessDesign(CFSFontVariant& candidate) const;

private:
    const CFSClusterFontQuery& cluster;

    int RateScripts(const CFSFont& font) const;
    int RateCjkScripts(const CFSFont& font) const;
    static int RateXHeight(int xHeight);
    static int RateCapitals(int xHeight, int capitalHeight);
};

} // namespace Lumora
