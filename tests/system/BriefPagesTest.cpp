/*
 * Checks that processing a whole document leaves the texts of its pages unchanged. Each test
 * analyses its pages, takes a fingerprint of their texts, unloads them, runs the library over the
 * document, then loads the pages again and compares. The fingerprints are taken before the first
 * unloading and are kept by block id, so a lost, added or altered text makes the maps differ.
 */
#include "host/objects/blocks/PictureBlocks.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/SettingsStore.h"
#include "tests/support/DrawnDocument.h"
#include "tests/system/LibraryTest.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace Lumora {
namespace {

// Each character of a text with the index of its recognised character and the bookmarks on it.
std::u16string Fingerprint(const TextLayout::IText& text)
{
    std::u16string print;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            print += paragraph.GetChars()[position];
            // The index is raised by one, so that an index of -1 would be written as 0. It
            // directly follows its character, so a character that keeps its place but loses its
            // link changes the print.
            print += static_cast<char16_t>(paragraph.GetRecognizedIndex(position) + 1);
            if (const TextLayout::CBookmark* bookmark = paragraph.FindBookmarkAt(position, u"")) {
                print += bookmark->name.View();
            }
        }
    }
    return print;
}

std::map<DocumentProcessing::CBlockId, std::u16string> TextsOf(const Host::CPage& page)
{
    std::map<DocumentProcessing::CBlockId, std::u16string> texts;
    // The lambda calls itself and therefore needs a named std::function. It goes into the children
    // of every block, whether or not the block has a text itself, which is how the cells of a
    // table are reached.
    const std::function<void(DocumentProcessing::BlockList)> visit = [&](DocumentProcessing::BlockList blocks) {
        for (const auto& block : blocks) {
            if (const TextLayout::IText* text = page.GetElementStore().FindText(block->GetId())) {
                texts[block->GetId()] = Fingerprint(*text);
            }
            visit(block->GetChildren());
        }
    };
    visit(page.GetLayout().GetRoot().GetChildren());
    return texts;
}

// The settings belong to the whole process, so they are reset on both sides of a test, and the
// page limit set in one does not reach the next.
class BriefPagesThroughTheLibrary : public CLibraryTest {
protected:
    BriefPagesThroughTheLibrary() { Tsl::ResetSettings(); }
    ~BriefPagesThroughTheLibrary() override { Tsl::ResetSettings(); }
};

// The brief pages read the texts of a page, are detached while the page is put away, and are attached again when it
// comes back for the write-out: the texts keep every character with its link and bookmarks.
TEST_F(BriefPagesThroughTheLibrary, LeaveTheTextsOfAPageAsTheyWere)
{
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"LoadedPagesCountLimit", u"1");
    auto page = Analyse(Typeset::CPageBuilder()
                            .Text({300, 300}, {"   The harbour master keeps a", "record of every vessel."})
                            .Table({300, 600}, {600, 600}, {{"Tide", "High"}, {"Wind", "West"}})
                            .Rule({300, 1000}, {1500, 1000})
                            .Picture({300, 1200, 1200, 1800})
                            .Text({300, 2000}, {"Readings\t7"}, {.tabs = {{1200, Typeset::TabAlignment::End, '.'}}})
                            .Build());
    const auto tint = Tsl::MakeObject<Host::CFilledPictureBlock>(Tsl::CRect(280, 1980, 1300, 2100));
    tint->SetBackgroundColor(Image::CColor(220, 220, 255));
    // The tinted block is added after the analysis, behind the last text, so that the page also
    // holds a block that the analysis has not seen.
    page->Add(tint);
    const auto before = TextsOf(*page);
    // One text above, four table cells and one text below make six; the rule, the picture and the
    // tint have none.
    ASSERT_EQ(before.size(), 6U);

    const auto document = Tsl::MakeObject<Host::CDocument>(Tsl::MakeObject<Host::CPageStoreInMemory>());
    Host::CDocumentPage& hostPage = document->AddPage(page);
    document->GetStructure().UnloadPage(hostPage);
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());

    // The page must be unloaded at this point, so that the comparison reads what comes back from
    // the store and not an object that stayed in memory.
    ASSERT_FALSE(hostPage.IsLoaded());
    document->GetStructure().LoadPage(hostPage);
    EXPECT_EQ(TextsOf(dynamic_cast<const Host::CPage&>(*hostPage.GetPage())), before);
}

// Pages go away and come back one at a time, so that every batch builds the brief pages of the pages it does not hold
// from what was stored with them: each page comes back with its texts.
TEST_F(BriefPagesThroughTheLibrary, LeaveTheTextsOfEveryPageOfADocumentAsTheyWere)
{
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"LoadedPagesCountLimit", u"1");
    const CDrawnDocument drawn =
        DocumentFromText({{"B|   The harbour master keeps a record of", "B|every vessel that comes in and of every",
                           "B|one that leaves the port again.", "", "B|   Readings are taken twice a day."},
                          {"B|   The tide tables are printed each", "B|spring and sent to every captain.", "",
                           "B|   A copy hangs in the office."},
                          {"B|   Pilots board at the outer buoy.", "", "B|   The fee is paid on arrival."}});
    const auto document = Tsl::MakeObject<Host::CDocument>(Tsl::MakeObject<Host::CPageStoreInMemory>());
    std::vector<Host::CDocumentPage*> hostPages;
    std::vector<std::map<DocumentProcessing::CBlockId, std::u16string>> before;
    for (const Tsl::CPtr<Host::CPage>& page : drawn.pages) {
        // The analysis works on the page in place, so its result can be read from the same
        // pointer.
        Analyse(page);
        before.push_back(TextsOf(*page));
        // Without this check, two empty maps would compare equal and the test would pass without
        // having compared a text.
        ASSERT_FALSE(before.back().empty());
        hostPages.push_back(&document->AddPage(page));
        document->GetStructure().UnloadPage(*hostPages.back());
    }
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());

    for (std::size_t index = 0; index < hostPages.size(); ++index) {
        ASSERT_FALSE(hostPages[index]->IsLoaded()) << index;
        document->GetStructure().LoadPage(*hostPages[index]);
        EXPECT_EQ(TextsOf(dynamic_cast<const Host::CPage&>(*hostPages[index]->GetPage())), before[index]) << index;
    }
}

} // namespace
} // namespace Lumora
