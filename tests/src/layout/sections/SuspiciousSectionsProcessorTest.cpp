#include "layout/sections/SuspiciousSectionsProcessor.h"

#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;

// A section over the elements, with one column of those in `column` and frames of the others.
CSectionHypothesis& AddBand(CPageStructureHypotheses& hypotheses, const std::vector<std::string>& column,
                            const std::vector<std::string>& frames)
{
    const CBriefPage& page = *hypotheses.page;
    CSectionHypothesis& section = hypotheses.sections.AddNew();
    CColumnLayoutHypothesis& layout = section.layouts.AddNew();
    CColumnHypothesis& columnHypothesis = layout.columns.AddNew();
    Tsl::CRect rect;
    for (const std::string& word : column) {
        CBriefPageElement& element = ElementOf(page, word);
        CStructureHypotheses::AddElement(columnHypothesis, element);
        section.elements.Add(&element);
        rect |= element.GetRect();
    }
    for (const std::string& word : frames) {
        CBriefPageElement& element = ElementOf(page, word);
        CStructureHypotheses::AddFrameElement(layout, element);
        section.elements.Add(&element);
        rect |= element.GetRect();
    }
    columnHypothesis.left = rect.left, columnHypothesis.right = rect.right;
    section.top = rect.top, section.bottom = rect.bottom;
    return section;
}

TEST(SuspiciousSectionsProcessor, MakesAPageOfMostlyFramesOneSectionWithoutColumns)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &document.Page(0);
    // The texts in frames cover more than twice the text in columns; a picture counts for neither.
    AddBand(hypotheses, {"Beta"}, {"Alpha", "Gamma"});
    AddBand(hypotheses, {"picture"}, {"Delta"});
    const int top = std::min(hypotheses.sections[0]->top, hypotheses.sections[1]->top);
    const int bottom = std::max(hypotheses.sections[0]->bottom, hypotheses.sections[1]->bottom);
    CSuspiciousSectionsProcessor::Process(hypotheses);

    ASSERT_EQ(hypotheses.sections.Size(), 1);
    const CSectionHypothesis& section = *hypotheses.sections[0];
    EXPECT_EQ(section.top, top);
    EXPECT_EQ(section.bottom, bottom);
    const CColumnLayoutHypothesis& layout = *section.layouts.First();
    EXPECT_TRUE(layout.columns.IsEmpty());
    EXPECT_THAT(Words(layout.frameElements.Span()), ElementsAre("Alpha", "Gamma", "Beta", "Delta", "picture"));
    EXPECT_EQ(layout.frames.Size(), 5);
}

TEST(SuspiciousSectionsProcessor, FindsFewLinesInColumnsBesideTallFrames)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &document.Page(0);
    // One line in the column against two frames.
    const CSectionHypothesis& few = AddBand(hypotheses, {"Alpha"}, {"Gamma", "Delta"});
    EXPECT_TRUE(CSuspiciousSectionsProcessor::HasFewLinesInColumns(*few.layouts.First()));
    const CSectionHypothesis& single = AddBand(hypotheses, {"Alpha"}, {"Gamma"});
    EXPECT_FALSE(CSuspiciousSectionsProcessor::HasFewLinesInColumns(*single.layouts.First()));
}

TEST(SuspiciousSectionsProcessor, NeverDissolvesAFixedColumn)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &document.Page(0);
    CSectionHypothesis& section = AddBand(hypotheses, {"Alpha"}, {"Gamma", "Delta", "picture"});
    section.layouts.First()->columns.First()->isFixed = true;
    EXPECT_FALSE(CSuspiciousSectionsProcessor::IsSuspicious(hypotheses, section));
    EXPECT_THROW(CSuspiciousSectionsProcessor::DissolveSection(section), Tsl::CInternalError);
    CSuspiciousSectionsProcessor::Process(hypotheses);
    EXPECT_EQ(section.layouts.First()->columns.Size(), 1);
}

} // namespace
} // namespace Lumora
