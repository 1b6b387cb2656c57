/*
 * Builds a column layout by hand from a page with four texts and a picture, lets the finder merge
 * frames, and compares the words that end up together. The tests cover both halves of the work:
 * GetRelation, which rates a pair of frames, and MergeGroups, which changes the layout in place.
 * The elements belong to the document, so it has to outlive the layouts that point to them.
 */
#include "layout/sections/FrameGroupsFinder.h"

#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;

// The left texts in a column reaching from `left` to `right`; the right texts and the picture in frames of their own.
CColumnLayoutHypothesis LeftColumnAndFrames(const CBriefPage& page, int left, int right)
{
    CColumnLayoutHypothesis layout;
    CColumnHypothesis& column = layout.columns.AddNew();
    column.left = left;
    column.right = right;
    // Assigned directly and not through AddElement, so the column's lineCount and vertical extent
    // do not follow these elements.
    column.elements = {&ElementOf(page, "Alpha"), &ElementOf(page, "Beta")};
    for (const char* word : {"Gamma", "Delta"}) {
        // Each call opens a frame of its own, so the layout starts with three frames in the order
        // Gamma, Delta, picture.
        CStructureHypotheses::AddFrameElement(layout, ElementOf(page, word));
    }
    CStructureHypotheses::AddFrameElement(layout, *page.GetElements().back());
    return layout;
}

std::vector<std::vector<std::string>> FrameWords(const CColumnLayoutHypothesis& layout)
{
    std::vector<std::vector<std::string>> frames;
    for (const CFrameHypothesis* frame : layout.frames) {
        frames.push_back(Words(frame->elements.Span()));
    }
    return frames;
}

TEST(FrameGroupsFinder, JoinsTheFramesBesideTheColumnTextsIntoOne)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CColumnLayoutHypothesis layout = LeftColumnAndFrames(document.Page(0), 300, 2000);
    CFrameGroupsFinder(layout).MergeGroups();
    ASSERT_EQ(layout.frames.Size(), 1);
    EXPECT_THAT(Words(layout.frames[0]->elements.Span()), testing::UnorderedElementsAre("Gamma", "Delta", "picture"));
    // Merging regroups the frames but keeps the flat list of framed elements complete.
    EXPECT_EQ(layout.frameElements.Size(), 3);
}

TEST(FrameGroupsFinder, LeavesFramesApartThatStandOutsideEveryColumnOrAroundColumnText)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    const CBriefPage& page = document.Page(0);
    // Only the right bound differs from the test above: 1000 in place of 2000 keeps the same three
    // frames apart.
    CColumnLayoutHypothesis beside = LeftColumnAndFrames(page, 300, 1000);
    CFrameGroupsFinder(beside).MergeGroups();
    EXPECT_THAT(FrameWords(beside), ElementsAre(ElementsAre("Gamma"), ElementsAre("Delta"), ElementsAre("picture")));

    // The box around Beta's neighbours would cross Beta.
    CColumnLayoutHypothesis around;
    CColumnHypothesis& column = around.columns.AddNew();
    column.left = 300, column.right = 2000;
    column.elements = {&ElementOf(page, "Beta")};
    CStructureHypotheses::AddFrameElement(around, ElementOf(page, "Alpha"));
    CStructureHypotheses::AddFrameElement(around, ElementOf(page, "Delta"));
    EXPECT_EQ(CFrameGroupsFinder(around).GetRelation(*around.frames[0], *around.frames[1]), 0);

    // Without columns nothing is joined.
    CColumnLayoutHypothesis frames;
    for (CBriefPageElement* element : page.GetElements()) {
        CStructureHypotheses::AddFrameElement(frames, *element);
    }
    CFrameGroupsFinder(frames).MergeGroups();
    EXPECT_EQ(frames.frames.Size(), 5);
}

TEST(FrameGroupsFinder, RatesTouchingFramesThatFillTheirBoxAtAThousand)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CColumnLayoutHypothesis layout = LeftColumnAndFrames(document.Page(0), 300, 2000);
    CFrameHypothesis first;
    first.rect = Tsl::CRect(1300, 0, 1400, 100);
    CFrameHypothesis second;
    second.rect = Tsl::CRect(1300, 100, 1400, 200);
    // The two areas add up to 20000 and the common box is 100 x 200, also 20000, which gives 1000.
    EXPECT_EQ(CFrameGroupsFinder(layout).GetRelation(first, second), 1000);
    second.rect = Tsl::CRect(1350, 50, 1450, 150);
    // The common box is now 150 x 150 = 22500. The overlap of 50 x 50 counts in both areas, so the
    // sum stays 20000 and the integer result is 888.
    EXPECT_EQ(CFrameGroupsFinder(layout).GetRelation(first, second), 1000 * 20000 / 22500);
}

} // namespace
} // namespace Lumora
