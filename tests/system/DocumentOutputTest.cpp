#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/textlayout/PageElement.h"
#include "hostapi/textlayout/PageStructure.h"
#include "tessil/SettingsStore.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Lumora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Pair;
using TextLayout::IDocumentFlow;

// The sections, flows and paper that the document operation writes into the host's document structure.
class DocumentOutput : public CDocumentLibraryTest {
protected:
    DocumentOutput() { Tsl::ResetSettings(); }
    ~DocumentOutput() override { Tsl::ResetSettings(); }

    std::span<const Tsl::CPtr<TextLayout::IDocumentSection>> Sections() const
    {
        return document->GetStructure().GetSections();
    }

    // Every flow of a section: the main flow first, then those of its frames and footnotes.
    static std::vector<const IDocumentFlow*> FlowsOf(const TextLayout::IDocumentSection& section)
    {
        std::vector<const IDocumentFlow*> flows;
        if (section.GetMainFlow() != nullptr) {
            flows.push_back(section.GetMainFlow());
        }
        for (const IDocumentFlow* flow : section.GetFurtherFlows()) {
            flows.push_back(flow);
        }
        return flows;
    }

    // How many flows of the document hold each element, by page and block.
    std::map<std::pair<int, std::uint32_t>, int> FlowsOfElements() const
    {
        std::map<std::pair<int, std::uint32_t>, int> counts;
        for (const auto& section : Sections()) {
            for (const IDocumentFlow* flow : FlowsOf(*section)) {
                for (const TextLayout::CFlowElement& element : flow->GetElements()) {
                    ++counts[{element.pageIndex, element.blockId.HashKey()}];
                }
            }
        }
        return counts;
    }

    // The page of each element of the section's main flow, in the flow's order, with its place among its page's
    // elements in reading order.
    std::vector<std::pair<int, int>> MainFlowOf(const TextLayout::IDocumentSection& section) const
    {
        std::vector<std::pair<int, int>> places;
        if (section.GetMainFlow() == nullptr) {
            return places;
        }
        for (const TextLayout::CFlowElement& element : section.GetMainFlow()->GetElements()) {
            const auto order = document->GetPage(element.pageIndex).GetStructure().GetReadingOrder();
            const auto found = std::find(order.begin(), order.end(), element.blockId);
            places.emplace_back(element.pageIndex, static_cast<int>(found - order.begin()));
        }
        return places;
    }
};

// Two blocks of text, one below the other.
Tsl::CPtr<Host::CPage> TwoBlockPage(const std::string& first)
{
    return Typeset::CPageBuilder()
        .Text({300, 300}, {first, "and a second line of it."})
        .Text({300, 1200}, {"The second block of it,", "which goes on below."})
        .Build();
}

const Typeset::CTexts LeftColumn = {"Alpha keeps the harbour", "log of every ship that", "comes in or goes out",
                                    "and of the tides that",   "run along the northern", "pier in the spring and",
                                    "in the autumn, and of",   "the winds that blow."};
const Typeset::CTexts RightColumn = {"Gamma reads the log each", "morning and writes the", "numbers into the book",
                                     "of the harbour, which",    "is kept in the office",  "of the master by the",
                                     "door, under the clock,",   "for all to see there."};
const Typeset::CTexts FullWidth = {"The harbour master keeps a record of every vessel that comes in",
                                   "or goes out, with its name, its flag, its cargo and the hour at",
                                   "which it passed the light at the end of the long northern pier,",
                                   "and he reads the tide tables twice a day to the waiting pilots."};

// The lines over and over, down to the foot of the page: a section that ends high on its page ends its run.
Typeset::CTexts FullPage(const Typeset::CTexts& lines)
{
    constexpr int LineCount = 48;
    Typeset::CTexts page;
    for (int index = 0; index < LineCount; ++index) {
        page.push_back(lines[index % lines.size()]);
    }
    return page;
}

Tsl::CPtr<Host::CPage> TwoColumnPage()
{
    return Typeset::CPageBuilder()
        .Text({300, 300}, FullPage(LeftColumn))
        .Text({1300, 300}, FullPage(RightColumn))
        .Build();
}

Tsl::CPtr<Host::CPage> OneColumnPage()
{
    return Typeset::CPageBuilder().Text({300, 300}, FullPage(FullWidth)).Build();
}

TEST_F(DocumentOutput, WithoutLogicalStructureEveryElementIsInOneFrameFlowAndEachChunkCompletes)
{
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    // The host's pool holds every page of the document at once, or only one.
    for (const int poolSize : {params->GetPagePoolSize(), 1}) {
        document = Tsl::MakeObject<Host::CDocument>();
        params->SetPagePoolSize(poolSize);
        ProcessDocument({TwoBlockPage("The first block of a page"), TwoBlockPage("The first block of another")});

        EXPECT_EQ(FlowsOfElements().size(), 4U) << poolSize;
        EXPECT_THAT(FlowsOfElements(), Each(Pair(testing::_, 1))) << poolSize;
        for (const auto& section : Sections()) {
            EXPECT_EQ(section->GetMainFlow(), nullptr);
            EXPECT_EQ(section->GetFrameGroups().size(), 1U);
        }
        EXPECT_EQ(document->GetStructure().GetCompletionCount(), poolSize == 1 ? 2 : 1) << poolSize;
    }
}

TEST_F(DocumentOutput, TwoColumnPagesAndThenAOneColumnPageGiveTwoSectionsWithFlowsInReadingOrder)
{
    // The host's pool holds every page of the document at once, or only one.
    for (const int poolSize : {params->GetPagePoolSize(), 1}) {
        document = Tsl::MakeObject<Host::CDocument>();
        params->SetPagePoolSize(poolSize);
        ProcessDocument({TwoColumnPage(), TwoColumnPage(), TwoColumnPage(), OneColumnPage()});

        ASSERT_EQ(Sections().size(), 2U) << poolSize;
        EXPECT_EQ(Sections()[0]->GetColumns().columns.Size(), 2) << poolSize;
        EXPECT_EQ(Sections()[1]->GetColumns().columns.Size(), 1) << poolSize;
        EXPECT_THAT(MainFlowOf(*Sections()[0]),
                    ElementsAre(Pair(0, 0), Pair(0, 1), Pair(1, 0), Pair(1, 1), Pair(2, 0), Pair(2, 1)))
            << poolSize;
        EXPECT_THAT(MainFlowOf(*Sections()[1]), ElementsAre(Pair(3, 0))) << poolSize;
        EXPECT_THAT(FlowsOfElements(), Each(Pair(testing::_, 1))) << poolSize;
    }
}

// Two columns of even height that end high on the last page of their section: only the batch that analysed that
// page can tell, and a later batch that rewrites the sections must keep what it found.
TEST_F(DocumentOutput, ASectionWhoseLastPageAnEarlierBatchWroteKeepsItsUniformColumns)
{
    const auto uniformColumnsOfSections = [this](const char* batchLimit) {
        Tsl::ResetSettings();
        Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", Tsl::FromUtf8(batchLimit));
        document = Tsl::MakeObject<Host::CDocument>();
        ProcessDocument({TwoColumnPage(),
                         Typeset::CPageBuilder().Text({300, 300}, LeftColumn).Text({1300, 300}, RightColumn).Build(),
                         OneColumnPage()});
        std::vector<bool> flags;
        for (const auto& section : Sections()) {
            flags.push_back(section->GetProperties().hasUniformColumns);
        }
        return flags;
    };
    EXPECT_THAT(uniformColumnsOfSections(""), ElementsAre(true, false));
    // The first batch takes the two pages of columns, the second the page of one column.
    EXPECT_THAT(uniformColumnsOfSections("2"), ElementsAre(true, false));
}

// Scans of one report with a running header: one paper for all, and what the margins leave is the content.
TEST_F(DocumentOutput, ThreeA4ScansWithHeadersAreOneSectionOnA4)
{
    constexpr int PageCount = 3;
    std::vector<Tsl::CPtr<Host::CPage>> pages;
    pages.reserve(PageCount);
    for (int index = 0; index < PageCount; ++index) {
        pages.push_back(Typeset::CPageBuilder()
                            .Text({300, 150}, {"Annual report of the harbour"})
                            .Text({300, 400}, FullPage(FullWidth))
                            .Build());
    }
    ProcessDocument(std::move(pages));

    ASSERT_EQ(Sections().size(), 1U);
    const TextLayout::CSectionPaper& paper = Sections()[0]->GetPaper();
    EXPECT_EQ(paper.pageSize, (Tsl::CSize{59500, 84200}));
    const TextLayout::CDocumentColumns& columns = Sections()[0]->GetColumns();
    ASSERT_EQ(columns.columns.Size(), 1);
    EXPECT_EQ(paper.margins.left + (columns.columns[0].right - columns.columns[0].left) + paper.margins.right, 59500);
    for (int index = 0; index < 3; ++index) {
        const TextLayout::IPageStructure& page = Page(index).GetStructure();
        EXPECT_EQ(page.GetPageFormat(), (TextLayout::CPageFormat{TextLayout::PaperSize::A4, false})) << index;
        EXPECT_EQ(page.GetPageRect().Size(), (Tsl::CSize{59500, 84200})) << index;
        const TextLayout::CPageMargins margins = page.GetMargins();
        EXPECT_GT(margins.top, 0) << index;
        EXPECT_GT(margins.left, 0) << index;
    }
}

TEST_F(DocumentOutput, PortraitLandscapeAndBlankPagesEachGetTheirPaper)
{
    ProcessDocument({TwoBlockPage("A page that stands upright"),
                     Typeset::CPageBuilder()
                         .Size({3508, 2480})
                         .Text({300, 300}, {"A page that lies on its side", "with a line more."})
                         .Build(),
                     Typeset::CPageBuilder().Build()});

    EXPECT_EQ(Page(0).GetStructure().GetPageFormat(), (TextLayout::CPageFormat{TextLayout::PaperSize::A4, false}));
    EXPECT_EQ(Page(1).GetStructure().GetPageFormat(), (TextLayout::CPageFormat{TextLayout::PaperSize::A4, true}));
    EXPECT_FALSE(Page(2).GetStructure().GetPageRect().IsEmpty());
}

// Pages of A4 and of A5 keep their own papers, unless the parameters ask for one page size for all upright pages.
TEST_F(DocumentOutput, PagesOfTwoSizesShareOnePaperOnlyWhenOneSizeIsAsked)
{
    const auto formatsIn = [this](PageSizeDetectionMode mode) {
        document = Tsl::MakeObject<Host::CDocument>();
        params->SetPageSizeDetectionMode(mode);
        std::vector<Tsl::CPtr<Host::CPage>> pages;
        for (const Tsl::CSize size :
             {Tsl::CSize{2480, 3508}, Tsl::CSize{2480, 3508}, Tsl::CSize{1748, 2480}, Tsl::CSize{1748, 2480}}) {
            pages.push_back(Typeset::CPageBuilder().Size(size).Text({200, 200}, LeftColumn).Build());
        }
        ProcessDocument(std::move(pages));
        std::vector<TextLayout::PaperSize> formats;
        for (int index = 0; index < 4; ++index) {
            formats.push_back(Page(index).GetStructure().GetPageFormat().paperSize);
        }
        return formats;
    };
    using TextLayout::PaperSize;
    EXPECT_THAT(formatsIn(PageSizeDetectionMode::Auto),
                ElementsAre(PaperSize::A4, PaperSize::A4, PaperSize::A5, PaperSize::A5));
    EXPECT_THAT(formatsIn(PageSizeDetectionMode::SinglePageSize), Each(PaperSize::A4));
}

TEST_F(DocumentOutput, APageAtSixHundredDotsPerInchGetsThePaperOfOneAtThreeHundred)
{
    const auto paperAt = [this](int resolution) {
        document = Tsl::MakeObject<Host::CDocument>();
        const int scale = resolution / 300;
        ProcessDocument({Typeset::CPageBuilder(resolution)
                             .Text({300 * scale, 300 * scale}, FullWidth, {.size = 12})
                             .Text({300 * scale, 800 * scale}, FullWidth, {.size = 12})
                             .Build()});
        return std::pair(Page(0).GetStructure().GetPageFormat(), Page(0).GetStructure().GetPageRect().Size());
    };
    const auto at300 = paperAt(300);
    EXPECT_EQ(at300.first, (TextLayout::CPageFormat{TextLayout::PaperSize::A4, false}));
    EXPECT_EQ(paperAt(600), at300);
}

} // namespace
} // namespace Lumora
