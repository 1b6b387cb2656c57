#pragma once

#include "fonts/detection/FSClusterFontQuery.h"
#include "fonts/detection/FSFontVariant.h"

namespace Lumora {

/// Takes votes from a candidate font for the kinds of the cluster's characters that it cannot draw: many for
/// letters and digits, growing with their number by halvings, few for punctuation and signs alone.
class CFSFontAssessorByCoverage {
public:
    explicit CFSFontAssessorByCoverage(const CFSClusterFontQuery& cluster) : cluster(cluster) {}

    void Assess(CFSFontVariant& candidate) const;
    /// The drawn characters of the cluster that the font lacks.
    Tsl::CUnicodeSet CollectMissingCharacters(const CFSFont& font) const;
    /// Those of them that are letters or digits; of a Japanese text, only kana and common ideographs count.
    Tsl::CUnicodeSet SelectCountedCharacters(const Tsl::CUnicodeSet& missing) const;

private:
    const CFSClusterFontQuery& cluster;
};

} // namespace Lumora
