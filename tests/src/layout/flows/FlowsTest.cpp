/*
 * Draws small pages, runs the analysis on them and checks how text blocks are cut at pictures, how
 * far elements may grow, and where pages and columns break. The cutting and page break tests run
 * the document steps up to the one under test and then read the pages of the batch. The growth
 * tests question the inflator directly about one element of an analysed page. The column test
 * prepares font sizes and a section by hand before it asks for breaks.
 */
#include "layout/flows/FlowedPageElementsSplitter.h"
#include "layout/flows/PageBreakFinder.h"
#include "layout/flows/PageElementInflator.h"
#include "layout/structure/LumoraStructureBuilder.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefPreFontFinder.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/AnalyseThrough.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include "entry/params/LumoraParams.h"
#include "pagemodel/BriefDaBlock.h"
#include <cstdio>
#include <string>

namespace Lumora {
namespace {

using testing::ElementsAre;

Typeset::CTexts Lines(int count, const std::string& word)
{
    Typeset::CTexts lines;
    for (int index = 0; index < count; ++index) {
        lines.push_back(word + " keeps a record of every vessel " + std::to_string(index));
    }
    return lines;
}

// The number of lines of each text element of the only page, in block order.
std::vector<int> LineCountsAfter(DocumentStep step, const Typeset::CPageBuilder& builder, bool isPdfEditMode = false)
{
    CDrawnDocument drawn;
    drawn.pages.push_back(builder.Build());
    const auto params = Tsl::MakeObject<CLumoraParams>();
    params->SetFlag(QF_PdfEditMode, isPdfEditMode);
    const CAnalysedDocument analysed = AnalyseThrough(step, drawn, *params);
    std::vector<int> counts;
    for (const CBriefText* text : static_cast<const CBriefLineAllocator&>(analysed).GetPage(0).GetTexts()) {
        counts.push_back(text->GetLineCount());
    }
    return counts;
}

// Lines of text above a gap of blank lines and under it.
Typeset::CTexts LinesAroundAGap(int above, int gap, int below)
{
    Typeset::CTexts lines = Lines(above, "Above");
    lines.insert(lines.end(), gap, "");
    const Typeset::CTexts after = Lines(below, "Below");
    lines.insert(lines.end(), after.begin(), after.end());
    return lines;
}

// The picture stands out of the text far enough to be no background of it.
TEST(FlowedPageElementsSplitter, CutsATextBlockUnderAPictureSetIntoIt)
{
    // A line takes 60 pixels, so eight lines from 300 end at 780 and the three blank ones at 960.
    // A picture from 790 to 950 therefore lies inside the gap.
    const Typeset::CTexts lines = LinesAroundAGap(8, 3, 10);
    const auto withPicture = [&](const Tsl::CRect& box, bool isPdfEditMode = false) {
        Typeset::CPageBuilder builder;
        builder.Text({300, 300}, lines).Picture(box);
        return LineCountsAfter(DocumentStep::FlowedElements, builder, isPdfEditMode);
    };

    // Blank lines are not counted: the 21 strings give 18 lines, cut here into 8 above the picture
    // and 10 under it. The other three cases each change one thing, the picture's place across,
    // its top or the mode, and the block stays whole.
    EXPECT_THAT(withPicture({1390, 790, 1990, 950}), ElementsAre(8, 10));
    EXPECT_THAT(withPicture({2000, 790, 2300, 950}), ElementsAre(18)) << "beside the text";
    EXPECT_THAT(withPicture({1390, 310, 1990, 950}), ElementsAre(18)) << "over its lines";
    EXPECT_THAT(withPicture({1390, 790, 1990, 950}, true), ElementsAre(18)) << "in PDF edit mode";
}

TEST(FlowedPageElementsSplitter, CutsNoTextNearItsTop)
{
    Typeset::CPageBuilder builder;
    // The first line ends at 360 and the gap at 480, so this picture lies in its gap as well. What
    // prevents the cut is its place, at most 180 pixels below the top, where five lines would take
    // 300.
    builder.Text({300, 300}, LinesAroundAGap(1, 2, 10)).Picture({1390, 370, 1990, 440});

    EXPECT_THAT(LineCountsAfter(DocumentStep::FlowedElements, builder), ElementsAre(11))
        << "fewer than five line heights below the top";
}

TEST(PageElementInflator, GrowsUpToAPixelBeforeTheNeighbour)
{
    const auto limitsBeside = [](int gap) {
        Typeset::CPageBuilder builder;
        builder.Text({300, 300}, {"The harbour master"});
        // The picture's place depends on the right edge of the text, so the text is first measured
        // in a document of its own. The rectangle is returned by value because that document ends
        // with the lambda.
        const Tsl::CRect text = [&builder] {
            const CBriefDocumentOfPages first({Analysed(builder.Build())});
            return first.Page(0).GetTexts()[0]->GetElement().GetRect();
        }();
        builder.Picture({text.right + gap, text.top, text.right + gap + 300, text.bottom});
        const CBriefDocumentOfPages document({Analysed(builder.Build())});
        CBriefPageElement& element = document.Page(0).GetTexts()[0]->GetElement();
        return CPageElementInflator::GetGrowthLimits({element, document.Page(0)}).right;
    };
    // The limit is a distance to grow by, not a coordinate. A gap of 3 leaves 2 pixels, and a gap
    // of 0 leaves 0 rather than -1. With the neighbour far away a fixed limit holds: 1500 x 300 /
    // 7200 is 62.5, which becomes 63.
    EXPECT_EQ(limitsBeside(3), 2);
    EXPECT_EQ(limitsBeside(0), 0);
    EXPECT_EQ(limitsBeside(1000), 63) << "1500/7200 inch at 300 dots per inch";
}

// Lines of a drawn page that fill it down to its foot.
constexpr int FullPageLines = 50;

TEST(PageElementInflator, TextReachesBeyondItsLettersExceptInPdfEditMode)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder().Text({300, 300}, {"The harbour"}).Build())});
    CBriefPageElement& element = document.Page(0).GetTexts()[0]->GetElement();
    const Tsl::CRect scanned = CPageElementInflator::GetTextExtent({element, document.Page(0), false});
    const Tsl::CRect exact = CPageElementInflator::GetTextExtent({element, document.Page(0), true});
    // An empty extent would let the comparison below pass or fail without saying anything about
    // letters.
    ASSERT_FALSE(exact.IsEmpty());
    // 100 x 300 / 7200 is 4.17, hence 4 pixels. They are added on the right and at the bottom,
    // while the left and top edges stay where they are.
    EXPECT_EQ(scanned, (Tsl::CRect{exact.left, exact.top, exact.right + 4, exact.bottom + 4}))
        << "100/7200 inch at 300 dots per inch";
}

TEST(PageBreakFinder, TheFirstPageBreaksAndRunningTextRunsOn)
{
    // The first page is full, so that its text runs on to the next without a gap that would start a new section.
    std::vector<std::string> firstPage(FullPageLines, ".|every vessel that comes in and goes out is written down");
    firstPage.front() = ".|The harbour master keeps a record of";
    const auto document = DocumentFromText({firstPage, {".|Readings are taken twice a day."}});
    const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::PageBreaks, document);
    const CBriefLineAllocator& batch = analysed;
    // The first page counts as having a break although no page precedes it; the second goes on
    // with the running text and has none.
    EXPECT_TRUE(batch.GetPage(0).GetPrimaryStructure()->HasPageBreak());
    EXPECT_FALSE(batch.GetPage(1).GetPrimaryStructure()->HasPageBreak());
}

} // namespace
} // namespace Lumora

namespace Lumora {
namespace {

// Two columns of two blocks each, the right one set in the given size; the column breaks as the page alone decides.
bool HasColumnBreaks(double rightSize)
{
    Typeset::CPageBuilder builder;
    builder.Text({300, 300}, {"Alpha keeps a log"}, {.size = 10})
        .Text({300, 500}, {"Beta reads it"}, {.size = 10})
        .Text({1300, 300}, {"Gamma writes it"}, {.size = rightSize})
        .Text({1300, 500}, {"Delta signs it"}, {.size = rightSize});
    const CBriefDocumentOfPages document({Analysed(builder.Build())});
    CBriefPreFontFinder sizes(document.Batch(), false);
    // Candidates are collected before the summaries are built, and both steps are done before the
    // breaks are looked for, since those depend on font sizes.
    sizes.FindCandidates(document.Page(0));
    sizes.BuildSummaries();
    // The numbers are places of blocks in the order they were added above: 0 and 1 stand at 300
    // across, 2 and 3 at 1300.
    CLumoraStructureBuilder::Build(OneSection(document.Page(0), {{0, 1}, {2, 3}}));
    CPageBreakFinder::FindColumnBreaks(document.Batch());
    // Both ways of deciding must agree in each call, whatever result the calling test expects.
    EXPECT_EQ(document.Page(0).GetPrimaryStructure()->HasColumnBreaks(), HasFontBreakBetweenColumns(document.Page(0)));
    return document.Page(0).GetPrimaryStructure()->HasColumnBreaks();
}

TEST(PageBreakFinder, ColumnsOfDifferentFontSizesBreakHard)
{
    // The left column is set in size 10 in both calls, so the second call has equal sizes and no
    // break.
    EXPECT_TRUE(HasColumnBreaks(12)) << "16 x 2 > 22";
    EXPECT_FALSE(HasColumnBreaks(10));
}

} // namespace
} // namespace Lumora
