#pragma once

#include "kelpa/GradientBoostModel.h"
#include "tessil/Ptr.h"
#include "tools/train/Samples.h"

#include <memory>

namespace Train {

/// The size of a model, and so the time that it takes to answer.
struct CForestShape {
    int treeCount = 250;
    int depth = 6;
};

/// Trees that XGBoost has grown. It works on one thread, so that the same samples give the same trees on any machine.
class CBooster {
public:
    CBooster(const CSamples& samples, const CForestShape& shape);

    /// XGBoost's own probability of class 1 for each sample.
    std::vector<float> Predict(const CSamples& samples) const;
    /// The same trees, as the library walks them, from log-odds that are shifted by the bias.
    Tsl::CPtr<Kelpa::CGradientBoostModel> ToModel(float bias = 0) const;

private:
    std::unique_ptr<void, int (*)(void*)> booster;
};

} // namespace Train
