/*
 * Runs the whole search for sections and columns on small typeset pages and compares the outcome
 * as words. The letters of the batch are summarised first, because layouts are scored by them;
 * Find then leaves one layout in each section, builds the chosen columns into the page and stores
 * a reduced form in the host's page entry. Later tests take that stored form into a second batch
 * that does not load the page, and check the helpers that detect conflicts and move elements
 * between columns and frames.
 */
#include "layout/sections/PageStructureFinder.h"

#include "entry/document/PagePrivateStorage.h"
#include "layout/sections/ColumnLayoutBuilder.h"
#include "layout/sections/PageColumnHypothesesFinder.h"
#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPreFontFinder.h"
#include "pagemodel/results/LumoraColumn.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first word of each text serves as its name: ElementOf looks elements up by it and the
// expectations list it. It has to stay unique within a page.
const Typeset::CTexts LeftColumn = {"Alpha keeps the harbour", "log of every ship that", "comes in or goes out",
                                    "and of the tides."};
const Typeset::CTexts RightColumn = {"Gamma reads the log each", "morning and writes the", "numbers into the book",
                                     "of the harbour."};

// The words of each column of each section, and of the frames of each section after them.
struct CDrawnSection {
    std::vector<std::vector<std::string>> columns;
    std::vector<std::string> frames;

    // ElementsAre needs the comparison, and the test library finds PrintTo through the argument's
    // type to show readable sections when a test fails.
    friend bool operator==(const CDrawnSection&, const CDrawnSection&) = default;
    friend void PrintTo(const CDrawnSection& section, std::ostream* stream)
    {
        for (const std::vector<std::string>& column : section.columns) {
            *stream << "[" << testing::PrintToString(column) << "] ";
        }
        *stream << "frames " << testing::PrintToString(section.frames);
    }
};

std::vector<CDrawnSection> Sections(const CPageStructureHypotheses& hypotheses)
{
    std::vector<CDrawnSection> sections;
    for (const CSectionHypothesis* section : hypotheses.sections) {
        // An ASSERT cannot be used here, since it returns without a value and this function has to
        // return one. One layout is expected because the search has already made its choice.
        EXPECT_EQ(section->layouts.Size(), 1);
        const CColumnLayoutHypothesis& layout = *section->layouts.First();
        CDrawnSection& drawn = sections.emplace_back();
        for (const CColumnHypothesis* column : layout.columns) {
            drawn.columns.push_back(Words(column->elements.Span()));
        }
        for (const CFrameHypothesis* frame : layout.frames) {
            const std::vector<std::string> words = Words(frame->elements.Span());
            // The words of all frames of a section run into one list, so these tests do not see
            // which elements share a frame.
            drawn.frames.insert(drawn.frames.end(), words.begin(), words.end());
        }
    }
    return sections;
}

// The layouts are scored by the letters of each text against those of its page.
void SummariseLetters(CBriefLineAllocator& batch)
{
    // Candidates are collected from each page before the summaries are built, so that the
    // summaries rest on the whole batch.
    CBriefPreFontFinder letters(batch, false);
    for (CBriefPage* page : batch.GetPages()) {
        letters.FindCandidates(*page);
    }
    letters.BuildSummaries();
}

void FindStructure(const CBriefDocumentOfPages& document, CPageStructureFinder& finder)
{
    // This has to come before Find, which compares the letters of the texts when it scores
    // layouts. Tests that expect a fresh choice of columns go through this helper.
    SummariseLetters(document.Batch());
    finder.Find();
}

std::vector<CDrawnSection> FindSections(const Tsl::CPtr<Host::CPage>& page)
{
    const CBriefDocumentOfPages document({page});
    CPageStructureFinder finder(document.Batch().GetPages(), {});
    FindStructure(document, finder);
    // The words are copied into strings, so the result outlives the document and the finder, which
    // both end here.
    return Sections(*finder.GetHypotheses().First());
}

TEST(PageStructureFinder, PutsAWideTitleOverTwoColumnsInASectionOfItsOwn)
{
    const auto page = Analysed(Typeset::CPageBuilder()
                                   .Text({300, 200}, {"Omega The harbour of the northern town and its ships"})
                                   .Text({300, 400}, LeftColumn)
                                   .Text({1300, 400}, RightColumn)
                                   .Build());
    // The title stands alone at the top and gets one column; the two texts that start together at
    // 400 become the two columns of a second section.
    EXPECT_THAT(FindSections(page),
                ElementsAre(CDrawnSection{{{"Omega"}}, {}}, CDrawnSection{{{"Alpha"}, {"Gamma"}}, {}}));
}

TEST(PageStructureFinder, BuildsTheChosenColumnsIntoThePage)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 200}, {"Omega The harbour of the northern town"})
                                                       .Text({300, 400}, LeftColumn)
                                                       .Text({1300, 400}, RightColumn)
                                                       .Build())});
    CPageStructureFinder finder(document.Batch().GetPages(), {});
    FindStructure(document, finder);

    // Read from the page and not from the finder, which shows that Find itself writes the result
    // into the page.
    const CPagePrimaryStructure& structure = *document.Page(0).GetPrimaryStructure();
    // The sizes are asserted before indexing, so a wrong count ends the test and does not read
    // past the end.
    ASSERT_EQ(structure.GetSections().Size(), 2);
    EXPECT_EQ(structure.GetSections()[0]->GetColumns().Size(), 1);
    const CLumoraSection& columns = *structure.GetSections()[1];
    ASSERT_EQ(columns.GetColumns().Size(), 2);
    EXPECT_THAT(Words(columns.GetColumns()[0]->GetElements()), ElementsAre("Alpha"));
    EXPECT_THAT(Words(columns.GetColumns()[1]->GetElements()), ElementsAre("Gamma"));
}

TEST(PageStructureFinder, MakesOneWholePageSectionWhereNothingStandsSideBySide)
{
    // The texts start at 200 and 500 and the picture at 800, so no two elements share a height,
    // even though the picture stands far to the right.
    const auto page = Analysed(Typeset::CPageBuilder()
                                   .Text({300, 200}, LeftColumn)
                                   .Text({300, 500}, RightColumn)
                                   .Picture({1500, 800, 1900, 1000})
                                   .Build());
    const CBriefDocumentOfPages document({page});
    CPageStructureFinder finder(document.Batch().GetPages(), {});
    FindStructure(document, finder);
    const CPageStructureHypotheses& hypotheses = *finder.GetHypotheses().First();
    ASSERT_EQ(hypotheses.sections.Size(), 1);
    const CSectionHypothesis& section = *hypotheses.sections.First();
    EXPECT_TRUE(section.isWholePage);
    // The section reaches from the top of the first element's group rectangle to the bottom of the
    // last one's, not to the edges of the page.
    EXPECT_EQ(section.top, ElementOf(document.Page(0), "Alpha").GetLayout().groupRect.top);
    EXPECT_EQ(section.bottom, document.Page(0).GetElements().back()->GetLayout().groupRect.bottom);
    // Without any column beside it, the first column takes whatever lies under or beside it.
    EXPECT_THAT(Sections(hypotheses), ElementsAre(CDrawnSection{{{"Alpha", "Gamma", "picture"}}, {}}));
}

TEST(PageStructureFinder, LeavesAPageWithoutElementsWithoutSections)
{
    const auto page = Analysed(Typeset::CPageBuilder().Build());
    // A page without elements still has its entry among the hypotheses, only with no sections in
    // it.
    EXPECT_THAT(FindSections(page), IsEmpty());
}

TEST(PageStructureFinder, KeepsOnlyTheWiderOfTwoColumnsFarApart)
{
    // The gap of 1300 pixels is more than 3/2 of the narrower column.
    const auto page = Analysed(Typeset::CPageBuilder()
                                   .Size({3000, 2000})
                                   .Text({100, 400}, {"Alpha keeps it", "and more"})
                                   .Text({1900, 400}, {"Gamma reads the log each day", "and more of it"})
                                   .Build());
    const std::vector<CDrawnSection> sections = FindSections(page);
    ASSERT_EQ(sections.size(), 1U);
    EXPECT_THAT(sections[0].columns, ElementsAre(ElementsAre("Gamma")));
    // The narrower column is given up but its text is not lost: it moves to a frame of the same
    // section.
    EXPECT_THAT(sections[0].frames, ElementsAre("Alpha"));
}

TEST(PageStructureFinder, StoresTheChosenColumnsWithoutElementsForTheBatchesThatDoNotAnalyseThePage)
{
    const auto page = Analysed(Typeset::CPageBuilder()
                                   .Text({300, 200}, {"Omega The harbour of the northern town and its ships"})
                                   .Text({300, 400}, LeftColumn)
                                   .Text({1300, 400}, RightColumn)
                                   .Build());
    // Declared outside the block because it has to outlive the first batch.
    CPageStructureHypotheses stored;
    {
        const CBriefDocumentOfPages document({page});
        CPageStructureFinder finder(document.Batch().GetPages(), {});
        FindStructure(document, finder);
        // The batch and its finder end with this block, so the form is copied out of the page
        // entry before they go.
        CStructureHypotheses::CopyStoredForm(document.Page(0).GetHostPageEntry().structureHypotheses, stored);
    }
    ASSERT_EQ(stored.sections.Size(), 2);
    const CColumnLayoutHypothesis& columns = *stored.sections[1]->layouts.First();
    EXPECT_EQ(stored.sections[1]->layouts.Size(), 1);
    ASSERT_EQ(columns.columns.Size(), 2);
    // Text height and line counts are stored as numbers, because the elements they could be
    // counted from are not kept.
    EXPECT_GT(columns.textHeight, 0);
    EXPECT_GT(columns.columns[1]->lineCount, 0);
    EXPECT_TRUE(columns.columns[1]->elements.IsEmpty() && columns.frameElements.IsEmpty());

    // A batch that does not load the page compares its neighbours with these, and builds and stores nothing.
    const CBriefDocumentOfPages document({page}, {0});
    CPageStructureHypotheses unloaded;
    unloaded.page = &document.Page(0);
    // A section cannot be added for a page that is not loaded; its hypotheses can only come from
    // the stored form.
    EXPECT_THROW(CStructureHypotheses::AddSection(unloaded, 0, 1000, false), Tsl::CInternalError);
    // Hands the form of the first batch to the page entry of the second, where Find looks for it.
    CStructureHypotheses::CopyStoredForm(stored, document.Page(0).GetHostPageEntry().structureHypotheses);
    CPageStructureFinder finder(document.Batch().GetPages(), {});
    // Called without summarising letters, since there is nothing to score on a page that is not
    // loaded.
    finder.Find();
    const CPageStructureHypotheses& lent = *finder.GetHypotheses().First();
    // The page pointer has to name the page of this batch; the one that the form was made from is
    // gone.
    EXPECT_EQ(lent.page, &document.Page(0));
    ASSERT_EQ(lent.sections.Size(), 2);
    EXPECT_EQ(lent.sections[1]->layouts.First()->columns[1]->left, columns.columns[1]->left);
    // Both a missing structure and one without sections count as nothing built.
    EXPECT_TRUE(document.Page(0).GetPrimaryStructure() == nullptr ||
                document.Page(0).GetPrimaryStructure()->GetSections().IsEmpty());
    // The stored form is still complete after Find, so it was lent and not moved out.
    EXPECT_EQ(document.Page(0).GetHostPageEntry().structureHypotheses.sections.Size(), 2);
}

TEST(ColumnLayoutBuilder, ConflictsOnlyWhereElementsOverlapInHeight)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 200}, {"Alpha", "one"})
                                                       .Text({1300, 220}, {"Beta", "two"})
                                                       .Text({300, 900}, {"Gamma"})
                                                       .Build())});
    const CBriefPage& page = document.Page(0);
    // Alpha and Beta start at 200 and 220 with two lines each, so their heights overlap although
    // 1000 pixels separate their left edges. The next check swaps the arguments, as the answer
    // must not depend on their order.
    EXPECT_TRUE(AreElementsInConflict(ElementOf(page, "Alpha"), ElementOf(page, "Beta")));
    EXPECT_TRUE(AreElementsInConflict(ElementOf(page, "Beta"), ElementOf(page, "Alpha")));
    // Gamma shares Alpha's left edge but starts 700 lower, so both can stand in one column.
    EXPECT_FALSE(AreElementsInConflict(ElementOf(page, "Alpha"), ElementOf(page, "Gamma")));
}

TEST(StructureHypotheses, FrameElementsAndColumnsMoveTogether)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    CColumnLayoutHypothesis layout;
    CColumnHypothesis& column = layout.columns.AddNew();
    CStructureHypotheses::AddElement(column, ElementOf(page, "Alpha"));
    CStructureHypotheses::AddElement(column, ElementOf(page, "Beta"));
    // An empty extent stays empty; the vertical one follows the elements.
    EXPECT_EQ(column.left, column.right);
    EXPECT_EQ(column.top, ElementOf(page, "Alpha").GetLayout().groupRect.top);
    EXPECT_EQ(column.bottom, ElementOf(page, "Beta").GetLayout().groupRect.bottom);
    EXPECT_EQ(column.lineCount, 2);

    // The removed element is not dropped: Alpha becomes a frame element of the layout, which is
    // why the layout is passed along with the column.
    CStructureHypotheses::RemoveElement(layout, column, 0);
    EXPECT_EQ(column.lineCount, 1);
    // Beta, still in the column, follows Alpha into the frames. The layout no longer holds the
    // column afterwards, so the later checks read only the layout and not the reference.
    CStructureHypotheses::DeleteColumn(layout, 0);
    EXPECT_TRUE(layout.columns.IsEmpty());
    EXPECT_THAT(Words(layout.frameElements.Span()), ElementsAre("Alpha", "Beta"));
    ASSERT_EQ(layout.frames.Size(), 2);
    // A frame made for one element takes over exactly that element's group rectangle.
    EXPECT_EQ(layout.frames[1]->rect, ElementOf(page, "Beta").GetLayout().groupRect);

    // The role is changed on the shared page element itself, so this comes last. As a caption the
    // text is irregular, and AddFrameElement refuses it.
    ElementOf(page, "Gamma").GetLayout().role = ElementRole::Caption;
    EXPECT_TRUE(CStructureHypotheses::IsIrregularElement(ElementOf(page, "Gamma")));
    EXPECT_THROW(CStructureHypotheses::AddFrameElement(layout, ElementOf(page, "Gamma")), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
