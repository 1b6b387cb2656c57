#include "layout/separators/SeparatorClassifier.h"
#include "entry/params/LumoraParams.h"
#include "host/objects/blocks/SeparatorBlocks.h"
#include "layout/structure/LumoraStructureBuilder.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/AnalyseThrough.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

// The page after the page operation, with one section whose columns hold the given elements, by index, and a frame
// of the others, and its separators classified in that structure.
class CClassifiedPage {
public:
    CClassifiedPage(Tsl::CPtr<Host::CPage> page, const std::vector<std::vector<int>>& columns)
        : document({Analysed(std::move(page))})
    {
        CLumoraStructureBuilder::Build(OneSection(Page(), columns));
        CSeparatorClassifier::CContext context{Results(), {}};
        CSeparatorClassifier::ClassifyPageStructure(context, Page());
    }

    CBriefPage& Page() const { return document.Page(0); }
    CDocumentResults& Results() const { return document.Batch().GetDocumentResults(); }
    const CLumoraSection& Section() const { return *Page().GetPrimaryStructure()->GetSections()[0]; }
    std::vector<int> Classes() const
    {
        std::vector<int> classes;
        for (const CBriefSeparator* separator : Page().GetSeparators()) {
            classes.push_back(separator->separatorClass);
        }
        return classes;
    }

private:
    CBriefDocumentOfPages document;
};

Typeset::CPageBuilder TwoColumns()
{
    Typeset::CPageBuilder builder;
    builder.Text({300, 300}, {"Alpha keeps a log"})
        .Text({300, 500}, {"Beta reads it"})
        .Text({1300, 300}, {"Gamma writes it"})
        .Text({1300, 500}, {"Delta signs it"});
    return builder;
}

TEST(SeparatorClassifier, RuleInTheGutterSeparatesTheColumns)
{
    Typeset::CPageBuilder builder = TwoColumns();
    builder.Rule({1100, 300}, {1100, 560});
    {
        const CClassifiedPage page(builder.Build(), {{0, 1}, {2, 3}});
        EXPECT_THAT(page.Classes(), ElementsAre(SC_ColumnSeparator));
        const CBriefSeparator* rule = page.Page().GetSeparators()[0];
        EXPECT_EQ(page.Section().GetColumns()[0]->GetRightSeparator(), rule);
        EXPECT_EQ(page.Section().GetColumns()[1]->GetLeftSeparator(), rule);
    }
    const CClassifiedPage oneColumn(builder.Build(), {{0, 1, 2, 3}});
    EXPECT_THAT(oneColumn.Classes(), ElementsAre(SC_None)) << "a column is needed on each side";
}

Tsl::CPtr<Host::CPage> BoxedPage(const Typeset::CTexts& lines, const Tsl::CRect& box)
{
    Tsl::CPtr<Host::CPage> page = Typeset::CPageBuilder().Text({300, 300}, lines).Build();
    const Tsl::CPoint corners[] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    Tsl::CObjectArray<Host::CSeparatorBlock> sides;
    for (int side = 0; side < 4; ++side) {
        sides.Add(Tsl::MakeObject<Host::CSeparatorBlock>(corners[side], corners[(side + 1) % 4], 3));
    }
    page->Add(Tsl::MakeObject<Host::CSeparatorsBoxBlock>(sides));
    return page;
}

TEST(SeparatorClassifier, BoxRoundAParagraphBoxesItsLines)
{
    const Typeset::CTexts lines{"The harbour master keeps a"};
    {
        const CClassifiedPage boxed(BoxedPage(lines, {270, 280, 1140, 380}), {{0}});
        EXPECT_THAT(boxed.Classes(), ElementsAre(SC_TextBox));
        const auto& runs = boxed.Results().GetBoxedTextResults().boxedRuns;
        ASSERT_THAT(runs, SizeIs(1));
        EXPECT_EQ(runs[0].lineCount, 1);
        EXPECT_EQ(runs[0].value, 0) << "of solid rules";
    }

    const CClassifiedPage cut(BoxedPage(lines, {270, 280, 700, 380}), {{0}});
    EXPECT_THAT(cut.Classes(), ElementsAre(SC_TextBox));
    EXPECT_TRUE(cut.Results().GetBoxedTextResults().boxedRuns.IsEmpty()) << "the box cuts the paragraph";
}

TEST(SeparatorClassifier, RuleUnderAParagraphUnderlinesOneLineAndBordersMore)
{
    const auto ruleUnder = [](const Typeset::CTexts& lines) {
        Typeset::CPageBuilder builder;
        builder.Text({300, 300}, lines);
        const Tsl::CRect text = [&builder] {
            const CBriefDocumentOfPages document({Analysed(builder.Build())});
            return document.Page(0).GetTexts()[0]->GetRect();
        }();
        builder.Rule({text.left, text.bottom + 4}, {text.right, text.bottom + 4});
        const CClassifiedPage page(builder.Build(), {{0}});
        EXPECT_THAT(page.Classes(), ElementsAre(SC_ParagraphRule));
        const CBoxedTextResults& results = page.Results().GetBoxedTextResults();
        return std::pair{results.boxedCharLines.Size(), results.linesOfSecondKind.Size()};
    };
    EXPECT_EQ(ruleUnder({"The harbour master"}), std::pair(1, 0));
    EXPECT_EQ(ruleUnder({"The harbour master keeps a", "record of every vessel"}), std::pair(0, 1));
}

TEST(SeparatorClassifier, RuleBetweenTwoSectionsSeparatesThem)
{
    Typeset::CPageBuilder builder;
    builder.Text({300, 300}, {"Alpha keeps a log"}).Text({300, 900}, {"Gamma writes it"});
    builder.Rule({300, 600}, {1000, 600}).Rule({300, 1200}, {1000, 1200});
    const CBriefDocumentOfPages document({Analysed(builder.Build())});
    CBriefPage& page = document.Page(0);
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &page;
    AddSection(hypotheses, {{"Alpha"}});
    AddSection(hypotheses, {{"Gamma"}});
    CLumoraStructureBuilder::Build(hypotheses);
    CSeparatorClassifier::CContext context{document.Batch().GetDocumentResults(), {}};
    CSeparatorClassifier::ClassifyPageStructure(context, page);

    const CBriefSeparator* between = page.GetSeparators()[0];
    EXPECT_EQ(between->separatorClass, SC_SectionSeparator);
    EXPECT_EQ(page.GetSeparators()[1]->separatorClass, SC_None) << "below the last section";
    const auto& sections = page.GetPrimaryStructure()->GetSections();
    ASSERT_THAT(sections, SizeIs(2));
    EXPECT_EQ(sections[0]->GetSeparatorBelow(), between);
    EXPECT_EQ(sections[1]->GetSeparatorAbove(), between);
}

TEST(SeparatorClassifier, FrameRuledAboveAndBelowKeepsBothBorders)
{
    Typeset::CPageBuilder builder;
    builder.Text({300, 300}, {"The harbour master keeps a"}).Picture({300, 700, 1000, 1000});
    builder.Rule({300, 690}, {1000, 690}).Rule({300, 1010}, {1000, 1010});
    const CClassifiedPage page(builder.Build(), {{0}});
    EXPECT_THAT(page.Classes(), ElementsAre(SC_FrameBorder, SC_FrameBorder));
    ASSERT_THAT(page.Section().GetFrames(), SizeIs(1));
    EXPECT_EQ(page.Section().GetFrames()[0]->GetBindings()[0]->GetBorderSides(), BS_Top | BS_Bottom);
}

TEST(SeparatorClassifier, FrameBorderRunsAlongThreeQuartersOfTheElement)
{
    // The picture is 701 pixels wide; three quarters of that, truncated, are 525.
    const auto classOfRuleAbove = [](int ruleWidth) {
        Typeset::CPageBuilder builder;
        builder.Text({300, 300}, {"The harbour master keeps a"}).Picture({300, 700, 1001, 1000});
        builder.Rule({300, 690}, {300 + ruleWidth, 690});
        return CClassifiedPage(builder.Build(), {{0}}).Classes();
    };
    EXPECT_THAT(classOfRuleAbove(525), ElementsAre(SC_FrameBorder));
    EXPECT_THAT(classOfRuleAbove(524), ElementsAre(testing::Ne(SC_FrameBorder)));
}

} // namespace
} // namespace Lumora

namespace Lumora {
namespace {

// Four pages with one footnote each; the rules above the footnotes are drawn on the pages listed.
std::vector<int> FootnoteRuleClasses(const std::vector<int>& ruledPages)
{
    std::vector<std::vector<std::string>> pages;
    for (int page = 1; page <= 4; ++page) {
        const std::string number = std::to_string(page);
        pages.push_back({"B|The harbour master keeps a record of",
                         "B|every vessel<sup>" + number + "</sup> that enters", "B|the port, and of the cargo that it",
                         "B|brings in, with the names of the crew", "B|and the day on which it leaves again.",
                         "B|The record goes back a long way.", "", "N|" + number + " Since the year 1902."});
    }
    auto document = DocumentFromText({pages[0], pages[1], pages[2], pages[3]});
    for (const int page : ruledPages) {
        document.pages[page]->Add(
            Tsl::MakeObject<Host::CSeparatorBlock>(Tsl::CPoint{300, 705}, Tsl::CPoint{800, 705}, 3));
    }
    const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::SeparatorStructure, document);
    std::vector<int> classes;
    for (const CBriefPage* page : static_cast<const CBriefLineAllocator&>(analysed).GetPages()) {
        for (const CBriefSeparator* separator : page->GetSeparators()) {
            classes.push_back(separator->separatorClass);
        }
    }
    return classes;
}

TEST(SeparatorClassifier, RulesAboveTheFootnotesOfMostPagesSeparateThem)
{
    EXPECT_THAT(FootnoteRuleClasses({0, 1, 3}),
                ElementsAre(SC_FootnoteSeparator, SC_FootnoteSeparator, SC_FootnoteSeparator));
    EXPECT_THAT(FootnoteRuleClasses({0, 2}), testing::AllOf(SizeIs(2), Each(testing::Ne(SC_FootnoteSeparator))))
        << "two pages of four are not more than half";
}

} // namespace
} // namespace Lumora
