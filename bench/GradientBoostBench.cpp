/*
 * Times how long a gradient-boost model takes to classify one feature vector. The trees and the
 * inputs come from one generator with a fixed start value and are made before the timed loop.
 */
#include "tests/support/RandomTrees.h"

#include <benchmark/benchmark.h>

namespace Kelpa {
namespace {

void ClassifyWith200TreesOfDepth6(benchmark::State& state)
{
    constexpr int FeatureCount = 400;
    CRandom random(1);
    CGradientBoostModel model;
    for (int i = 0; i < 200; ++i) {
        model.AddTree(RandomTree(random, 6, FeatureCount));
    }
    std::vector<std::vector<float>> vectors(64);
    for (std::vector<float>& features : vectors) {
        features = RandomFeatures(random, FeatureCount);
    }

    // The index wraps from 63 back to 0, so successive iterations classify different vectors.
    size_t next = 0;
    for ([[maybe_unused]] auto run : state) {
        benchmark::DoNotOptimize(model.Classify(vectors[next++ % vectors.size()]));
    }
}
BENCHMARK(ClassifyWith200TreesOfDepth6);

} // namespace
} // namespace Kelpa
