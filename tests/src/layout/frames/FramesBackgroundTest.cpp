/*
 * Checks how tinted panels behind a frame become the background of the frame's member. A page with
 * column text and a side note gets its panels, then a section with the note as frame member, and
 * CFramesBackgroundFinder works on that page in place. The note's binding then shows the colour
 * and region gained, and the page's list of background blocks shows which panels were taken away.
 * The section has to come before the finder, since NoteBinding reaches the note through the
 * primary structure.
 */
#include "layout/frames/FramesBackgroundFinder.h"

#include "host/objects/blocks/PictureBlocks.h"
#include "tests/src/layout/frames/FrameStructures.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"
#include "util/ImageRegions.h"
#include "util/RectScaling.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

const Image::CColor Rose(255, 200, 200);
const Image::CColor Sky(200, 200, 255);

// Column text on the left and a side note on the right, on the tinted panels given.
Tsl::CPtr<Host::CPage> SideNoteOnPanels(const std::vector<std::pair<Tsl::CRect, Image::CColor>>& panels)
{
    Tsl::CPtr<Host::CPage> page = Analysed(Typeset::CPageBuilder()
                                               .Text({300, 300}, {"Alpha keeps the logs", "of every vessel."})
                                               .Text({1200, 300}, {"Note that the", "tide turns."})
                                               .Build());
    for (const auto& [rect, color] : panels) {
        const auto tint = Tsl::MakeObject<Host::CFilledPictureBlock>(rect);
        tint->SetBackgroundColor(color);
        page->Add(tint);
    }
    return page;
}

const CPageElementPrimaryResult& NoteBinding(const CBriefPage& page)
{
    return *page.GetPrimaryStructure()->GetSections()[0]->GetFrames()[0]->GetBindings()[0];
}

TEST(FramesBackground, TakesInThePanelsBehindAFrameMemberAndTheFirstGivesItsColour)
{
    // Both panels hold the note, whose text starts at (1200, 300), and neither reaches the column
    // text at 300. The outer one is passed first, so Rose wins over Sky.
    const Tsl::CRect outer(1100, 200, 1800, 600);
    const CBriefDocumentOfPages document({SideNoteOnPanels({{outer, Rose}, {{1150, 250, 1700, 500}, Sky}})});
    CBriefPage& page = document.Page(0);
    // Without this check the empty list expected below could also come from panels that were not
    // there to begin with.
    ASSERT_EQ(page.GetBackgroundBlocks().Size(), 2);
    AddFrameSection(page, {{"Alpha"}}, {{"Note"}});
    CFramesBackgroundFinder::ProcessPage(page);

    EXPECT_EQ(NoteBinding(page).GetBackgroundColor(), Rose);
    EXPECT_TRUE(page.GetBackgroundBlocks().IsEmpty());
    EXPECT_TRUE(NoteBinding(page).GetRegion().Contains(outer));
    const CLumoraFrame& frame = *page.GetPrimaryStructure()->GetSections()[0]->GetFrames()[0];
    EXPECT_TRUE(frame.GetRegion7200().Contains(ScaleRectTo7200(outer, page.GetResolution())));
}

TEST(FramesBackground, GivesTheColourOfAPanelSharedWithColumnTextButLeavesItOnThePage)
{
    const CBriefDocumentOfPages document({SideNoteOnPanels({{{200, 200, 1800, 600}, Sky}})});
    CBriefPage& page = document.Page(0);
    AddFrameSection(page, {{"Alpha"}}, {{"Note"}});
    // Taken before the finder runs, because it changes the page in place.
    const Tsl::CRect before = NoteBinding(page).GetRegion().GetBoundingRect();
    CFramesBackgroundFinder::ProcessPage(page);
    EXPECT_EQ(NoteBinding(page).GetBackgroundColor(), Sky);
    EXPECT_EQ(page.GetBackgroundBlocks().Size(), 1);
    EXPECT_EQ(NoteBinding(page).GetRegion().GetBoundingRect(), before);
}

TEST(FramesBackground, NeverTakesAPictureOrAPanelThatDoesNotHoldTheMember)
{
    // The panel starts at 1250 and the note at 1200, so part of the note sticks out on the left.
    const CBriefDocumentOfPages document({SideNoteOnPanels({{{1250, 250, 1700, 500}, Sky}})});
    CBriefPage& page = document.Page(0);
    // This entry does enclose the note, so its size is not what keeps it on the page.
    page.GetBackgroundBlocks().Add(Tsl::MakeOwner<CBriefBackgroundBlock>(
        CBriefBackgroundBlock{{}, CreateImageRegion({1100, 200, 1800, 600}), true, Image::NoColor}));
    AddFrameSection(page, {{"Alpha"}}, {{"Note"}});
    CFramesBackgroundFinder::ProcessPage(page);
    EXPECT_EQ(NoteBinding(page).GetBackgroundColor(), Image::NoColor);
    EXPECT_EQ(page.GetBackgroundBlocks().Size(), 2);
}

} // namespace
} // namespace Lumora
