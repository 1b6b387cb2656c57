/*
 * Fits a threshold between the ink areas of regular and bold samples of one letter, and checks the
 * votes that the model then casts on new areas. Samples are added first, then Fit sets the
 * threshold and the error, and Vote relies on both.
 */
#include "fonts/bold/BoldCharModel.h"

#include <gmock/gmock.h>

#include <vector>

namespace Lumora {
namespace {

using Tsl::rational;

// Takes the areas in any order. With no sample of either weight the call throws, which the first
// test expects.
CBoldCharModel Fitted(const std::vector<int>& regular, const std::vector<int>& bold)
{
    CBoldCharModel model(u'a');
    for (const int area : regular) {
        model.AddSample(FontWeight::Regular, area);
    }
    for (const int area : bold) {
        model.AddSample(FontWeight::Bold, area);
    }
    model.Fit();
    return model;
}

TEST(BoldCharModel, FitsAThresholdAndItsError)
{
    constexpr int None = CBoldCharModel::NoThreshold;
    const struct {
        const char* name;
        std::vector<int> regular;
        std::vector<int> bold;
        int threshold;
        rational error;
    } cases[] = {
        {"regular only", {12, 10}, {}, 12, 0},
        {"bold only", {}, {21, 20}, 20, 0},
        {"apart", {12, 10, 11}, {20, 21}, 16, 0},
        {"one stray among many regular", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30}, {20, 21}, 15, {1, 5}},
        {"one stray among few regular", {2, 3, 4, 5, 6, 7, 8, 9, 10, 30}, {20, 21}, None, 1},
        {"two strays", {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 30}, {20, 21}, None, 1},
        {"one stray among many bold", {10, 12}, {5, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, 16, {1, 5}},
        {"one stray among few bold", {10, 12}, {5, 20, 21}, None, 1},
        {"reversed", {20, 21}, {10, 11}, None, 2},
        {"a bold one among the regular", {10, 14, 15}, {13, 20, 21, 22}, 20, {1, 4}},
        {"a regular one among the bold", {10, 11, 12, 21}, {20, 21, 22}, 20, {1, 4}},
        {"the best cut inside the overlap", {10, 12, 13, 14, 25}, {11, 20, 21, 22, 30}, 20, {2, 5}},
    };
    // Weights that lie apart are cut midway: 12 and 20 give 16. Within an overlap the error adds
    // up the shares on the wrong side: a cut at 20 leaves 25 of five regular areas above it and 11
    // of five bold ones below, so 1/5 + 1/5 = 2/5.
    for (const auto& test : cases) {
        const CBoldCharModel model = Fitted(test.regular, test.bold);
        EXPECT_EQ(model.Threshold(), test.threshold) << test.name;
        EXPECT_EQ(model.Error(), test.error) << test.name;
    }
    EXPECT_ANY_THROW(Fitted({}, {}));
}

TEST(BoldCharModel, VotesOnlyForAWeightThatItKnowsWell)
{
    // The threshold lies midway at 15, and an area exactly on it gets no vote.
    const CBoldCharModel model = Fitted({10, 10, 10, 10, 10, 10}, {20});
    EXPECT_EQ(model.Vote(14), FontWeight::Regular);
    EXPECT_EQ(model.Vote(15), std::nullopt);
    EXPECT_EQ(model.Vote(16), FontWeight::Bold);

    // One regular sample fewer silences the model.
    EXPECT_EQ(Fitted({10, 10, 10, 10, 10}, {20}).Vote(10), std::nullopt);
    EXPECT_EQ(Fitted({10, 10, 10, 10, 10, 10}, {}).Vote(20), std::nullopt);
    // There are seven samples, as in the first model, but an error of 1/4 is too large for a vote.
    EXPECT_EQ(Fitted({10, 14, 15}, {13, 20, 21, 22}).Vote(30), std::nullopt);
}

} // namespace
} // namespace Lumora
