/*
 * Checks where a frame stands in relation to the text of its section: text on one side, on both,
 * or above and below. One frame is classified against many boxes, because the classifying method
 * takes the box apart from the frame, and whole pages are placed to see the result stored in their
 * frames. Boxes are given in 1/7200 inch, while the pages are drawn in pixels. A last test asks
 * whether a column has anything level with a frame.
 */
#include "layout/frames/FramesAgainstColumns.h"

#include "tests/src/layout/frames/FrameStructures.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

// Pixels of a page at 300 dots per inch, in 1/7200 inch.
constexpr Tsl::CRect Units(int left, int top, int right, int bottom)
{
    // 7200 units to the inch over 300 pixels to the inch gives 24, so that 1500 pixels are 36000
    // units.
    constexpr int Scale = 24;
    return {left * Scale, top * Scale, right * Scale, bottom * Scale};
}

// Three lines from 300 to 900 across, then a picture beside them, and two lines further down.
Tsl::CPtr<Host::CPage> TextBesideAPicture()
{
    return Analysed(Typeset::CPageBuilder()
                        .Text({300, 300}, {"Alpha keeps the logs", "of every vessel that", "comes into harbour."})
                        .Text({300, 800}, {"Beta reads them out", "twice every day."})
                        .Picture({1000, 300, 1300, 480})
                        .Build());
}

TEST(FramesAgainstColumns, PlacesAFrameByTheTextAndTheColumnsBesideIt)
{
    const CBriefDocumentOfPages document({TextBesideAPicture()});
    CBriefPage& page = document.Page(0);
    const CLumoraSection& section =
        AddFrameSection(page, {{"Alpha", "Beta"}}, {{"picture"}}, {Tsl::CRect(250, 300, 1500, 900)});
    const CLumoraFrame& frame = *section.GetFrames()[0];
    struct CCase {
        Tsl::CRect box;
        FramePlacement placement;
    };
    // The texts end at 480 and start again at 800, so boxes from 500 to 780 have no line beside
    // them. The last two probe the limit: the column ends at 36000 units, and a box starting at
    // 36500 still counts as standing in it, while one at 36501 does not.
    const CCase cases[] = {
        // The picture itself: text on its left, and the column goes on to its right.
        {frame.GetRegion7200().GetBoundingRect(), FramePlacement::TextOnLeft},
        // At the column's left edge, with the lines on its right.
        {Units(260, 300, 295, 480), FramePlacement::TextOnRight},
        // Inside the lines.
        {Units(500, 300, 600, 480), FramePlacement::TextOnBothSides},
        // Between the two texts, with none beside it.
        {Units(300, 500, 900, 780), FramePlacement::TopAndBottom},
        // Right of the column, 500 units away and then 501.
        {{Units(0, 0, 1500, 0).right + 500, Units(0, 500, 0, 0).top, 40000, Units(0, 0, 0, 780).bottom},
         FramePlacement::TopAndBottom},
        {{Units(0, 0, 1500, 0).right + 501, Units(0, 500, 0, 0).top, 40000, Units(0, 0, 0, 780).bottom},
         FramePlacement::TextOnBothSides},
    };
    for (const CCase& test : cases) {
        EXPECT_EQ(CFramesAgainstColumns::ClassifyFrameAgainstColumns(section, frame, test.box), test.placement)
            << test.box.left << " " << test.box.top;
    }
}

TEST(FramesAgainstColumns, PutsAFrameBetweenTextsTopAndBottomAndOneWithoutColumnsOnBothSides)
{
    const CBriefDocumentOfPages document({TextBesideAPicture(), TextBesideAPicture()});
    CLumoraSection& section = AddFrameSection(document.Page(0), {{"Alpha", "Beta"}}, {{"picture"}});
    CLumoraFrame& frame = *section.GetFrames()[0];
    // This box lies inside the lines and gives text on both sides in the test above. The float
    // kind is looked at before the position, so here it decides.
    frame.SetFloatKind(FloatKind::BetweenTexts);
    EXPECT_EQ(CFramesAgainstColumns::ClassifyFrameAgainstColumns(section, frame, Units(500, 300, 600, 480)),
              FramePlacement::TopAndBottom);

    CBriefPage& page = document.Page(1);
    // A second page is used so that this section, which has no columns at all, stands alone in its
    // structure.
    AddFrameSection(page, {}, {{"Alpha", "Beta", "picture"}});
    CFramesAgainstColumns::PlaceFrames(page);
    EXPECT_EQ(page.GetPrimaryStructure()->GetSections()[0]->GetFrames()[0]->GetPlacement(),
              FramePlacement::TextOnBothSides);
}

TEST(FramesAgainstColumns, LeavesAFrameFlushWithTheColumnsRightEdgeTextOnBothSides)
{
    const CBriefDocumentOfPages document({TextBesideAPicture()});
    CBriefPage& page = document.Page(0);
    // The column ends at 1300, exactly where the picture does. With 200 pixels of column to the
    // right of it, the same picture has text on its left; with none it gets both sides.
    AddFrameSection(page, {{"Alpha", "Beta"}}, {{"picture"}}, {Tsl::CRect(300, 300, 1300, 900)});
    CFramesAgainstColumns::PlaceFrames(page);
    EXPECT_EQ(page.GetPrimaryStructure()->GetSections()[0]->GetFrames()[0]->GetPlacement(),
              FramePlacement::TextOnBothSides);
}

TEST(FramesAgainstColumns, FindsAColumnFreeBesideAFrameOnlyWhenNoElementIsLevelWithIt)
{
    const CBriefDocumentOfPages document({TextBesideAPicture()});
    const CLumoraSection& level = AddFrameSection(document.Page(0), {{"Alpha"}, {"Beta"}}, {{"picture"}});
    const CLumoraFrame& frame = *level.GetFrames()[0];
    // The picture covers 300 to 480 down, the same lines as the first text, while the second text
    // starts at 800. Being level is what counts, not how far apart they are across.
    EXPECT_FALSE(CFramesAgainstColumns::IsColumnFreeBesideFrame(*level.GetColumns()[0], frame));
    EXPECT_TRUE(CFramesAgainstColumns::IsColumnFreeBesideFrame(*level.GetColumns()[1], frame));
}

} // namespace
} // namespace Lumora
