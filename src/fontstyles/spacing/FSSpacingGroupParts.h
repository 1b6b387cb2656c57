#pragma once

#include "entry/patterns/ClassifiedParts.h"

#include <span>

namespace Lumora {

struct CFSSpacingGroup;
struct CFSSpacingRun;

/// A group of runs of the letter-spacing detector as a question to the model of letter spacing sees it: one part
/// whose pieces are the letters of its runs on their pages. It borrows the runs and the group.
class CFSSpacingGroupParts final : public IClassifiedParts {
public:
    CFSSpacingGroupParts(std::span<const CFSSpacingRun> runs, const CFSSpacingGroup& group) : runs(runs), group(group)
    {
    }

    int Count() const override { return 1; }
    void ForEachBox(int part, const CBoxVisitor& visit) const override;

private:
    std::span<const CFSSpacingRun> runs;
    const CFSSpacingGroup& group;
};

} // namespace Lumora
