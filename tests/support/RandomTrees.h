/*
 * Makes random inputs and complete decision trees; both draw from the caller's generator, so the
 * order of calls decides the values.
 */
#pragma once

#include "kelpa/GradientBoostModel.h"
#include "kelpa/dnn/Random.h"

#include <vector>

namespace Kelpa {

/// Values between -1 and 1.
inline std::vector<float> RandomFeatures(CRandom& random, int count)
{
    std::vector<float> features(count);
    for (float& value : features) {
        value = static_cast<float>(random.Uniform(-1, 1));
    }
    return features;
}

/// A complete tree with `depth` tests on every path.
inline std::vector<CTreeNode> RandomTree(CRandom& random, int depth, int featureCount)
{
    const int testCount = (1 << depth) - 1;
    std::vector<CTreeNode> tree;
    for (const float value : RandomFeatures(random, 2 * testCount + 1)) {
        const int index = static_cast<int>(tree.size());
        const int feature = static_cast<int>(random.Next() % featureCount);
        // Nodes lie level by level: at depth 2, nodes 0 to 2 are tests, node 1 leads to 4 and 3,
        // and nodes 3 to 6 are leaves.
        tree.push_back(index < testCount ? CTreeNode{feature, value, 2 * index + 2, 2 * index + 1}
                                         : CTreeNode{.value = value});
    }
    return tree;
}

} // namespace Kelpa
