#include "hostapi/textlayout/PageStructure.h"
#include "host/objects/blocks/TextBlock.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/textlayout/TextTable.h"
#include "tessil/SettingsStore.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

// The document operation without the logical structure: what it writes into the pages.
class PageStructureWithoutLogicalStructure : public CLibraryTest {
protected:
    PageStructureWithoutLogicalStructure() { params->SetFlag(QF_NeedDetectLogicalStructure, false); }

    // Analyses each page and then the document, whose pages it leaves unloaded.
    const TextLayout::IPageStructure& Written(std::vector<Tsl::CPtr<Host::CPage>> pages)
    {
        for (Tsl::CPtr<Host::CPage>& page : pages) {
            document->GetStructure().UnloadPage(document->AddPage(Analyse(std::move(page))));
        }
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        return document->GetPage(0).GetStructure();
    }

    const Tsl::CPtr<Host::CDocument> document = Tsl::MakeObject<Host::CDocument>();
};

TEST_F(PageStructureWithoutLogicalStructure, PutsAllBlocksInOneFrameOfOneSection)
{
    const TextLayout::IPageStructure& page = Written({Typeset::CPageBuilder()
                                                          .Text({300, 300}, {"The harbour master keeps a log."})
                                                          .Text({300, 600}, {"Readings are taken twice a day."})
                                                          .Text({1300, 600}, {"The last one at dusk."})
                                                          .Build()});
    ASSERT_EQ(page.GetSections().size(), 1U);
    const TextLayout::IPageSection& section = *page.GetSections()[0];
    EXPECT_TRUE(section.GetColumns().empty());
    ASSERT_EQ(section.GetFrameGroups().size(), 1U);
    EXPECT_EQ(section.GetFrameGroups()[0]->GetFrames().size(), 3U);
    EXPECT_EQ(section.GetFrameGroups()[0]->GetProperties().placement, TextLayout::FramePlacement::TopAndBottom);
    EXPECT_EQ(page.GetReadingOrder().size(), 3U);
    EXPECT_FALSE(page.IsRightToLeft());
}

TEST_F(PageStructureWithoutLogicalStructure, GivesAPageOfArtefactsNoFrame)
{
    Tsl::CPtr<Host::CPage> artefacts = Typeset::CPageBuilder().Text({300, 300}, {"Scanned by a copier"}).Build();
    for (DocumentProcessing::IBlock* block : artefacts->ListBlocks()) {
        auto& text = dynamic_cast<Host::CTextBlock&>(*block);
        DocumentProcessing::CTextBlockProperties properties = text.GetProperties();
        properties.role = DocumentProcessing::TextBlockRole::Artefact;
        text.SetProperties(properties);
    }
    const TextLayout::IPageStructure& page = Written({artefacts});
    ASSERT_EQ(page.GetSections().size(), 1U);
    EXPECT_TRUE(page.GetSections()[0]->GetFrameGroups().empty());
    ASSERT_EQ(page.GetContainers().size(), 1U);
    EXPECT_EQ(page.GetContainers()[0]->GetKind(), TextLayout::PageContainerKind::Artefacts);
}

TEST_F(PageStructureWithoutLogicalStructure, ReadsAHebrewPageAndItsTableFromTheRight)
{
    const TextLayout::IPageStructure& page =
        Written({Typeset::CPageBuilder()
                     .Text({300, 300}, {"שלום לכל יושבי העיר"})
                     .Table({300, 600}, {600, 600}, {{"שם", "מספר"}, {"דוד", "שלוש"}})
                     .Build()});
    EXPECT_TRUE(page.IsRightToLeft());
    int tableCount = 0;
    for (const Tsl::CPtr<TextLayout::IPageFrame>& frame : page.GetSections()[0]->GetFrameGroups()[0]->GetFrames()) {
        for (const Tsl::CPtr<TextLayout::IPageElement>& element : frame->GetStream().GetElements()) {
            if (const auto* table = dynamic_cast<const TextLayout::ITextTable*>(element.Get())) {
                ++tableCount;
                EXPECT_TRUE(table->IsRightToLeft());
            }
        }
    }
    EXPECT_EQ(tableCount, 1);
}

// The document operation with the logical structure, through the loaded library.
class PageStructureWithLogicalStructure : public CLibraryTest {
protected:
    PageStructureWithLogicalStructure() { Tsl::ResetSettings(); }
    ~PageStructureWithLogicalStructure() override { Tsl::ResetSettings(); }

    Tsl::CPtr<Host::CDocument> Processed(std::vector<Tsl::CPtr<Host::CPage>> pages)
    {
        const auto document = Tsl::MakeObject<Host::CDocument>();
        for (Tsl::CPtr<Host::CPage>& page : pages) {
            document->GetStructure().UnloadPage(document->AddPage(Analyse(std::move(page))));
        }
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        return document;
    }

    // The number of columns of each section of every page, after the document operation over the pages.
    std::vector<std::vector<int>> ColumnCounts(std::vector<Tsl::CPtr<Host::CPage>> pages)
    {
        const Tsl::CPtr<Host::CDocument> document = Processed(std::move(pages));
        std::vector<std::vector<int>> counts;
        for (int i = 0; i < document->GetPageCount(); ++i) {
            std::vector<int>& page = counts.emplace_back();
            for (const auto& section : document->GetPage(i).GetStructure().GetSections()) {
                page.push_back(static_cast<int>(section->GetColumns().size()));
            }
        }
        return counts;
    }

    // The left and right side of the first column of each page, in 1/7200 inch.
    std::vector<std::pair<int, int>> FirstColumns(std::vector<Tsl::CPtr<Host::CPage>> pages)
    {
        const Tsl::CPtr<Host::CDocument> document = Processed(std::move(pages));
        std::vector<std::pair<int, int>> columns;
        for (int i = 0; i < document->GetPageCount(); ++i) {
            const auto& sections = document->GetPage(i).GetStructure().GetSections();
            if (sections.empty() || sections[0]->GetColumns().empty()) {
                columns.emplace_back(-1, -1);
                continue;
            }
            const Tsl::CRect& column = sections[0]->GetColumns()[0];
            columns.emplace_back(column.left, column.right);
        }
        return columns;
    }

    // A title over two columns of text.
    static Tsl::CPtr<Host::CPage> TitleOverTwoColumns()
    {
        const Typeset::CTexts left = {"Alpha keeps the harbour", "log of every ship that", "comes in or goes out",
                                      "and of the tides."};
        const Typeset::CTexts right = {"Gamma reads the log each", "morning and writes the", "numbers into the book",
                                       "of the harbour."};
        return Typeset::CPageBuilder()
            .Text({300, 200}, {"Omega The harbour of the northern town and its ships"})
            .Text({300, 400}, left)
            .Text({1300, 400}, right)
            .Build();
    }
};

TEST_F(PageStructureWithLogicalStructure, GivesALastPageOfShortLinesTheColumnWidthOfThePageBefore)
{
    const Typeset::CTexts full = {"The harbour master keeps a record of every vessel that comes in",
                                  "or goes out, with its name, its flag, its cargo and the hour at",
                                  "which it passed the light at the end of the long northern pier,",
                                  "and he reads the tide tables twice a day to the waiting pilots."};
    const auto pages = [&] {
        return std::vector{Typeset::CPageBuilder().Text({300, 300}, full).Build(),
                           Typeset::CPageBuilder().Text({300, 300}, {"The end.", "Of the log."}).Build()};
    };
    const std::vector<std::pair<int, int>> inOneBatch = FirstColumns(pages());
    ASSERT_EQ(inOneBatch.size(), 2U);
    EXPECT_GT(inOneBatch[0].second - inOneBatch[0].first, 40000);
    EXPECT_EQ(inOneBatch[1], inOneBatch[0]);
    // A batch of the last page alone takes the width from what the first page stored.
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", u"1");
    EXPECT_EQ(FirstColumns(pages()), inOneBatch);
}

TEST_F(PageStructureWithLogicalStructure, PutsAWideTitleOverTwoColumnsInASectionOfItsOwn)
{
    EXPECT_EQ(ColumnCounts({TitleOverTwoColumns()}), (std::vector<std::vector<int>>{{1, 2}}));
}

// A story in a ruled box, set into the right column of a two-column page.
TEST_F(PageStructureWithLogicalStructure, MakesABoxedSideStoryOneFrameGroupAndKeepsTheColumns)
{
    const Typeset::CTexts left = {"Alpha keeps the harbour", "log of every ship that", "comes in or goes out",
                                  "and of the tides that",   "run along the northern", "pier in the spring and",
                                  "in the autumn, and of",   "the winds that blow."};
    const Typeset::CTexts right = {"Gamma reads the log each", "morning and writes the", "numbers into the book",
                                   "of the harbour."};
    const Tsl::CPtr<Host::CDocument> document =
        Processed({Typeset::CPageBuilder()
                       .Text({300, 300}, left)
                       .Text({1300, 300}, right)
                       .Rule({1280, 560}, {2000, 560})
                       .Rule({1280, 760}, {2000, 760})
                       .Rule({1280, 560}, {1280, 760})
                       .Rule({2000, 560}, {2000, 760})
                       .Text({1320, 600}, {"A tide table is", "kept by the gate."})
                       .Build()});
    const auto& sections = document->GetPage(0).GetStructure().GetSections();
    ASSERT_EQ(sections.size(), 1U);
    EXPECT_EQ(sections[0]->GetColumns().size(), 2U);
    ASSERT_EQ(sections[0]->GetFrameGroups().size(), 1U);
    const auto& frames = sections[0]->GetFrameGroups()[0]->GetFrames();
    ASSERT_EQ(frames.size(), 1U);
    EXPECT_EQ(frames[0]->GetStream().GetElements().size(), 1U);
}

TEST_F(PageStructureWithLogicalStructure, MakesOnlyFramesWithoutColumns)
{
    params->SetFlag(QF_DetectColumns, false);
    EXPECT_EQ(ColumnCounts({TitleOverTwoColumns()}), (std::vector<std::vector<int>>{{0}}));
}

TEST_F(PageStructureWithLogicalStructure, FindsTheSameSectionsInBatchesOfOnePage)
{
    const std::vector<std::vector<int>> inOneBatch =
        ColumnCounts({TitleOverTwoColumns(), TitleOverTwoColumns(), TitleOverTwoColumns()});
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", u"1");
    EXPECT_EQ(ColumnCounts({TitleOverTwoColumns(), TitleOverTwoColumns(), TitleOverTwoColumns()}), inOneBatch);
}

} // namespace
} // namespace Lumora
