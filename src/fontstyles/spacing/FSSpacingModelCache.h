#pragma once

#include "entry/patterns/PatternsClassifier.h"

namespace Lumora {

class CFSSpacingFeatures;
class IClassifiedParts;

/// Tells a letter-spaced group of runs of a font-style cluster from a plain one.
class IFSSpacingJudge {
public:
    virtual ~IFSSpacingJudge() = default;

    /// `group` shows the group's letters on their pages to whoever watches the model.
    virtual bool IsLetterSpaced(const CFSSpacingFeatures& features, const IClassifiedParts& group) const = 0;
};

/// The trained model of letter spacing, loaded once for the process on first use and only read afterwards.
class CFSSpacingModelCache final : public IFSSpacingJudge {
public:
    static const CFSSpacingModelCache& Get();

    bool IsLetterSpaced(const CFSSpacingFeatures& features, const IClassifiedParts& group) const override;

private:
    CPatternsClassifier classifier;

    CFSSpacingModelCache();
};

} // namespace Lumora
