#include "hostapi/document/Lists.h"
#include "host/json/PageJson.h"
#include "host/objects/archive/DocumentArchive.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/objects/document/SimpleListHelper.h"
#include "hostapi/textlayout/Units.h"
#include "tessil/SettingsStore.h"
#include "tests/support/StandInListModel.h"
#include "tests/support/WrittenText.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

#include <string>

namespace Lumora {
namespace {

using testing::ElementsAre;
using TextLayout::ISimpleList;
using Typeset::CPageBuilder;

// The lists that the document operation finds and writes into the host document, with a few plain trees standing
// for the trained model of list trees.
class Lists : public CDocumentLibraryTest {
protected:
    std::span<const Tsl::CPtr<ISimpleList>> WrittenLists() const
    {
        return document->GetStructure().GetLists().GetLists();
    }

    // Each list as its numbering and the labels of its items, with the sub-lists in brackets: "0: 1. 2.(4: a) b))".
    static std::string Describe(const ISimpleList& list)
    {
        std::string text = std::to_string(static_cast<int>(list.GetNumbering())) + ":";
        for (const auto& item : list.GetItems()) {
            text += " " + Tsl::ToUtf8(Host::CSimpleListHelper::RenderLabel(list, *item));
            if (const ISimpleList* subList = item->GetSubList()) {
                text += "(" + Describe(*subList) + ")";
            }
        }
        return text;
    }
    std::vector<std::string> ItemNames() const
    {
        std::vector<std::string> names;
        for (const auto& list : WrittenLists()) {
            for (const auto& item : list->GetItems()) {
                names.push_back(Tsl::ToUtf8(Tsl::CUnicodeString(item->GetName())));
            }
        }
        return names;
    }
    std::vector<std::string> DescribeLists() const
    {
        std::vector<std::string> lists;
        for (const auto& list : WrittenLists()) {
            lists.push_back(Describe(*list));
        }
        return lists;
    }

    TestSupport::CStandInListModel model;
};

// What the paragraph shows of a list item: its text up to the first tab, whether it has a tab stop and what its
// first characters are marked as.
struct CItemParagraph {
    std::string label;
    bool hasBookmark = false;
    bool hasTabStop = false;
    bool isLabelMarked = false;

    friend bool operator==(const CItemParagraph&, const CItemParagraph&) = default;
    friend void PrintTo(const CItemParagraph& item, std::ostream* stream)
    {
        *stream << item.label << (item.hasBookmark ? " bookmark" : "") << (item.hasTabStop ? " stop" : "")
                << (item.isLabelMarked ? " marked" : "");
    }
};

std::vector<CItemParagraph> ItemParagraphs(const TextLayout::IText& text)
{
    std::vector<CItemParagraph> items;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        const std::u16string_view chars = paragraph.GetChars();
        const std::size_t tab = chars.find(u'\t');
        if (tab == std::u16string_view::npos) {
            continue;
        }
        const bool hasBookmark = paragraph.FindBookmarkAt(0, TextLayout::ISimpleListHelper::ItemNamePrefix) != nullptr;
        const TextLayout::CTextMark mark = paragraph.GetTextMark(0);
        items.push_back(
            {Tsl::ToUtf8(Tsl::CUnicodeString(chars.substr(0, tab))), hasBookmark, !paragraph.GetTabStops().empty(),
             mark.kind == TextLayout::TextMarkKind::ListLabel && mark.range.length == static_cast<int>(tab)});
    }
    return items;
}

TEST_F(Lists, ANumberedListWithLettersBelowAnItemIsOneListWithASubList)
{
    ProcessDocument({CPageBuilder()
                         .Text({300, 300}, {"The fruit of the year came in three kinds,",
                                            "from three sides of the valley:", "1. Apples from the north.",
                                            "2. Pears from the south,", "    a) the early ones,",
                                            "    b) and the late ones.", "3. Plums from the east."})
                         .Build()});
    EXPECT_THAT(DescribeLists(), ElementsAre("0: 1. 2.(4: a) b)) 3."));
    EXPECT_THAT(ItemParagraphs(TextOf(Page(0))),
                ElementsAre(CItemParagraph{"1.", true, true, true}, CItemParagraph{"2.", true, true, true},
                            CItemParagraph{"a)", true, true, true}, CItemParagraph{"b)", true, true, true},
                            CItemParagraph{"3.", true, true, true}));
    // The runner gives each item paragraph its level and its label.
    std::vector<std::string> levelsAndLabels;
    const Host::CListItemIndex itemIndex(document->GetStructure().GetLists());
    const auto json = Host::PageToJson(Page(0), 0, &itemIndex);
    for (const auto& element : json["elements"]) {
        for (const auto& paragraph : element["paragraphs"]) {
            if (paragraph.contains("list")) {
                levelsAndLabels.push_back(std::to_string(paragraph["list"]["level"].get<int>()) + " " +
                                          paragraph["list"]["label"].get<std::string>());
            }
        }
    }
    EXPECT_THAT(levelsAndLabels, ElementsAre("1 1.", "1 2.", "2 a)", "2 b)", "1 3."));
    const auto& items = WrittenLists()[0]->GetItems();
    EXPECT_TRUE(items[0]->IsInMainFlow());
    EXPECT_NE(items[0]->GetFinderData(), nullptr);
    EXPECT_NE(items[0]->GetName(), items[1]->GetName());
}

TEST_F(Lists, AListGoesOnOverAPageThatALaterCallAdds)
{
    ProcessDocument({CPageBuilder()
                         .Text({300, 300}, {"The harbour keeps four records:", "1. the ships that come in,",
                                            "2. the ships that leave,"})
                         .Build()});
    ASSERT_THAT(DescribeLists(), ElementsAre("0: 1. 2."));

    ProcessDocument(
        {CPageBuilder().Text({300, 300}, {"3. the cargo of each, and", "4. the names of the crews."}).Build()});
    EXPECT_THAT(DescribeLists(), ElementsAre("0: 1. 2. 3. 4."));
    EXPECT_EQ(WrittenLists()[0]->GetItems()[2]->GetPage(), document->GetPageIds()[1]);
}

// A saved document keeps its lists: the loaded one reads them back at once, and a later call goes on with them.
TEST_F(Lists, ASavedAndLoadedDocumentKeepsItsListsAndGoesOnWithThem)
{
    ProcessDocument({CPageBuilder()
                         .Text({300, 300}, {"The harbour keeps four records:", "1. the ships that come in,",
                                            "2. the ships that leave,"})
                         .Build()});
    ASSERT_THAT(DescribeLists(), ElementsAre("0: 1. 2."));
    const std::vector<std::string> itemNames = ItemNames();

    const Tsl::CMemoryFile saved = Host::StoreDocument(*document);
    // The lists come early, after the document's styles, groups and formats, and before the pages: each of the first
    // cuts falls in them or before them, and the later ones in the pages. Every one is refused as a bad archive.
    constexpr int CutsOneByteApart = 4000;
    for (int length = 0; length < saved.bytes.Size(); length += length < CutsOneByteApart ? 1 : 1 + length / 8) {
        Tsl::CMemoryFile damaged = saved;
        damaged.bytes.SetSize(length);
        try {
            Host::LoadDocument(damaged, Tsl::MakeObject<Host::CPageStoreInMemory>());
            ADD_FAILURE() << "a document cut after " << length << " bytes loaded";
        } catch (const Tsl::CCheckException& error) {
            EXPECT_TRUE(error.Is(Tsl::ERR_BAD_ARCHIVE)) << error.what();
        }
    }

    document = Host::LoadDocument(saved, Tsl::MakeObject<Host::CPageStoreInMemory>());
    ASSERT_THAT(DescribeLists(), ElementsAre("0: 1. 2."));
    EXPECT_EQ(ItemNames(), itemNames);
    const auto& items = WrittenLists()[0]->GetItems();
    EXPECT_EQ(items[1]->GetPage(), document->GetPageIds()[0]);
    EXPECT_TRUE(items[1]->IsInMainFlow());
    ASSERT_NE(items[1]->GetFinderData(), nullptr);

    ProcessDocument(
        {CPageBuilder().Text({300, 300}, {"3. the cargo of each, and", "4. the names of the crews."}).Build()});
    EXPECT_THAT(DescribeLists(), ElementsAre("0: 1. 2. 3. 4."));
}

// The first tab of the paragraph, or -1.
int TabPosition(const TextLayout::IParagraph& paragraph)
{
    const std::size_t tab = paragraph.GetChars().find(u'\t');
    return tab == std::u16string_view::npos ? -1 : static_cast<int>(tab);
}

// In a proportional face "8." and "9." end before the text of "8." begins, and "10." ends beyond it.
Tsl::CPtr<Host::CPage> LongerMarkers()
{
    return CPageBuilder()
        .Text({300, 300}, {"8. Apples from the north,", "9. Pears from the south,", "10. Plums."},
              {.family = "Times New Roman"})
        .Build();
}

Tsl::CPtr<Host::CPage> LongerMarkersRightToLeft()
{
    return CPageBuilder()
        .Text({300, 300}, {"8. תפוחים מן הצפון,", "9. אגסים מן הדרום,", "10. שזיפים."},
              {.family = "Times New Roman", .language = "he"})
        .Build();
}

// The first item fixes the stop where its text begins; "10." ends beyond it and gets a stop of its own. Both are
// measured from the start side of the paragraph, whichever side that is.
void ExpectSharedStopThenOwnStop(const TextLayout::IText& text, bool isRightToLeft)
{
    ASSERT_EQ(text.GetParagraphCount(), 3);
    std::vector<int> stops;
    for (int index = 0; index < 3; ++index) {
        const TextLayout::IParagraph& item = text.GetParagraph(index);
        EXPECT_EQ(item.GetParams().isRightToLeft, isRightToLeft);
        EXPECT_EQ(TabPosition(item), index == 2 ? 3 : 2);
        ASSERT_EQ(item.GetTabStops().size(), 1U);
        stops.push_back(item.GetTabStops()[0].position);
    }
    EXPECT_EQ(stops[1], stops[0]);
    EXPECT_GT(stops[2], stops[0]);
}

TEST_F(Lists, ItemsShareATabStopWhereTheirMarkersEndBeforeIt)
{
    ProcessDocument({LongerMarkers()});
    ASSERT_THAT(DescribeLists(), ElementsAre("0: 8. 9. 10."));
    ExpectSharedStopThenOwnStop(TextOf(Page(0)), false);
}

// Were the rule turned round for this direction, "10." would take the shared stop, which lies inside its marker.
TEST_F(Lists, RightToLeftItemsShareATabStopByTheSameRule)
{
    ProcessDocument({LongerMarkersRightToLeft()});
    ASSERT_THAT(DescribeLists(), ElementsAre("0: 8. 9. 10."));
    ExpectSharedStopThenOwnStop(TextOf(Page(0)), true);
}

// Without the places of the letters around the space, the tab gets the space's own place, measured as a stop would
// be, and no stop is made up.
TEST_F(Lists, ATabWhoseStopCannotBeComputedStandsWhereTheSpaceStood)
{
    Tsl::CPtr<Host::CPage> page = Analyse(LongerMarkers());
    TextLayout::IText& analysed = TextOf(*page);
    for (int index = 0; index < analysed.GetParagraphCount(); ++index) {
        TextLayout::IParagraph& item = analysed.GetParagraph(index);
        const int space = static_cast<int>(item.GetChars().find(u' '));
        item.SetRecognizedIndex(space - 1, TextLayout::NoRecognizedIndex);
        item.SetRecognizedIndex(space + 1, TextLayout::NoRecognizedIndex);
    }
    document->GetStructure().UnloadPage(document->AddPage(page));
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());

    ASSERT_THAT(DescribeLists(), ElementsAre("0: 8. 9. 10."));
    const TextLayout::IText& text = TextOf(Page(0));
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& item = text.GetParagraph(index);
        const int tab = TabPosition(item);
        ASSERT_GT(tab, 0);
        const int fromStart = item.GetRecognizedParams(tab)->rect.left - item.GetRecognizedParams(0)->rect.left;
        EXPECT_EQ(item.GetTabOffset(tab), TextLayout::PixelsToUnits(fromStart, page->GetResolution()));
        EXPECT_THAT(item.GetTabStops(), ElementsAre());
    }
}

TEST_F(Lists, TheOlderInterfaceNumbersDeeperLevelsInTheParentsFormatAndOtherSubListsInTheirOwn)
{
    ProcessDocument(
        {CPageBuilder()
             .Text({300, 300}, {"The steps of the day are these:", "3. We leave the house.", "4. We walk to the bay,",
                                "    4.1 along the shore,", "    4.2 past the mill,", "5. We take the boat,",
                                "    a) if the sea is calm,", "    b) and the wind is fair."})
             .Build()});
    ASSERT_THAT(DescribeLists(), ElementsAre("0: 3. 4.(0: 4.1 4.2) 5.(4: a) b))"));
    const TextLayout::IText& text = TextOf(Page(0));
    std::vector<const TextLayout::CListMembership*> items;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        if (text.GetParagraph(index).GetListMembership().IsListItem()) {
            items.push_back(&text.GetParagraph(index).GetListMembership());
        }
    }
    ASSERT_EQ(items.size(), 7U);
    const TextLayout::IListInstance* outer = items[0]->instance.Get();
    const auto levels = outer->GetFormat()->GetLevels();
    ASSERT_EQ(levels.size(), 2U);
    EXPECT_EQ(levels[0].startValue, 3);
    EXPECT_EQ(levels[0].levelText.View(), u"%0.");
    EXPECT_EQ(levels[1].levelText.View(), u"%0.%1");
    // "4.1" and "4.2" go on in the format of their parent, one level deeper.
    EXPECT_EQ(items[3]->instance.Get(), outer);
    EXPECT_EQ(items[3]->level, 1);
    EXPECT_THAT(items[3]->numbers, ElementsAre(4, 2));
    // The letters have a format of their own.
    const TextLayout::IListInstance* letters = items[5]->instance.Get();
    EXPECT_NE(letters, outer);
    EXPECT_EQ(items[5]->level, 0);
    EXPECT_EQ(letters->GetFormat()->GetLevels()[0].levelText.View(), u"%0)");
}

// Each batch of the document operation analyses one page; the lists of the others are read back from the host.
class ListsInBatches : public Lists {
protected:
    // The limit is read once and then kept, until the settings are reset.
    ListsInBatches()
    {
        Tsl::ResetSettings();
        Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", u"1");
    }
    ~ListsInBatches() override { Tsl::ResetSettings(); }

    static Tsl::CPtr<Host::CPage> Prose(const char* line)
    {
        return CPageBuilder().Text({300, 300}, {line, "and so the day went on."}).Build();
    }
};

TEST_F(ListsInBatches, BulletsInATableCellStayAListOfTheirOwnInLaterBatches)
{
    ProcessDocument({CPageBuilder()
                         .Text({300, 300}, {"The crew brings on board what the table tells:"})
                         .Table({300, 500}, {900, 900},
                                {{"Deck", "- ropes for the sails\n- tar for the hull\n- paint for the rails"},
                                 {"Galley", "Food for a week"}})
                         .Build(),
                     Prose("The ship left at noon"), Prose("The wind turned at dusk")});
    ASSERT_THAT(DescribeLists(), ElementsAre("23: - - -"));
    const ISimpleList& list = *WrittenLists()[0];
    EXPECT_EQ(list.GetBullet(), u'-');
    for (const auto& item : list.GetItems()) {
        EXPECT_FALSE(item->IsInMainFlow());
        EXPECT_EQ(item->GetPage(), document->GetPageIds()[0]);
    }
}

// The lists of a page are kept last to first; read back in that order, the second list would be torn from the items
// that continue it on the next page.
TEST_F(ListsInBatches, AListGoesOnInTheNextBatchAfterAnotherListOfItsPage)
{
    ProcessDocument({CPageBuilder()
                         .Text({300, 300}, {"Before we leave the house we do two things:", "1. we pack the bags,",
                                            "2. we lock the door.", "Then on the road we do four more:",
                                            "1. we drive west,", "2. we rest at noon,"})
                         .Build(),
                     CPageBuilder().Text({300, 300}, {"3. we reach the coast,", "4. we unpack the car."}).Build()});
    ASSERT_THAT(DescribeLists(), ElementsAre("0: 1. 2. 3. 4.", "0: 1. 2."));
    // The long list begins with the items under the second heading line.
    const TextLayout::IText& first = TextOf(Page(0));
    const std::u16string_view name = WrittenLists()[0]->GetItems()[0]->GetName();
    int paragraphOfName = -1;
    for (int index = 0; index < first.GetParagraphCount(); ++index) {
        if (const TextLayout::CBookmark* bookmark = first.GetParagraph(index).FindBookmarkAt(0, name)) {
            paragraphOfName = bookmark->name.View() == name ? index : paragraphOfName;
        }
    }
    ASSERT_GE(paragraphOfName, 0);
    EXPECT_TRUE(first.GetParagraph(paragraphOfName).GetChars().starts_with(u"1.\twe drive"));
}

// The first item of a list stands alone at the end of its batch. It is kept, so that the items of the next page,
// which the next batch finds, go on from it.
TEST_F(ListsInBatches, AnItemAloneAtTheEndOfABatchBeginsTheListOfTheNextPage)
{
    ProcessDocument(
        {CPageBuilder().Text({300, 300}, {"The steps of the day are these:", "1. We take the boat."}).Build(),
         CPageBuilder().Text({300, 300}, {"2. We reach the island.", "3. We come home."}).Build()});
    EXPECT_THAT(DescribeLists(), ElementsAre("0: 1. 2. 3."));
    EXPECT_THAT(ItemParagraphs(TextOf(Page(0))), ElementsAre(CItemParagraph{"1.", true, true, true}));
    EXPECT_THAT(ItemParagraphs(TextOf(Page(1))),
                ElementsAre(CItemParagraph{"2.", true, true, true}, CItemParagraph{"3.", true, true, true}));
}

// When nothing goes on from it, the item kept at the end of the batch stays a list of its own: its paragraph was
// written as an item, and the next batch cannot take that back.
TEST_F(ListsInBatches, AnItemKeptAtTheEndOfABatchStaysAListWhenNothingGoesOnFromIt)
{
    ProcessDocument(
        {CPageBuilder().Text({300, 300}, {"The steps of the day are these:", "1. We take the boat."}).Build(),
         Prose("We reached the island at noon")});
    ASSERT_THAT(DescribeLists(), ElementsAre("0: 1."));
    ASSERT_THAT(ItemParagraphs(TextOf(Page(0))), ElementsAre(CItemParagraph{"1.", true, true, true}));
    const std::u16string_view name = WrittenLists()[0]->GetItems()[0]->GetName();
    const TextLayout::CBookmark* bookmark = TextOf(Page(0)).GetParagraph(1).FindBookmarkAt(0, name);
    ASSERT_NE(bookmark, nullptr);
    EXPECT_EQ(bookmark->name.View(), name);
}

} // namespace
} // namespace Lumora
