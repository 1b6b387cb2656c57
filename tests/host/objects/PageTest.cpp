/*
 * Checks what a page does for the blocks added to it: it gives them texts in its element store,
 * and it lists them in order with containers opened up. Blocks arrive both through the page's own
 * methods and through its layout.
 */
#include "host/objects/Page.h"

#include "host/objects/blocks/CheckmarkBlock.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Registry.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using namespace DocumentProcessing;
using namespace TextLayout;
using testing::ElementsAre;
using Tsl::CreateObject;
using Tsl::MakeObject;

Tsl::CPtr<CPage> MakePage()
{
    return MakeObject<CPage>(Tsl::CSize{2480, 3508}, 300);
}

TEST(Page, GivesATextToEveryBlockThatHoldsText)
{
    const auto page = MakePage();
    const auto blank = MakeObject<CTextBlock>();
    // A block whose direction says that it has no text must get none, even though it is a text
    // block.
    blank->Properties().orientation.direction = WritingDirection::NoText;
    const IBlock& text = page->AddText({100, 100, 900, 300});
    const CTableBlock& table = page->AddTable({100, 500, 900}, {400, 500}, {{{0, 0, 1, 1}, blank}});
    // Row 0, column 1: the caller gave no content for this cell, so the table made the block
    // itself, and it must get a text too.
    const IBlock& cell = *table.GetCellAt(0, 1).block;

    const IElementStore& store = page->GetElementStore();
    for (const IBlock* block : {&text, &cell}) {
        ASSERT_NE(store.FindText(block->GetId()), nullptr);
        EXPECT_EQ(store.FindText(block->GetId())->GetRecognizedText().GetBlockId(), block->GetId());
    }
    EXPECT_EQ(store.FindText(blank->GetId()), nullptr);
}

TEST(Page, ListsTheBlocksInsideContainersButNotInsideTables)
{
    const auto page = MakePage();
    const auto picture = MakeObject<CRasterPictureBlock>();
    const auto group = MakeObject<CContainerBlock>();
    group->AddChild(picture);
    const auto checkmark = CreateObject<ICheckmarkBlock>(u"DocumentProcessing.CheckmarkBlock");

    IBlock& table = page->AddTable({0, 10}, {0, 10});
    page->Add(group);
    page->AddSeparator({0, 20}, {100, 20}, 2);
    IBlock& barcode = page->AddBarcode({0, 30, 100, 60}, u"4711");
    page->GetLayout().AppendBlock(*checkmark);
    // The children of the root are the table, the group, the separator, the barcode and the
    // checkmark, so index 2 takes out the separator. The list must follow the layout as it is now,
    // with the picture in place of its group.
    page->GetLayout().GetRoot().RemoveChild(2);

    EXPECT_THAT(page->ListBlocks(), ElementsAre(&table, picture.Get(), &barcode, checkmark.Get()));
}

} // namespace
} // namespace Host
