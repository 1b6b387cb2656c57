#include "host/objects/archive/PageArchive.h"

#include "host/objects/text/CharParams.h"
#include "host/objects/text/Hyperlink.h"
#include "hostapi/blocks/TextBlock.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"
#include "tessil/Archive.h"
#include "tessil/MemoryFile.h"
#include "tests/support/Errors.h"
#include "tests/support/PageDescription.h"
#include "tests/support/PageEdits.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>

namespace Host {
namespace {

using namespace DocumentProcessing;
using namespace TextLayout;
using TestSupport::DescribePage;
using TestSupport::FirstDifference;

constexpr int EditCount = 3000;
constexpr int EditsBetweenReloads = 25;

// A page with a block of every kind, and an element for each.
Tsl::CPtr<CPage> MakePage()
{
    const auto page = Typeset::CPageBuilder()
                          .Text({300, 300}, {"The first line of text,", "the second line", "and a third."})
                          .Table({300, 700}, {600, 600}, {{"One", "Two"}, {"Three\nlines", "<"}})
                          .Rule({300, 1200}, {1500, 1200})
                          .Picture({300, 1300, 900, 1800})
                          .Barcode({1000, 1300, 1600, 1500}, "4006381333931")
                          .Build();
    IElementStore& store = page->GetElementStore();
    const auto blocks = page->ListBlocks();
    for (const IBlock* block : blocks) {
        if (block->GetType() == BlockType::RasterPicture) {
            store.CreatePicture(block->GetId()).SetRegion(block->GetRegion());
        } else if (block->GetType() == BlockType::Barcode) {
            store.CreateBarcode(block->GetId());
        } else if (block->GetType() == BlockType::Table) {
            ITextTable& table = store.CreateTable(block->GetId());
            const std::array<int, 2> widths{1440, 1440};
            table.SetGrid(widths, widths);
            table.AddCell({0, 0, 1, 1}).SetElement(store.FindElement(block->GetChildren()[0]->GetId()));
            table.AddCell({0, 1, 2, 2}).SetVerticalAlignment(VerticalAlignment::Bottom);
            table.SetHorizontalBorder(1, 0,
                                      {TableBorderKind::Visible, 20, Image::BlackColor, TableBorderPattern::Solid});
        }
    }
    return page;
}

// Each text gets its recognised characters as paragraphs, with a line break wherever the recognised text has one.
void WriteTexts(CPage& page)
{
    CCharParams params;
    for (const IBlock* block : page.ListBlocks()) {
        IText* text = page.GetElementStore().FindText(block->GetId());
        if (text == nullptr) {
            continue;
        }
        const IRecognizedText& recognized = text->GetRecognizedText();
        for (int i = 0; i < 12; ++i) {
            CRecognizedCharParams charParams;
            charParams.rect = {i * 30, 0, i * 30 + 25, 40};
            charParams.fontSize = 240 + i;
            auto& editable = const_cast<IRecognizedText&>(recognized);
            if (i % 5 == 4) {
                editable.AppendLineBreak(charParams);
            } else {
                editable.AppendChar(u'a' + i, charParams);
            }
        }
        IParagraph& paragraph = text->GetParagraph(0);
        for (int i = 0; i < recognized.GetLength(); ++i) {
            const char16_t code = recognized.GetChar(i) == u'\n' ? LineSeparatorChar : recognized.GetChar(i);
            paragraph.InsertChar(i, code, params);
            paragraph.SetRecognizedIndex(i, i);
        }
    }
}

class PageArchive : public testing::Test {
protected:
    PageArchive() { WriteTexts(*page); }

    static Tsl::CPtr<CPage> Reload(const CPage& page) { return LoadPage(StorePage(page)); }

    const Tsl::CPtr<CPage> page = MakePage();
};

TEST_F(PageArchive, GivesBackEveryObjectWithItsIdentityAndStoresItTheSameAgain)
{
    IText& text = *page->GetElementStore().FindText(page->ListBlocks()[0]->GetId());
    IParagraph& paragraph = text.GetParagraph(0);
    paragraph.SetTextMark({2, 3}, TextMarkKind::FootnoteAnchor, u"{1}");
    paragraph.AddBookmark(u"ListProbabilityBookmark40", {0, 1});
    paragraph.InsertObject(4, CEntryFieldObject{EntryFieldStyle::Dotted, 1440, 20}, CCharParams());
    paragraph.InsertTab(1, 700, CCharParams());
    paragraph.AddTabStop({TabAlignment::End, TabLeader::Dots, 900});
    paragraph.SetStyle(&page->GetElementStore().GetStyles()->GetDefaultStyle());
    page->GetStructure().AddSection({0, 0, 7200, 7200}).GetColumnStream().AddElement(text);

    const Tsl::CMemoryFile stored = StorePage(*page);
    const Tsl::CPtr<CPage> loaded = LoadPage(stored);
    EXPECT_EQ(FirstDifference(DescribePage(*page), DescribePage(*loaded)), "");
    EXPECT_EQ(StorePage(*loaded).bytes, stored.bytes);
    EXPECT_EQ(loaded->GetElementStore().FindText(page->ListBlocks()[0]->GetId())->GetParagraph(0).GetStyle(),
              &loaded->GetElementStore().GetStyles()->GetDefaultStyle());
}

TEST_F(PageArchive, KeepsSharedObjectsSharedAndTheCutPiecesOfABookmarkTogether)
{
    IText& text = *page->GetElementStore().FindText(page->ListBlocks()[0]->GetId());
    const auto link = Tsl::MakeObject<CHyperlink>();
    link->SetAddress(u"www.example.com");
    text.GetParagraph(0).SetHyperlink({0, 2}, link.Get());
    text.GetParagraph(0).SetHyperlink({6, 2}, link.Get());
    text.GetParagraph(0).AddBookmark(u"Heading:1", {2, 6});
    text.GetParagraph(0).SplitAfterLines(1);

    const Tsl::CPtr<CPage> loaded = Reload(*page);
    IText& loadedText = *loaded->GetElementStore().FindText(page->ListBlocks()[0]->GetId());
    ASSERT_EQ(loadedText.GetParagraphCount(), 2);
    EXPECT_EQ(loadedText.GetParagraph(0).GetHyperlink(0), loadedText.GetParagraph(0).GetHyperlink(1));
    ASSERT_TRUE(loadedText.GetParagraph(0).JoinWithNext());
    ASSERT_EQ(loadedText.GetParagraph(0).GetBookmarkCount(), 1);
    EXPECT_EQ(loadedText.GetParagraph(0).GetBookmark(0).range, (CTextRange{2, 6}));
}

// The same edits go to a page that stays in memory and to one that is stored and loaded now and then.
TEST_F(PageArchive, PagesThatAreStoredAndLoadedBetweenEditsStayAlikeFieldByField)
{
    Tsl::CPtr<CPage> kept = Reload(*page);
    Tsl::CPtr<CPage> reloaded = Reload(*page);
    Typeset::CRandom keptRandom(7);
    Typeset::CRandom reloadedRandom(7);
    std::string lastEdits;
    for (int edit = 1; edit <= EditCount; ++edit) {
        lastEdits += TestSupport::EditAtRandom(*kept, keptRandom) + ", ";
        TestSupport::EditAtRandom(*reloaded, reloadedRandom);
        if (edit % EditsBetweenReloads == 0) {
            reloaded = Reload(*reloaded);
            ASSERT_EQ(FirstDifference(DescribePage(*kept), DescribePage(*reloaded)), "")
                << "after edit " << edit << ": " << lastEdits;
            lastEdits.clear();
        }
    }
}

// A page stored before sections kept their uniform-columns flag, as the objects fuzzer keeps it after the byte that
// names its kind. Its sections take false, which the output gave every section kept from an earlier batch; stored
// again, it takes the current version and keeps all it holds.
TEST_F(PageArchive, LoadsAPageOfTheFirstVersionWhoseSectionsHaveNoUniformColumns)
{
    Tsl::CMemoryFile old = Tsl::ReadFile(u"fuzz/seeds/objects/page-first-version");
    ASSERT_GT(old.bytes.Size(), 2);
    old.bytes.DeleteAt(0);
    ASSERT_EQ(old.bytes[0], 0);
    const Tsl::CPtr<CPage> loaded = LoadPage(old);
    const auto sections = loaded->GetStructure().GetSections();
    ASSERT_FALSE(sections.empty());
    for (const Tsl::CPtr<IPageSection>& section : sections) {
        EXPECT_FALSE(section->GetProperties().hasUniformColumns);
    }
    const Tsl::CMemoryFile again = StorePage(*loaded);
    EXPECT_NE(again.bytes[0], 0);
    EXPECT_EQ(DescribePage(*LoadPage(again)), DescribePage(*loaded));
}

// Pages that an earlier build stored, as the objects fuzzer keeps them after the byte that names their kind: their
// characters hold every field of the page archive, and storing them again gives their very bytes.
TEST_F(PageArchive, StoresTheBytesOfAPageThatAnEarlierBuildStored)
{
    for (const char16_t* name : {u"fuzz/seeds/objects/page", u"fuzz/seeds/objects/page-with-sections"}) {
        Tsl::CMemoryFile earlier = Tsl::ReadFile(name);
        earlier.bytes.DeleteAt(0);
        EXPECT_EQ(StorePage(*LoadPage(earlier)).bytes, earlier.bytes) << Tsl::ToUtf8(name);
    }
}

TEST_F(PageArchive, RefusesADamagedFileWithoutAnyOtherError)
{
    // A section too, whose flags are bytes that only 0 and 1 may fill.
    page->GetStructure().AddSection({0, 0, 7200, 7200}).SetProperties({.hasUniformColumns = true});
    const Tsl::CMemoryFile stored = StorePage(*page);
    Typeset::CRandom random(3);
    for (int attempt = 0; attempt < 2000; ++attempt) {
        Tsl::CMemoryFile damaged = stored;
        if (attempt % 2 == 0) {
            damaged.bytes.SetSize(random.Between(0, stored.bytes.Size() - 1));
        } else {
            for (int change = random.Between(1, 3); change > 0; --change) {
                damaged.bytes[random.Between(0, stored.bytes.Size() - 1)] = static_cast<std::uint8_t>(random.Next());
            }
        }
        try {
            const Tsl::CPtr<CPage> loaded = LoadPage(damaged);
            const Tsl::CMemoryFile again = StorePage(*loaded);
            EXPECT_EQ(StorePage(*LoadPage(again)).bytes, again.bytes);
        } catch (const Tsl::CCheckException& error) {
            EXPECT_TRUE(error.Is(Tsl::ERR_BAD_ARCHIVE) || error.Is(Tsl::ERR_BAD_ARCHIVE_VERSION)) << error.what();
        }
    }
}

// A page of negative size or resolution would load, but a document that held it could not be stored: what the
// document keeps of an unloaded page refuses such values.
TEST_F(PageArchive, RefusesANegativeSizeOrResolution)
{
    const Tsl::CMemoryFile stored = StorePage(*page);
    // After the version byte: the width, the height and the resolution.
    for (const int offset : {1, 5, 9}) {
        Tsl::CMemoryFile damaged = stored;
        const int negative = -1;
        std::memcpy(&damaged.bytes[offset], &negative, sizeof(negative));
        EXPECT_THAT([&] { LoadPage(damaged); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE)) << offset;
    }
}

// A letter's stroke that is thinner than nothing, as a damaged saved document gave it: the font styles compare two
// strokes as shares of their sum.
TEST_F(PageArchive, RefusesACharacterOfANegativeStroke)
{
    for (const IBlock* block : page->ListBlocks()) {
        if (IText* text = page->GetElementStore().FindText(block->GetId()); text != nullptr) {
            auto& recognized = const_cast<IRecognizedText&>(text->GetRecognizedText());
            CRecognizedCharParams params = recognized.GetParams(1);
            params.font.stemThickness = -1;
            recognized.SetParams(1, params);
            break;
        }
    }
    EXPECT_THAT([&] { Reload(*page); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE));
}

// The same of a recognised letter's stroke levels or its exact stroke, which become a character's stroke when the
// page is written, and of a level's ink.
TEST_F(PageArchive, RefusesARecognisedLetterOfANegativeStrokeOrInk)
{
    const std::function<void(CStrokeMeasures&)> damages[] = {
        [](CStrokeMeasures& strokes) { strokes.levels[0].stemThickness = -1; },
        [](CStrokeMeasures& strokes) { strokes.levels[2].inkArea = -1; },
        [](CStrokeMeasures& strokes) { strokes.exactStemThickness = -1; },
    };
    for (const auto& damage : damages) {
        const Tsl::CPtr<CPage> damaged = MakePage();
        for (const IBlock* block : damaged->ListBlocks()) {
            if (auto* text = dynamic_cast<ITextBlock*>(const_cast<IBlock*>(block)); text != nullptr) {
                CRecognizedLine& line = text->GetRecognitionResult().lines[0];
                const auto word = Tsl::MakeObject<CRecognizedWord>(*line.words[0]);
                damage(word->variants[0].chars[0].strokes);
                line.words[0] = word;
                break;
            }
        }
        EXPECT_THAT([&] { Reload(*damaged); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE));
    }
}

// A table that names itself in one of its cells, as the objects fuzzer wrote it: loaded, it would own itself.
TEST_F(PageArchive, RefusesATableThatHoldsItselfInACell)
{
    ITextTable* table = nullptr;
    for (const IBlock* block : page->ListBlocks()) {
        if (block->GetType() == BlockType::Table) {
            table = dynamic_cast<ITextTable*>(page->GetElementStore().FindElement(block->GetId()));
        }
    }
    ASSERT_NE(table, nullptr);
    ITextTableCell& cell = *table->GetCells()[1];
    cell.SetElement(table);
    const Tsl::CMemoryFile stored = StorePage(*page);
    cell.SetElement(nullptr);
    EXPECT_THAT([&] { LoadPage(stored); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE));
}

} // namespace
} // namespace Host
