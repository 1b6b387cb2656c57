/*
 * Checks the blocks of a page and the layout that owns their identities. Blocks are first tested
 * alone, for their regions, separator ends and table grids; then they are appended to layouts,
 * which replace a provisional identity with a lasting one. Broken preconditions, such as
 * overlapping cells or a block appended twice, are expected to raise CInternalError.
 */
#include "host/objects/HostClasses.h"
#include "host/objects/blocks/BlockLayout.h"
#include "host/objects/blocks/CheckmarkBlock.h"
#include "host/objects/blocks/SeparatorBlocks.h"
#include "host/objects/blocks/TableBlock.h"
#include "host/objects/blocks/TextBlock.h"
#include "host/objects/image/Region.h"
#include "tessil/Registry.h"

#include <gmock/gmock.h>

#include <set>

namespace Host {
namespace {

using namespace DocumentProcessing;
using testing::ElementsAre;
using testing::Field;
using Tsl::CPoint;
using Tsl::CRect;
using Tsl::MakeObject;

TEST(Block, SharesNoRegionWithItsCaller)
{
    CTextBlock block({0, 0, 10, 10});
    // Keeps the old region alive past SetRegion. It must still show its old bounds, so the block
    // has to take a new region and not alter the one it handed out.
    const Tsl::CPtr<const Image::IRegion> before = &block.GetRegion();
    CRegion given({0, 0, 20, 20});

    block.SetRegion(given);
    // Moving the caller's region afterwards must not move the block's, which needs a copy of its
    // own.
    given.Offset(5, 5);

    EXPECT_EQ(block.GetRegion().GetBoundingRect(), (CRect{0, 0, 20, 20}));
    EXPECT_EQ(before->GetBoundingRect(), (CRect{0, 0, 10, 10}));
}

TEST(SeparatorBlock, StartsAtItsLeftOrTopEndAndIsAsThickAsItsRegion)
{
    const auto horizontal = MakeObject<CSeparatorBlock>(CPoint{200, 50}, CPoint{100, 50}, 3);
    // The ends differ by one pixel across and 40 down, so this counts as vertical and starts at
    // its upper end, (101, 50), though that is the second point given.
    const auto vertical = MakeObject<CSeparatorBlock>(CPoint{100, 90}, CPoint{101, 50}, 1);
    const CSeparatorsBoxBlock box({horizontal, vertical});

    EXPECT_EQ(horizontal->GetStart(), (CPoint{100, 50}));
    // A thickness of 3 around y = 50 gives the rows 49 to 51, with 52 as the exclusive bottom.
    EXPECT_EQ(horizontal->GetRegion().GetBoundingRect(), (CRect{100, 49, 200, 52}));
    EXPECT_EQ(box.GetSeparator(1).GetStart(), (CPoint{101, 50}));
    EXPECT_EQ(box.GetRegion().GetBoundingRect(), (CRect{100, 49, 200, 90}));
}

TEST(TableBlock, FillsItsGridAroundMergedCells)
{
    // +---+-------+
    // |   |  big  |
    // +---+       |
    // |   |       |
    // +---+-------+
    const auto big = MakeObject<CTextBlock>();
    // The first list holds the x of the column lines, the second the y of the row lines. The
    // merged cell spans columns 1 and 2 and rows 0 and 1, which is {200, 10, 450, 90} in pixels.
    const CTableBlock table({100, 200, 300, 450}, {10, 50, 90}, {{{1, 0, 3, 2}, big}});

    const auto covers = [](CRect gridRect) { return Field(&CTableCell::gridRect, gridRect); };
    // The table makes the two cells of the left column itself, and the cells come row by row from
    // their top left corners.
    EXPECT_THAT(std::vector(table.GetCells().begin(), table.GetCells().end()),
                ElementsAre(covers({0, 0, 1, 1}), covers({1, 0, 3, 2}), covers({0, 1, 1, 2})));
    EXPECT_EQ(table.GetChildren().size(), 3U);
    EXPECT_EQ(table.GetCellAt(1, 2).block, big.Get());
    EXPECT_EQ(big->GetRegion().GetBoundingRect(), (CRect{200, 10, 450, 90}));

    using enum TableBorderType;
    EXPECT_THAT((std::array{table.GetVerticalBorder(1, 0), table.GetVerticalBorder(1, 1), table.GetVerticalBorder(1, 2),
                            table.GetVerticalBorder(1, 3)}),
                ElementsAre(Printed, Printed, Absent, Printed));
    EXPECT_THAT((std::array{table.GetHorizontalBorder(0, 1), table.GetHorizontalBorder(1, 1),
                            table.GetHorizontalBorder(2, 1), table.GetHorizontalBorder(1, 0)}),
                ElementsAre(Printed, Absent, Printed, Printed));
    EXPECT_THROW(table.GetVerticalBorder(0, 4), Tsl::CInternalError);
}

TEST(TableBlock, RefusesCellsThatDoNotFitTheGrid)
{
    // On a grid of two by two: a cell past the right edge, one before the left edge, one without
    // width, the same cell twice, and two cells that overlap in the lower right corner.
    const std::vector<CRect> cases[] = {
        {{0, 0, 3, 1}}, {{-1, 0, 1, 1}}, {{1, 1, 1, 2}}, {{0, 0, 1, 1}, {0, 0, 1, 1}}, {{1, 0, 2, 2}, {0, 1, 2, 2}}};
    for (const std::vector<CRect>& gridRects : cases) {
        std::vector<CCellContent> contents;
        for (const CRect& gridRect : gridRects) {
            contents.push_back({gridRect, nullptr});
        }
        EXPECT_THROW(CTableBlock({0, 10, 20}, {0, 10, 20}, contents), Tsl::CInternalError);
    }
    // A single line bounds no column, and the lines of a grid must ascend.
    EXPECT_THROW(CTableBlock({0}, {0, 10}, {}), Tsl::CInternalError);
    EXPECT_THROW(CTableBlock({0, 10}, {10, 0}, {}), Tsl::CInternalError);
}

std::vector<CBlockId> IdsOfATableOnPage(int pageIndex)
{
    const auto table = MakeObject<CTableBlock>(std::vector{0, 10, 20}, std::vector{0, 10}, std::vector<CCellContent>{});
    CBlockLayout layout(pageIndex);
    layout.AppendBlock(*table);
    // A block that already lies in the layout must be refused, not given a second identity.
    EXPECT_THROW(layout.AppendBlock(*table), Tsl::CInternalError);
    return {layout.GetRoot().GetId(), table->GetId(), table->GetChildren()[0]->GetId(),
            table->GetChildren()[1]->GetId()};
}

TEST(BlockLayout, GivesIdentitiesThatAreReproducibleAndUniqueAcrossPages)
{
    // The null identity's hash is in the set from the start, so no block may share it. Then three
    // pages with four identities each must add twelve new hashes.
    std::set<std::uint32_t> hashes{CBlockId().HashKey()};
    for (int page = 0; page < 3; ++page) {
        for (const CBlockId& id : IdsOfATableOnPage(page)) {
            EXPECT_TRUE(hashes.insert(id.HashKey()).second);
        }
    }
    EXPECT_EQ(IdsOfATableOnPage(2), IdsOfATableOnPage(2));
}

TEST(BlockLayout, ABlockMadeByNameHasAnIdentityAtOnceAndALastingOneInItsLayout)
{
    // Must come before the creation of blocks by name below, which looks the classes up in the
    // registry.
    RegisterHostClasses();
    const auto first = Tsl::CreateObject<ITextBlock>(ITextBlock::ClassName);
    const auto second = Tsl::CreateObject<ICheckmarkBlock>(ICheckmarkBlock::ClassName);
    // A copy, since appending the block to a layout replaces its identity.
    const CBlockId provisional = first->GetId();
    CBlockLayout layout(4);
    CBlockLayout again(4);

    layout.AppendBlock(*first);
    again.AppendBlock(*MakeObject<CTextBlock>());

    EXPECT_FALSE(provisional.IsNull());
    EXPECT_NE(second->GetId(), provisional);
    EXPECT_NE(second->GetId().HashKey(), provisional.HashKey());
    EXPECT_TRUE(CBlockLayout::IsProvisional(provisional));
    EXPECT_FALSE(CBlockLayout::IsProvisional(first->GetId()));
    // Both layouts are for page 4 and each got a text block as its first child, so the identities
    // agree although the blocks are different objects.
    EXPECT_EQ(first->GetId(), again.GetRoot().GetChildren()[0]->GetId());
    // A block that belongs to one layout cannot be appended to another.
    EXPECT_THROW(again.AppendBlock(*first), Tsl::CInternalError);
}

} // namespace
} // namespace Host
