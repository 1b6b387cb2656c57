/*
 * Checks the orientation, thickness and connections that a separator gets from one rule or from a
 * box of rules. The expected connections are indices into the box, in the order in which BoxOf
 * received the rules.
 */
#include "pagemodel/BriefSeparator.h"
#include "host/objects/blocks/SeparatorBlocks.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

Tsl::CPtr<Host::CSeparatorsBoxBlock> BoxOf(std::initializer_list<Tsl::CPtr<Host::CSeparatorBlock>> rules)
{
    Tsl::CObjectArray<Host::CSeparatorBlock> array;
    for (const auto& rule : rules) {
        array.Add(rule);
    }
    return Tsl::MakeObject<Host::CSeparatorsBoxBlock>(array);
}

Tsl::CPtr<Host::CSeparatorBlock> Rule(Tsl::CPoint start, Tsl::CPoint end, int thickness = 1)
{
    return Tsl::MakeObject<Host::CSeparatorBlock>(start, end, thickness);
}

TEST(BriefSeparator, ARuleIsHorizontalWhenItRisesLessThanOneIn32)
{
    // The limit for a run of 640 is 640 / 32 = 20: a rise of 19 stays below it, and a rise of 20
    // is already vertical.
    EXPECT_EQ(CBriefSeparator::FromRule(*Rule({0, 100}, {640, 119})).orientation, SeparatorOrientation::Horizontal);
    EXPECT_EQ(CBriefSeparator::FromRule(*Rule({0, 100}, {640, 120})).orientation, SeparatorOrientation::Vertical);
}

TEST(BriefSeparator, ABoxWeighsTheThicknessOfItsRulesByTheirLengths)
{
    const auto box = BoxOf({Rule({0, 0}, {100, 0}, 2), Rule({0, 100}, {100, 100}, 2), Rule({0, 0}, {0, 100}, 3),
                            Rule({100, 0}, {100, 100}, 3)});
    const CBriefSeparator separator = CBriefSeparator::FromBox(*box);
    // The lengths give (2 * 200 + 3 * 200) / 400 = 2.5, which is rounded up to 3.
    EXPECT_EQ(separator.thickness, 3);
    EXPECT_EQ(separator.orientation, SeparatorOrientation::Box);
    EXPECT_EQ(separator.connections[static_cast<int>(SeparatorSide::Top)], 0);
    EXPECT_EQ(separator.connections[static_cast<int>(SeparatorSide::Left)], 2);

    // A rule of no length has no weight, and the thickness then comes out as 1, not as its own 4.
    EXPECT_EQ(CBriefSeparator::FromBox(*BoxOf({Rule({5, 5}, {5, 5}, 4)})).thickness, 1);
}

TEST(BriefSeparator, ARuleConnectsWhenBothEndsLieNearTheSide)
{
    const Tsl::CRect rect(100, 100, 300, 104);
    // The first rule starts 50 above the rectangle; the second has both ends within 10 of the left
    // side, hence index 1.
    const auto box = BoxOf({Rule({100, 50}, {100, 103}), Rule({100, 101}, {110, 103})});
    EXPECT_EQ(CBriefSeparator::FindConnectedObject(rect, *box, SeparatorSide::Left), 1);
    EXPECT_EQ(CBriefSeparator::FindConnectedObject(rect, *BoxOf({Rule({100, 50}, {100, 103})}), SeparatorSide::Left),
              CBriefSeparator::NoConnection);
}

} // namespace
} // namespace Lumora
