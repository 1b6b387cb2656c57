/*
 * Spaces the levels 16 apart from 10 and checks which one a threshold is matched to, with
 * NoThreshold giving level 0.
 */
#include "util/BinarizationDependentData.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using namespace DocumentProcessing;

TEST(BinarizationDependentData, TheNearestLevelIsTheHigherOneInATie)
{
    CStrokeMeasures strokes;
    for (int level = 0; level < BinarizationLevelCount; ++level) {
        strokes.levels[level].threshold = static_cast<std::int16_t>(10 + 16 * level);
    }
    // 33 is 7 from level 1 at 26; 34 is 8 from both 26 and 42, so level 2 wins.
    const std::pair<std::int16_t, int> cases[] = {{NoThreshold, 0}, {5, 0}, {26, 1}, {33, 1}, {34, 2}, {255, 15}};
    for (const auto& [threshold, level] : cases) {
        strokes.threshold = threshold;
        EXPECT_EQ(CBinarizationDependentData::GetNearestLevelIndex(strokes), level) << threshold;
    }
}

} // namespace
} // namespace Lumora
