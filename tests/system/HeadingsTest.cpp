#include "host/json/PageJson.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/objects/document/PdfOutline.h"
#include "hostapi/document/Lists.h"
#include "hostapi/document/Outline.h"
#include "hostapi/textlayout/Hyperlink.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "pagemodel/results/HeadingResult.h"
#include "pagemodel/results/OutlineResult.h"
#include "pagemodel/results/TocResults.h"
#include "tessil/SettingsStore.h"
#include "tests/support/WrittenText.h"
#include "tests/system/LibraryTest.h"
#include "util/Units.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::Each;
using testing::ElementsAre;

// The headings and contents that the document operation finds and writes into its pages.
class Headings : public CDocumentLibraryTest {
protected:
    // The page operation writes the letters' sizes into the host text only where it names the fonts itself.
    Headings() { params->SetFontDetectionMode(FontDetectionMode::Fast); }

    // The kind and level of the style of every paragraph of the page, in order of its texts; (0, -1) for none.
    std::vector<std::pair<int, int>> StylesOf(int page) const
    {
        std::vector<std::pair<int, int>> styles;
        const Host::CPage& content = Page(page);
        for (int block = 0; block < content.ListBlocks().Size(); ++block) {
            const TextLayout::IText& text = TextOf(content, block);
            for (int i = 0; i < text.GetParagraphCount(); ++i) {
                const TextLayout::IParagraphStyle* style = text.GetParagraph(i).GetStyle();
                styles.emplace_back(style != nullptr ? static_cast<int>(style->GetKind()) : 0,
                                    style != nullptr ? style->GetLevel() : -1);
            }
        }
        return styles;
    }

    // The names of the bookmarks of every paragraph of the page that begin with the prefix, one list a paragraph.
    std::vector<std::vector<std::u16string>> BookmarksOf(int page, std::u16string_view prefix) const
    {
        std::vector<std::vector<std::u16string>> names;
        const Host::CPage& content = Page(page);
        for (int block = 0; block < content.ListBlocks().Size(); ++block) {
            const TextLayout::IText& text = TextOf(content, block);
            for (int i = 0; i < text.GetParagraphCount(); ++i) {
                const TextLayout::IParagraph& paragraph = text.GetParagraph(i);
                names.emplace_back();
                for (int k = 0; k < paragraph.GetBookmarkCount(); ++k) {
                    if (paragraph.GetBookmark(k).name.StartsWith(prefix)) {
                        names.back().emplace_back(paragraph.GetBookmark(k).name.View());
                    }
                }
            }
        }
        return names;
    }

    // The address of the hyperlink of each paragraph of the page's first text, empty where it has none.
    std::vector<std::u16string> LinksOf(int page) const
    {
        std::vector<std::u16string> addresses;
        const TextLayout::IText& text = TextOf(Page(page), 0);
        for (int i = 0; i < text.GetParagraphCount(); ++i) {
            const TextLayout::IHyperlink* link = text.GetParagraph(i).GetHyperlink(0);
            addresses.emplace_back(link != nullptr ? link->GetAddress() : std::u16string_view());
        }
        return addresses;
    }

    // The texts of the contents page numbers of the page's first text.
    std::vector<std::u16string> PageNumberMarksOf(int page) const
    {
        std::vector<std::u16string> numbers;
        const TextLayout::IText& text = TextOf(Page(page), 0);
        for (int i = 0; i < text.GetParagraphCount(); ++i) {
            const TextLayout::IParagraph& paragraph = text.GetParagraph(i);
            for (int position = 0; position < paragraph.GetLength(); ++position) {
                const TextLayout::CTextMark mark = paragraph.GetTextMark(position);
                if (mark.kind == TextLayout::TextMarkKind::ContentsPageNumber && mark.range.start == position) {
                    numbers.emplace_back(paragraph.GetChars().substr(mark.range.start, mark.range.length));
                }
            }
        }
        return numbers;
    }
};

testing::Matcher<std::vector<std::u16string>> OneBookmark()
{
    return testing::SizeIs(1);
}

testing::Matcher<std::vector<std::u16string>> NoBookmark()
{
    return testing::IsEmpty();
}

const Typeset::CTexts Body = {
    "The harbour master keeps a record of every", "vessel that enters the port and of the cargo",
    "that it brings in, with the names of the crew", "and the day on which it leaves for the sea."};

const Typeset::CBlockFormat ContentsFormat{.tabs = {{1500, Typeset::TabAlignment::End, '.'}}};

Tsl::CPtr<Host::CPage> ContentsPage(const Typeset::CTexts& lines)
{
    return Typeset::CPageBuilder().Text({300, 300}, lines, ContentsFormat).Build();
}

Tsl::CPtr<Host::CPage> TitlePage(const char* title)
{
    return Typeset::CPageBuilder().Text({300, 300}, {title}, {.size = 18}).Text({300, 600}, Body).Build();
}

const Typeset::CTexts FourEntries = {"The harbour master\t2", "The open sea ahead\t3", "The town and its walls\t4",
                                     "The market square\t5"};

Tsl::CPtr<Host::CPage> ChapterPage(const char* chapter, const char* section)
{
    return Typeset::CPageBuilder()
        .Text({300, 300}, {chapter}, {.size = 18})
        .Text({300, 600}, Body)
        .Text({300, 1000}, {section}, {.size = 14})
        .Text({300, 1200}, Body)
        .Build();
}

TEST_F(Headings, LargerTitlesOverBodyTextGetHeadingStylesByTheirSize)
{
    ProcessDocument(
        {ChapterPage("The harbour", "Vessels"), ChapterPage("The sea", "Cargoes"), ChapterPage("The town", "Markets")});
    for (const int page : {0, 1, 2}) {
        EXPECT_THAT(StylesOf(page), ElementsAre(std::pair(2, 1), std::pair(0, -1), std::pair(2, 2), std::pair(0, -1)));
        EXPECT_THAT(BookmarksOf(page, HeadingBookmarkPrefix),
                    ElementsAre(OneBookmark(), NoBookmark(), OneBookmark(), NoBookmark()));
    }
}

// Headings, contents entries and list items each mark their paragraph with one bookmark of their kind, however many
// times the output writes a page: once for each chunk of loaded pages, and again in a later call.
TEST_F(Headings, EachResultMarksItsParagraphOnceThroughEveryOutputRun)
{
    const auto pages = [] {
        return std::vector{ContentsPage(FourEntries), TitlePage("The harbour master"), TitlePage("The open sea ahead"),
                           TitlePage("The town and its walls"),
                           Typeset::CPageBuilder()
                               .Text({300, 300}, {"The market square"}, {.size = 18})
                               .Text({300, 600}, {"The market keeps three records:", "1. the stalls of the day,",
                                                  "2. the prices of the fish,", "3. the weather at noon."})
                               .Build()};
    };
    const std::vector<std::u16string_view> prefixes = {HeadingBookmarkPrefix, TocLabelPrefix,
                                                       TextLayout::ISimpleListHelper::ItemNamePrefix};
    // For each page and kind, how many bookmarks of the kind each paragraph has.
    const auto counts = [&] {
        std::vector<std::vector<std::size_t>> found;
        for (int page = 0; page < document->GetPageCount(); ++page) {
            for (const std::u16string_view prefix : prefixes) {
                std::vector<std::size_t>& row = found.emplace_back();
                for (const std::vector<std::u16string>& names : BookmarksOf(page, prefix)) {
                    row.push_back(names.size());
                }
            }
        }
        return found;
    };
    ProcessDocument(pages());
    const std::vector<std::vector<std::size_t>> inOneRun = counts();
    // A heading and the target of its contents entry on each title page, and a bookmark on each list item.
    EXPECT_THAT(inOneRun[1 * 3 + 0], ElementsAre(1U, 0U));
    EXPECT_THAT(inOneRun[1 * 3 + 1], ElementsAre(1U, 0U));
    EXPECT_THAT(inOneRun[4 * 3 + 2], testing::Contains(1U).Times(3));
    for (const std::vector<std::size_t>& row : inOneRun) {
        EXPECT_THAT(row, Each(testing::Le(1U)));
    }

    // One page loaded at a time: the output writes the pages in five chunks.
    // The limit is read once and then kept, until the settings are reset.
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"LoadedPagesCountLimit", u"1");
    document = Tsl::MakeObject<Host::CDocument>();
    ProcessDocument(pages());
    EXPECT_EQ(counts(), inOneRun);
    // A later call that adds a page writes the earlier ones again.
    ProcessDocument({Typeset::CPageBuilder().Text({300, 300}, Body).Build()});
    std::vector<std::vector<std::size_t>> again = counts();
    again.resize(inOneRun.size());
    EXPECT_EQ(again, inOneRun);
    Tsl::ResetSettings();
}

// A picture among the elements has no paragraphs to measure or to link, and is passed over.
TEST_F(Headings, PicturesBesideTheTextAreNoCandidatesAndNoNeighbours)
{
    const auto page = [](const char* chapter) {
        return Typeset::CPageBuilder()
            .Text({300, 300}, {chapter}, {.size = 18})
            .Picture({300, 500, 1200, 900})
            .Text({300, 1000}, Body)
            .Build();
    };
    ProcessDocument({page("The harbour"), page("The open sea"), page("The town")});
    for (const int index : {0, 1, 2}) {
        const Host::Json json = Host::PageToJson(Page(index), index);
        EXPECT_EQ(json["elements"][0]["paragraphs"][0].value("heading", 0), 1);
        EXPECT_FALSE(json["elements"].back()["paragraphs"][0].contains("heading"));
    }
}

TEST_F(Headings, ANumberingLineAboveALargerTitleIsTheTitlesNumbering)
{
    const auto page = [](const char* number, const char* title) {
        return Typeset::CPageBuilder()
            .Text({300, 300}, {number}, {.size = 16})
            .Text({300, 420}, {title}, {.size = 24})
            .Text({300, 700}, Body, {.size = 10})
            .Build();
    };
    ProcessDocument({page("CHAPTER 1", "The harbour"), page("CHAPTER 2", "The sea"), page("CHAPTER 3", "The town")});
    for (const int index : {0, 1, 2}) {
        EXPECT_THAT(StylesOf(index), ElementsAre(std::pair(13, 1), std::pair(2, 1), std::pair(0, -1)));
    }
}

// A later call of the document operation sees the earlier pages only through what they keep of their headings.
TEST_F(Headings, SectionTitlesOfALaterCallKeepTheLevelOfTheirKind)
{
    ProcessDocument({ChapterPage("The harbour", "Vessels"), ChapterPage("The sea", "Cargoes")});
    ProcessDocument({Typeset::CPageBuilder()
                         .Text({300, 300}, Body)
                         .Text({300, 700}, {"Markets"}, {.size = 14})
                         .Text({300, 900}, Body)
                         .Build()});
    EXPECT_THAT(StylesOf(2), ElementsAre(std::pair(0, -1), std::pair(2, 2), std::pair(0, -1)));
}

// In one call, two pages a batch: the second batch holds one section title and no chapter title.
TEST_F(Headings, SectionTitlesOfALaterBatchKeepTheLevelOfTheirKind)
{
    // The limit is read once and then kept, until the settings are reset.
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", u"2");
    ProcessDocument({ChapterPage("The harbour", "Vessels"), ChapterPage("The sea", "Cargoes"),
                     Typeset::CPageBuilder()
                         .Text({300, 300}, Body)
                         .Text({300, 700}, {"Markets"}, {.size = 14})
                         .Text({300, 900}, Body)
                         .Build()});
    Tsl::ResetSettings();
    EXPECT_THAT(StylesOf(2), ElementsAre(std::pair(0, -1), std::pair(2, 2), std::pair(0, -1)));
}

TEST_F(Headings, ContentsEntriesLinkToBookmarksOnTheirHeadings)
{
    ProcessDocument({ContentsPage(FourEntries), TitlePage("The harbour master"), TitlePage("The open sea ahead"),
                     TitlePage("The town and its walls"), TitlePage("The market square")});
    EXPECT_THAT(StylesOf(0), testing::Each(std::pair(6, -1)));
    EXPECT_THAT(PageNumberMarksOf(0), ElementsAre(u"2", u"3", u"4", u"5"));
    const std::vector<std::u16string> links = LinksOf(0);
    ASSERT_EQ(links.size(), 4U);
    for (int entry = 0; entry < 4; ++entry) {
        EXPECT_TRUE(links[entry].starts_with(TocLabelPrefix));
        EXPECT_THAT(BookmarksOf(entry + 1, TocLabelPrefix)[0], ElementsAre(links[entry]));
    }
}

// An entry whose title begins in a paragraph of its own names the heading that holds both.
TEST_F(Headings, AnEntryTakesTheStartOfItsTitleFromTheParagraphBeforeIt)
{
    ProcessDocument(
        {ContentsPage({FourEntries[0], FourEntries[1], "", "Chapter one:", "", "the town\t4", FourEntries[3]}),
         TitlePage("The harbour master"), TitlePage("The open sea ahead"), TitlePage("Chapter one: the town"),
         TitlePage("The market square")});
    const std::vector<std::u16string> links = LinksOf(0);
    ASSERT_EQ(links.size(), 5U);
    EXPECT_EQ(links[2], u"");
    EXPECT_TRUE(links[3].starts_with(TocLabelPrefix));
    EXPECT_THAT(BookmarksOf(3, TocLabelPrefix)[0], ElementsAre(links[3]));
}

// Without printed numbers read on the pages, a page's place says nothing of the number that an entry names.
TEST_F(Headings, OfTwoHeadingsOfAnEntrysTitleTheNearerOneIsItsTarget)
{
    const std::vector<const char*> titles = {"The harbour master", "The open sea ahead", "The town and its walls",
                                             "The market square",  "The lighthouse",     "The fish market",
                                             "The old bridge",     "The market square"};
    std::vector<Tsl::CPtr<Host::CPage>> pages = {
        ContentsPage({FourEntries[0], FourEntries[1], FourEntries[2], "The market square\t9"})};
    for (const char* title : titles) {
        pages.push_back(TitlePage(title));
    }
    ProcessDocument(pages);
    const std::vector<std::u16string> links = LinksOf(0);
    ASSERT_EQ(links.size(), 4U);
    EXPECT_THAT(BookmarksOf(4, TocLabelPrefix)[0], ElementsAre(links[3]));
    EXPECT_THAT(BookmarksOf(8, TocLabelPrefix)[0], testing::Not(ElementsAre(links[3])));
}

TEST_F(Headings, ContentsAndHeadingsOfDifferentCallsStillMeet)
{
    ProcessDocument({ContentsPage(FourEntries)});
    ProcessDocument({TitlePage("The harbour master"), TitlePage("The open sea ahead"),
                     TitlePage("The town and its walls"), TitlePage("The market square")});
    for (int entry = 0; entry < 4; ++entry) {
        EXPECT_THAT(BookmarksOf(entry + 1, TocLabelPrefix)[0], ElementsAre(LinksOf(0)[entry]));
    }
}

// The dots of a leader read in part as letters stand between a tab at the leader's start and one before the number.
// Entries kept from an earlier batch still name their headings by the title up to the first tab.
class ContentsWithLettersInLeaders : public Headings, public testing::WithParamInterface<const char16_t*> {
protected:
    // The limit is read once and then kept, until the settings are reset.
    ContentsWithLettersInLeaders()
    {
        Tsl::ResetSettings();
        Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", GetParam());
    }
    ~ContentsWithLettersInLeaders() override { Tsl::ResetSettings(); }
};

TEST_P(ContentsWithLettersInLeaders, EntriesLinkToTheirHeadings)
{
    const Typeset::CBlockFormat twoLeaders{
        .tabs = {{1000, Typeset::TabAlignment::Start, '.'}, {1500, Typeset::TabAlignment::End, '.'}}};
    ProcessDocument({Typeset::CPageBuilder()
                         .Text({300, 300},
                               {"The harbour master\tccc eee\t2", "The open sea ahead\tceee cent\t3",
                                "The town and its walls\tee\t4", "The market square\tees eee\t5"},
                               twoLeaders)
                         .Build(),
                     TitlePage("The harbour master"), TitlePage("The open sea ahead"),
                     TitlePage("The town and its walls"), TitlePage("The market square")});
    const std::vector<std::u16string> links = LinksOf(0);
    ASSERT_EQ(links.size(), 4U);
    for (int entry = 0; entry < 4; ++entry) {
        EXPECT_THAT(BookmarksOf(entry + 1, TocLabelPrefix)[0], ElementsAre(links[entry])) << entry;
    }
}

// The whole document in one batch, and one page a batch.
INSTANTIATE_TEST_SUITE_P(Headings, ContentsWithLettersInLeaders, testing::Values(u"", u"1"));

TEST_F(Headings, TwoLinesWithPageNumbersAreNoContents)
{
    ProcessDocument({ContentsPage({FourEntries[0], FourEntries[1]}), TitlePage("The harbour master"),
                     TitlePage("The open sea ahead")});
    EXPECT_THAT(StylesOf(0), testing::Each(std::pair(0, -1)));
    EXPECT_THAT(LinksOf(0), testing::Each(std::u16string()));
}

// Pages that come from one PDF file, whose outline points at a title on each.
class OutlinedHeadings : public Headings {
protected:
    // Each title points at the top left corner of the first block of its page, in points from the bottom left.
    void AddOutlined(std::vector<Tsl::CPtr<Host::CPage>> pages, const std::vector<std::u16string>& titles)
    {
        constexpr int PageHeight = 3508;
        const Tsl::rational x(300 * PointsPerInch, 300);
        const Tsl::rational y((PageHeight - 300) * PointsPerInch, 300);
        for (int index = 0; index < static_cast<int>(titles.size()); ++index) {
            outline->EditRoot().AddChild(titles[index], {.page = index, .x = x, .y = y});
        }
        for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
            Host::CDocumentPage& page = document->AddPage(Analyse(std::move(pages[index])));
            page.SetPdfSource(outline, index);
            document->GetStructure().UnloadPage(page);
        }
    }

    std::span<const TextLayout::COutlineEntry> EntriesOf(int page) const
    {
        return Page(page).GetStructure().GetOutlineEntries();
    }

    const Tsl::CPtr<Host::CPdfOutline> outline = Tsl::MakeObject<Host::CPdfOutline>();
};

TEST_F(OutlinedHeadings, AnOutlineItemNamesTheHeadingThatCarriesItsTitle)
{
    AddOutlined({TitlePage("1 Introduction"), TitlePage("2 The harbour"), TitlePage("3 The open sea")},
                {u"Introduction", u"The harbour", u"The open sea"});
    for (int run = 0; run < 2; ++run) {
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        for (const int page : {0, 1, 2}) {
            const auto entries = EntriesOf(page);
            ASSERT_EQ(entries.size(), 1U);
            EXPECT_TRUE(entries[0].flags.Has(TextLayout::OutlineEntryFlag::FromPdfOutline));
            ASSERT_EQ(entries[0].bookmarkNames.Size(), 1);
            EXPECT_THAT(BookmarksOf(page, OutlineBookmarkPrefix),
                        ElementsAre(ElementsAre(entries[0].bookmarkNames[0].View()), NoBookmark()));
        }
    }
}

// The item's lines end inside a paragraph, which then bears no bookmark of it.
TEST_F(OutlinedHeadings, ATitleOnTheFirstLineOfALongerParagraphStillMakesAnEntry)
{
    AddOutlined({Typeset::CPageBuilder().Text({300, 300}, Body).Build()},
                {u"The harbour master keeps a record of every"});
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    const auto entries = EntriesOf(0);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].title, u"The harbour master keeps a record of every");
    EXPECT_TRUE(entries[0].bookmarkNames.IsEmpty());
}

} // namespace
} // namespace Lumora
