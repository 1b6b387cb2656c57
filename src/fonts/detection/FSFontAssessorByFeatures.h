#pragma once

#include "fonts/detection/FSClusterFontQuery.h"
#include "fonts/detection/FSFontVariant.h"
#include "lumora/LumoraParams.h"

#include <span>

namespace Lumora {

/// Votes for candidate fonts by simple features of the cluster against flags of the font: fixed pitch, serifs, the
/// CJK design, whether the font comes from the PDF text layer, the names of the cluster's PDF font style, and
/// vertical writing.
class CFSFontAssessorByFeatures {
public:
    /// `detected` is the parameters' word of the font attributes to detect.
    CFSFontAssessorByFeatures(bool isPdfMode, const CFSClusterFontQuery& cluster,
                              std::span<CFSFontVariant* const> candidates, FontDetectionAttributes detected);

    void Assess() const;
    void AssessSerifs() const;
    void AssessCjkStyle() const;
    void AssessPdfName() const;

private:
    bool isPdfMode;
    const CFSClusterFontQuery& cluster;
    std::span<CFSFontVariant* const> candidates;
    FontDetectionAttributes detected;

    void AssessMonospace() const;
    void AssessPdfFontMode() const;
    void AssessVerticalWriting() const;
    int RatePdfName(const CFSFont& font, const CFSPdfFontNames& style) const;
};

} // namespace Lumora
