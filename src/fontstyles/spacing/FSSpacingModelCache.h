#pragma once

#include "entry/patterns/PatternsClassifier.h"

namespace Lumora {

class CFSSpacingFeatures;

/// Tells a letter-spaced group of runs of a font-style cluster from a plain one.
class IFSSpacingJudge {
public:
    virtual ~IFSSpacingJudge() = default;

    /// `place` is where the group's lines stand on the image, in pixels.
    virtual bool IsLetterSpaced(const CFSSpacingFeatures& features, const Tsl::CRect& place) const = 0;
};

/// The trained model of letter spacing, loaded once for the process on first use and only read afterwards.
class CFSSpacingModelCache final : public IFSSpacingJudge {
public:
    static const CFSSpacingModelCache& Get();

    bool IsLetterSpaced(const CFSSpacingFeatures& features, const Tsl::CRect& place) const override;

private:
    CPatternsClassifier classifier;

    CFSSpacingModelCache();
};

} // namespace Lumora
