/*
 * Runs the simple builder on a host page and checks the structure, the reading order and the page
 * information it leaves there. The fixture owns one page and refers to that page's element store
 * and structure, so a test fills the page, calls Build and reads the results through the same
 * references. Blocks are placed in pixels, while the structure answers in finer units.
 */
#include "layout/structure/SimplePageStructureBuilder.h"

#include "host/objects/Page.h"
#include "host/objects/blocks/ContainerBlock.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageInfo.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"
#include "tessil/PropertySet.h"
#include "tessil/Registry.h"

#include <gmock/gmock.h>

using namespace DocumentProcessing;
using namespace TextLayout;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// The fixture's page of 2480 by 3508 pixels at 24 units to the pixel: 2480 * 24 = 59520 and 3508 *
// 24 = 84192.
constexpr Tsl::CRect A4InUnits{0, 0, 59520, 84192};

class SimplePageStructure : public testing::Test {
protected:
    void Build()
    {
        // The store is attached before the builder runs, because the builder picks blocks by the
        // elements they have.
        store.AttachToPage(*page);
        Lumora::CSimplePageStructureBuilder(*page).Run();
    }

    // Needs a section to exist, so it is meant for use after Build.
    const IElementStream& Column() const { return structure.GetSections()[0]->GetColumnStream(); }

    std::vector<CBlockId> ColumnIds() const
    {
        std::vector<CBlockId> ids;
        for (const auto& element : Column().GetElements()) {
            ids.push_back(element->GetBlockId());
        }
        return ids;
    }

    // Has to stay above the two references, since members are initialised in the order of their
    // declaration and both are taken from the page.
    const Tsl::CPtr<Host::CPage> page = Tsl::MakeObject<Host::CPage>(Tsl::CSize{2480, 3508}, 300);
    IElementStore& store = page->GetElementStore();
    IPageStructure& structure = page->GetStructure();
};

} // namespace

TEST_F(SimplePageStructure, BlankPageGetsOneEmptyColumnAndKeepsItsColorAndOrder)
{
    // No block of the page has this id. With no blocks to put in order, the builder leaves the
    // reading order as it finds it.
    const CBlockId oldOrder[] = {{{7}}};
    structure.SetReadingOrder(oldOrder);
    structure.SetBackgroundColor({250, 240, 200});
    structure.SetMargins({1, 2, 3, 4});
    // An earlier section must not survive next to the new one: exactly one is expected after the
    // build.
    structure.AddSection({});

    Build();

    EXPECT_EQ(structure.GetPageRect(), A4InUnits);
    EXPECT_EQ(structure.GetMargins(), CPageMargins{});
    EXPECT_TRUE(structure.HasPageBreak());
    ASSERT_EQ(structure.GetSections().size(), 1U);
    EXPECT_THAT(structure.GetSections()[0]->GetColumns(), ElementsAre(A4InUnits));
    EXPECT_TRUE(ColumnIds().empty());
    EXPECT_EQ(structure.GetBackgroundColor(), Image::CColor(250, 240, 200));
    EXPECT_THAT(structure.GetReadingOrder(), ElementsAreArray(oldOrder));
}

TEST_F(SimplePageStructure, ColumnHoldsTheBlocksThatHaveElementsWithContainersOpened)
{
    const auto nested = Tsl::MakeObject<Host::CTextBlock>(Tsl::CRect{100, 100, 200, 200});
    nested->Properties().orientation.rotation = Rotation::HalfTurn;
    const auto container = Tsl::MakeObject<Host::CContainerBlock>();
    container->AddChild(nested);
    page->Add(container);
    const IBlock& table = page->AddTable({100, 500}, {300, 400});
    store.CreateTable(table.GetId()).SetRegion(table.GetRegion());
    // This picture gets no element in the store and is therefore missing from the column. The
    // separator below does get one and is left out all the same.
    page->AddPicture({600, 600, 700, 700});
    store.CreatePicture(page->AddSeparator({100, 250}, {500, 250}, 2).GetId());

    Build();

    EXPECT_THAT(ColumnIds(), ElementsAre(nested->GetId(), table.GetId()));
    EXPECT_THAT(structure.GetReadingOrder(), ElementsAreArray(ColumnIds()));
    // Pixels times 24 again: the text runs from 100 to 200, so from 2400 to 4800. The table's
    // first list gives its horizontal bounds and the second its vertical ones, hence 100, 300,
    // 500, 400 become 2400, 7200, 12000, 9600.
    EXPECT_THAT(Column().GetRegion().GetRects(),
                ElementsAre(Tsl::CRect{2400, 2400, 4800, 4800}, Tsl::CRect{2400, 7200, 12000, 9600}));
    EXPECT_EQ(Column().GetOrientation().rotation, Rotation::HalfTurn);
}

TEST_F(SimplePageStructure, BlocksAreSortedOnlyWhenTheirNumbersDisagreeWithTheirOrder)
{
    std::vector<Host::CTextBlock*> blocks;
    for (const int number : {3, NoOrderNumber, 5, 7}) {
        // All blocks share one rectangle, so their position cannot account for the order that
        // comes out.
        blocks.emplace_back(&page->AddText({0, 0, 10, 10}))->SetOrderNumber(number);
    }
    const auto id = [&](int index) { return blocks[index]->GetId(); };

    Build();
    EXPECT_THAT(ColumnIds(), ElementsAre(id(0), id(1), id(2), id(3)));

    // The numbers now read 3, none, 2, 7, and 2 after 3 forces a sort: the block without a number
    // goes first, then 2, 3 and 7. Building again on the same page is allowed here, unlike with
    // CFakePageStructureBuilder.
    blocks[2]->SetOrderNumber(2);
    Build();
    EXPECT_THAT(ColumnIds(), ElementsAre(id(1), id(2), id(0), id(3)));
}

TEST_F(SimplePageStructure, LeavesPageInformationThatSurvivesSaving)
{
    page->SetImageSource(Host::ImageSource::Camera);
    page->AddText({100, 200, 300, 400});
    page->AddText({500, 600, 700, 800});
    page->AddSeparator({0, 900}, {2000, 900}, 2);

    Build();

    const auto* stored = dynamic_cast<const IPageInfo*>(page->GetNamedObjects().GetValue(u"Lumora.PageInfo"));
    ASSERT_NE(stored, nullptr);
    // The values are read from a duplicate, so anything that copying the object loses would show
    // up below.
    const auto info = Tsl::DuplicateObject(*stored);
    EXPECT_EQ(info->GetResolution(), 300);
    EXPECT_EQ(info->GetImageSize(), page->GetImageSize());
    // The bounds of the two texts together, in pixels this time. The separator at 900 reaches
    // further on three sides and does not count.
    EXPECT_EQ(info->GetContentRect(), (Tsl::CRect{100, 200, 700, 800}));
    EXPECT_TRUE(info->IsPhoto());
    EXPECT_FALSE(info->IsSynthetic());
    EXPECT_EQ(info->GetPageNumber(), IPageInfo::NoPageNumber);
}
