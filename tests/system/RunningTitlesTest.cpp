#include "hostapi/document/RunningTitles.h"
#include "host/json/PageJson.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/textlayout/PageInfo.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/SettingsStore.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using TextLayout::IRunningTitleContainer;
using TextLayout::RunningTitleSide;
using TextLayout::TextMarkKind;

const Typeset::CTexts Body = {
    "The harbour master keeps a record of every vessel", "that comes into the port or leaves it, with the",
    "name of its master, its cargo and the hour of its", "arrival. The record is kept in a bound book, and",
    "each page is signed at the end of the day by the",  "clerk on duty. Readings of the tide are taken at",
    "six in the morning and six in the evening, and",    "the weather is noted beside them. Once a month",
    "the book is carried to the town hall, where the",   "figures are copied into the ledger of the port."};

// The running titles that the rule-based search finds, as the runner's JSON gives them.
class RunningTitles : public CLibraryTest {
public:
    RunningTitles()
    {
        Tsl::ResetSettings();
        Tsl::SetSettingText(u"Rk\\TaskOptions", u"Lumora.UseOldRunningTitleFinder", u"true");
    }
    ~RunningTitles() override { Tsl::ResetSettings(); }

    // The page's own header or footer; the page stays loaded.
    const IRunningTitleContainer* ContainerOf(int index, RunningTitleSide side) const
    {
        document->GetStructure().LoadPage(document->GetPage(index));
        return document->GetPage(index).GetContent().GetStructure().GetRunningTitle(side);
    }

    // Pages whose index is listed in `captioned` have a wide picture at their foot with a caption under it; an empty
    // footer leaves the foot of the page to them.
    void ProcessDocument(const std::vector<std::string>& footers, const std::vector<int>& captioned = {})
    {
        for (int index = 0; index < static_cast<int>(footers.size()); ++index) {
            Typeset::CPageBuilder builder;
            builder.Text({300, 200}, {"Annual report of the harbour"}).Text({300, 400}, Body);
            if (!footers[index].empty()) {
                builder.Text({1200, 3300}, {footers[index]});
            }
            if (std::find(captioned.begin(), captioned.end(), index) != captioned.end()) {
                builder.Picture({300, 1900, 2200, 2900}).Text({300, 2960}, {"Figure " + std::to_string(index)});
            }
            document->GetStructure().UnloadPage(document->AddPage(Analyse(builder.Build())));
        }
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    }

    std::vector<std::string> RolesOfPage(int index) const
    {
        const Host::Json json = PageJson(index);
        std::vector<std::string> roles;
        for (const auto& element : json["elements"]) {
            std::string role = element["role"].get<std::string>();
            if (element.contains("paragraphs") && !element["paragraphs"].empty()) {
                role += " " + element["paragraphs"][0]["text"].get<std::string>().substr(0, 6);
            }
            roles.push_back(role);
        }
        return roles;
    }

    Host::Json PageJson(int index) const
    {
        document->GetStructure().LoadPage(document->GetPage(index));
        return Host::PageToJson(document->GetPage(index).GetContent(), index);
    }

    // A header of a title and, far to its right, the page number makes one paragraph whose number stands at a right
    // tab stop; the template stands where the pages' headers do.
    void ExpectTitleAndNumberInOneParagraph();

    Tsl::CPtr<Host::CDocument> document = Tsl::MakeObject<Host::CDocument>();
    bool usesRules = true;
};

TEST_F(RunningTitles, EachPageHasItsPrintedNumberAndItsHeaderAndFooter)
{
    ProcessDocument({"17", "18", "19", "20", "21", "22"});
    for (int index = 0; index < 6; ++index) {
        const Host::Json json = PageJson(index);
        EXPECT_EQ(document->GetPage(index).GetStoredPageInfo().GetPageNumber(), 17 + index);
        std::vector<std::string> roles;
        for (const auto& element : json["elements"]) {
            roles.push_back(element["role"].get<std::string>() + " " +
                            element["paragraphs"][0]["text"].get<std::string>().substr(0, 6));
        }
        EXPECT_THAT(roles, ElementsAre("header Annual", "column The ha", "footer " + std::to_string(17 + index)))
            << index;
    }
}

// The printed numbers follow the run of the footers: a new numbering starts its own run, a misread number inside a
// run is corrected by its neighbours, and dashes around the number do not hide it.
TEST_F(RunningTitles, PagesGetThePrintedNumbersOfTheirRun)
{
    struct CCase {
        std::vector<std::string> footers;
        std::vector<int> numbers;
        // Whether each number was read, and the kind of numbering: 0 Arabic, 2 small Roman numerals.
        std::vector<bool> found;
        std::vector<int> kinds;
    };
    const std::vector<CCase> cases = {
        {{"i", "ii", "iii", "1", "2", "3"}, {1, 2, 3, 1, 2, 3}, {1, 1, 1, 1, 1, 1}, {2, 2, 2, 0, 0, 0}},
        {{"15", "16", "17", "28", "19", "20"}, {15, 16, 17, 18, 19, 20}, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}},
        // A misreading that does not end as the expected number is not taken for it, yet the page is numbered by its
        // run.
        {{"15", "16", "17", "13", "19", "20"}, {15, 16, 17, 18, 19, 20}, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}},
        {{"- 12 -", "- 13 -", "- 14 -"}, {12, 13, 14}, {1, 1, 1}, {0, 0, 0}},
    };
    for (const CCase& test : cases) {
        document = Tsl::MakeObject<Host::CDocument>();
        ProcessDocument(test.footers);
        std::vector<int> numbers;
        std::vector<bool> found;
        std::vector<int> kinds;
        for (int index = 0; index < document->GetPageCount(); ++index) {
            const TextLayout::IPageInfo& info = document->GetPage(index).GetStoredPageInfo();
            numbers.push_back(info.GetPageNumber());
            found.push_back(info.IsPageNumberFound());
            kinds.push_back(info.GetNumberingKind());
        }
        EXPECT_EQ(numbers, test.numbers) << test.footers.front();
        EXPECT_EQ(found, test.found) << test.footers.front();
        EXPECT_EQ(kinds, test.kinds) << test.footers.front();
    }
}

// A page that a later call does not analyse again keeps the number that its running titles gave it.
TEST_F(RunningTitles, APageOfAnEarlierCallKeepsItsReadNumber)
{
    ProcessDocument({"ix", "x", "xi"});
    Typeset::CPageBuilder added;
    added.Text({300, 200}, {"Annual report of the harbour"}).Text({300, 400}, Body);
    document->GetStructure().UnloadPage(document->AddPage(Analyse(added.Build())));
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());

    const TextLayout::IPageInfo& kept = document->GetPage(1).GetStoredPageInfo();
    EXPECT_EQ(kept.GetPageNumber(), 10);
    EXPECT_TRUE(kept.IsPageNumberFound());
    EXPECT_EQ(kept.GetNumberingKind(), 2);
    // The added page shows no number, and takes the one that the run of its neighbours gives it.
    const TextLayout::IPageInfo& unread = document->GetPage(3).GetStoredPageInfo();
    EXPECT_EQ(unread.GetPageNumber(), 12);
    EXPECT_TRUE(unread.IsPageNumberFound());
    EXPECT_EQ(unread.GetNumberingKind(), 2);
}

// One template cannot stand on sheets of clearly different heights: a run of upright A4 pages and a run of turned
// ones under the same header make two groups, each with its own template.
TEST_F(RunningTitles, SheetsOfAnotherHeightTakeATemplateOfTheirOwn)
{
    const auto processWithHeights = [this](const std::vector<int>& heights) {
        document = Tsl::MakeObject<Host::CDocument>();
        for (const int height : heights) {
            Typeset::CPageBuilder builder;
            builder.Size({5988 - height, height})
                .Text({300, 200}, {"Annual report of the harbour"})
                .Text({300, 400}, Body);
            document->GetStructure().UnloadPage(document->AddPage(Analyse(builder.Build())));
        }
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        return document->GetStructure().GetRunningTitles().GetTitles().size();
    };
    EXPECT_EQ(processWithHeights({3508, 3508, 3508, 3508, 3508, 3508}), 1U);
    EXPECT_EQ(processWithHeights({3508, 3508, 3508, 2480, 2480, 2480}), 2U);
}

// Captions under pictures at the foot of two pages stand where footers stand, but they are no running title.
TEST_F(RunningTitles, CaptionsUnderPicturesAtTheFootStayOutOfTheFooters)
{
    ProcessDocument({"17", "", "19", "", "21", "22"}, {1, 3});
    for (const int index : {1, 3}) {
        EXPECT_THAT(RolesOfPage(index), ElementsAre("header Annual", "column The ha", "column", "caption Figure"))
            << index;
    }
}

std::string Utf8Of(std::u16string_view text)
{
    return Tsl::ToUtf8(text);
}

// Each page gets its header and footer as texts of the running-title style, whose page numbers are marked both there
// and in the text that they were cut from; the document gets one running title whose template stands for the number
// by a marked "#". Two batches continue the same title.
void ExpectTitlesWithMarkedNumbers(RunningTitles& test);

TEST_F(RunningTitles, PagesAndTheDocumentHoldTheRunningTitlesWithMarkedPageNumbers)
{
    ExpectTitlesWithMarkedNumbers(*this);
}

TEST_F(RunningTitles, AHeaderOfTitleAndNumberIsOneParagraphWithARightTab)
{
    ExpectTitleAndNumberInOneParagraph();
}

void RunningTitles::ExpectTitleAndNumberInOneParagraph()
{
    for (int index = 0; index < 6; ++index) {
        Typeset::CPageBuilder builder;
        builder.Text({300, 200}, {"Annual report of the harbour"}).Text({2000, 200}, {std::to_string(11 + index)});
        builder.Text({300, 400}, Body);
        document->GetStructure().UnloadPage(document->AddPage(Analyse(builder.Build())));
    }
    library.ProcessDocument(*document, *params, nullptr);
    const IRunningTitleContainer* header = ContainerOf(0, RunningTitleSide::Header);
    ASSERT_TRUE(header != nullptr && header->GetItems().size() == 1U);
    const TextLayout::IText& text = header->GetItems()[0]->GetText();
    ASSERT_EQ(text.GetParagraphCount(), 1);
    EXPECT_EQ(Utf8Of(text.GetParagraph(0).GetChars()).substr(0, 29), "Annual report of the harbour\t");
    ASSERT_EQ(text.GetParagraph(0).GetTabStops().size(), 1U);
    EXPECT_EQ(text.GetParagraph(0).GetTabStops()[0].alignment, TextLayout::TabAlignment::End);

    const auto titles = document->GetStructure().GetRunningTitles().GetTitles();
    ASSERT_EQ(titles.size(), 1U);
    const IRunningTitleContainer* pattern =
        titles[0]->GetContainer(TextLayout::RunningTitlePair::First, RunningTitleSide::Header);
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->GetRect().top, header->GetRect().top);
    EXPECT_GT(pattern->GetRect().top, 0);
}

// The running titles that the trained search finds with the library's default settings.
class DefaultRunningTitles : public RunningTitles {
protected:
    DefaultRunningTitles()
    {
        Tsl::ResetSettings();
        usesRules = false;
    }

    void ProcessPages(const std::vector<std::pair<std::string, std::string>>& headersAndTops, bool withNumbers)
    {
        for (int index = 0; index < static_cast<int>(headersAndTops.size()); ++index) {
            const auto& [header, top] = headersAndTops[index];
            Typeset::CPageBuilder builder;
            if (!header.empty()) {
                // Left-hand pages carry the title at their left edge, right-hand pages at their right edge.
                builder.Text({index % 2 == 0 ? 300 : 1500, 200}, {header});
            }
            if (!top.empty()) {
                // A chapter opens with its title in large letters.
                builder.Text({300, 400}, {"<b>" + top + "</b>"}, {.size = 24});
            }
            builder.Text({300, top.empty() ? 400 : 600}, Body);
            if (withNumbers) {
                builder.Text({1200, 3300}, {std::to_string(index + 1)});
            }
            document->GetStructure().UnloadPage(document->AddPage(Analyse(builder.Build())));
        }
        library.ProcessDocument(*document, *params, nullptr);
    }
};

TEST_F(DefaultRunningTitles, PagesAndTheDocumentHoldTheRunningTitlesWithMarkedPageNumbers)
{
    ExpectTitlesWithMarkedNumbers(*this);
}

TEST_F(DefaultRunningTitles, AHeaderOfTitleAndNumberIsOneParagraphWithARightTab)
{
    ExpectTitleAndNumberInOneParagraph();
}

// Headers that alternate between left-hand and right-hand pages are all found; a page that opens a chapter with its
// heading and without a header keeps the heading and the first lines of its body in the main text.
TEST_F(DefaultRunningTitles, AlternatingHeadersAreFoundAndOpeningHeadingsStayInTheText)
{
    ProcessPages({{"", "1 The harbour"},
                  {"The harbour", ""},
                  {"1 The harbour", ""},
                  {"The harbour", ""},
                  {"", "2 The tides"},
                  {"The tides", ""},
                  {"2 The tides", ""},
                  {"The tides", ""}},
                 true);
    for (const int index : {0, 4}) {
        const std::vector<std::string> roles = RolesOfPage(index);
        EXPECT_EQ(std::count(roles.begin(), roles.end(), "column The ha"), 1) << index;
        EXPECT_EQ(std::count_if(roles.begin(), roles.end(),
                                [](const std::string& role) { return role.starts_with("header"); }),
                  0)
            << index;
    }
    for (const int index : {1, 2, 3, 5, 6, 7}) {
        EXPECT_EQ(RolesOfPage(index).front().substr(0, 6), "header") << index;
        EXPECT_NE(ContainerOf(index, RunningTitleSide::Header), nullptr) << index;
    }
}

// The shadow that a scanner leaves along an edge of each page, which the recogniser takes for a picture, leaves the
// page's content where it is, and the headers are found.
TEST_F(DefaultRunningTitles, HeadersAreFoundBesideTheShadowsThatScanningLeavesAtTheEdges)
{
    for (int index = 0; index < 6; ++index) {
        Typeset::CPageBuilder builder;
        builder.Text({300, 200}, {"Annual report of the harbour"}).Text({300, 400}, Body);
        builder.Text({1200, 3300}, {std::to_string(index + 1)});
        builder.Picture(index % 2 == 0 ? Tsl::CRect(0, 0, 120, 3508) : Tsl::CRect(2370, 0, 2480, 3508));
        document->GetStructure().UnloadPage(document->AddPage(Analyse(builder.Build())));
    }
    library.ProcessDocument(*document, *params, nullptr);
    for (int index = 0; index < 6; ++index) {
        EXPECT_NE(ContainerOf(index, RunningTitleSide::Header), nullptr) << index;
        EXPECT_NE(ContainerOf(index, RunningTitleSide::Footer), nullptr) << index;
    }
}

// A chapter title that stands at the top of one page and nowhere else is no running title.
TEST_F(DefaultRunningTitles, AOneOffChapterTitleAtAPageTopStaysInTheBody)
{
    ProcessPages({{"", ""}, {"", ""}, {"", "3 The ledger of the port"}, {"", ""}, {"", ""}, {"", ""}}, true);
    const std::vector<std::string> roles = RolesOfPage(2);
    EXPECT_TRUE(
        std::none_of(roles.begin(), roles.end(), [](const std::string& role) { return role.starts_with("header"); }));
    EXPECT_EQ(ContainerOf(2, RunningTitleSide::Header), nullptr);
    EXPECT_NE(ContainerOf(2, RunningTitleSide::Footer), nullptr);
}

// Without running titles, no page gets a header or a footer, and the document no running title.
TEST_F(DefaultRunningTitles, PagesWithoutRunningTitlesGetNoneInTheHost)
{
    ProcessPages({{"", ""}, {"", ""}, {"", ""}, {"", ""}}, false);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(ContainerOf(index, RunningTitleSide::Header), nullptr);
        EXPECT_EQ(ContainerOf(index, RunningTitleSide::Footer), nullptr);
    }
    EXPECT_TRUE(document->GetStructure().GetRunningTitles().GetTitles().empty());
}

void ExpectTitlesWithMarkedNumbers(RunningTitles& test)
{
    for (const char* limit : {"", "4"}) {
        Tsl::ResetSettings();
        if (test.usesRules) {
            Tsl::SetSettingText(u"Rk\\TaskOptions", u"Lumora.UseOldRunningTitleFinder", u"true");
        }
        Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", Tsl::FromUtf8(limit));
        test.document = Tsl::MakeObject<Host::CDocument>();
        test.ProcessDocument({"1", "2", "3", "4", "5", "6", "7", "8"});
        for (int index = 0; index < 8; ++index) {
            const IRunningTitleContainer* header = test.ContainerOf(index, RunningTitleSide::Header);
            const IRunningTitleContainer* footer = test.ContainerOf(index, RunningTitleSide::Footer);
            ASSERT_TRUE(header != nullptr && footer != nullptr) << index;
            ASSERT_EQ(footer->GetItems().size(), 1U);
            const TextLayout::IParagraph& written = footer->GetItems()[0]->GetText().GetParagraph(0);
            EXPECT_EQ(written.GetStyle()->GetKind(), TextLayout::ParagraphStyleKind::RunningTitle);
            EXPECT_EQ(written.GetStyle()->GetLevel(), -1);
            EXPECT_EQ(Utf8Of(written.GetChars()).substr(0, 1), std::to_string(index + 1));
            EXPECT_EQ(written.GetTextMark(0).kind, TextMarkKind::PageNumber);
            ASSERT_EQ(footer->GetElements().size(), 1U);
            const auto& source = Tsl::CheckCast<TextLayout::IText>(*footer->GetElements()[0]);
            EXPECT_EQ(source.GetRole(), TextLayout::TextRole::RunningTitle);
            EXPECT_EQ(source.GetParagraph(0).GetTextMark(0).kind, TextMarkKind::PageNumber) << index;
        }
        const auto titles = test.document->GetStructure().GetRunningTitles().GetTitles();
        ASSERT_EQ(titles.size(), 1U) << limit;
        std::vector<DocumentProcessing::PageId> pages;
        pages.reserve(8);
        for (int index = 0; index < 8; ++index) {
            pages.push_back(test.document->GetPage(index).GetId());
        }
        EXPECT_THAT(titles[0]->GetPages(), testing::ElementsAreArray(pages));
        EXPECT_TRUE(titles[0]->HasOnePair());
        const IRunningTitleContainer* footer =
            titles[0]->GetContainer(TextLayout::RunningTitlePair::First, RunningTitleSide::Footer);
        ASSERT_TRUE(footer != nullptr && footer->GetItems().size() == 1U);
        const TextLayout::IParagraph& field = footer->GetItems()[0]->GetText().GetParagraph(0);
        EXPECT_EQ(Utf8Of(field.GetChars()).substr(0, 1), "#");
        EXPECT_EQ(field.GetTextMark(0).kind, TextMarkKind::PageNumber);
    }
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", u"");
}

// Facing pages whose text stands in one place while their headers reach out on the outer side, to the left on even
// pages and to the right on odd ones: the paper of every page keeps its whole header, so that the headers' template
// can be written. The image is a little wider than the paper, which holds either header but not both at once.
TEST_F(RunningTitles, FacingPagesKeepTheirHeadersOutsideTheTextOnThePaper)
{
    constexpr int TextLeft = 515;
    constexpr int TextRight = 2015;
    // The text fills each page, so that it runs on from page to page.
    Typeset::CTexts text;
    for (int copy = 0; copy < 4; ++copy) {
        text.insert(text.end(), Body.begin(), Body.end());
    }
    for (int index = 0; index < 4; ++index) {
        const bool isEven = index % 2 == 0;
        Typeset::CPageBuilder builder;
        builder.Size({2520, 3508})
            .Text({isEven ? 10 : TextLeft, 200}, {"Annual report of the harbour"})
            .Text({isEven ? TextRight - 60 : 2475, 200}, {std::to_string(index + 1)})
            .Text({TextLeft, 400}, text);
        document->GetStructure().UnloadPage(document->AddPage(Analyse(builder.Build())));
    }
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    for (int index = 0; index < 4; ++index) {
        EXPECT_NE(ContainerOf(index, RunningTitleSide::Header), nullptr) << index;
    }
}

} // namespace
} // namespace Lumora
