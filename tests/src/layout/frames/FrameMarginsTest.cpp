/*
 * Checks the margins computed around frames, in 1/7200 inch, and the search for an invisible
 * border that those margins can follow. Pages are drawn and analysed, sections are built on them
 * by hand, and frames get a float kind and then a placement before any margins are calculated.
 * Expected values are worked out from the rectangles of the analysed page, not written down as
 * fixed results, and are cut to whole hundreds. The last two tests leave out the margin
 * calculation and drive the border finder itself.
 */
#include "layout/frames/FrameMarginsInfo.h"

#include "hostapi/image/Region.h"
#include "layout/frames/ColumnObstacles.h"
#include "layout/frames/FloatedFramesFinder.h"
#include "layout/frames/FrameMarginsInvisibleBorderFinder.h"
#include "layout/frames/FramesAgainstColumns.h"
#include "pagemodel/BriefLine.h"
#include "tests/src/layout/frames/FrameStructures.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"
#include "util/RectScaling.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

// The document steps before the margins: float kinds, then placements.
void FloatAndPlace(const CBriefDocumentOfPages& document)
{
    // Float kinds come first because placing depends on them: a frame between texts is put top and
    // bottom wherever its box lies.
    CFloatedFramesFinder::Find(document.Batch());
    CFramesAgainstColumns::PlaceFrames(document.Page(0));
}

const CLumoraFrame& FirstFrame(const CLumoraSection& section)
{
    return *section.GetFrames()[0];
}

TEST(FrameMargins, ReachesFromAPictureBetweenTextsTo500BelowTheTextAbove)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 300}, {"Alpha keeps the logs", "of every ship."})
                                                       .Text({300, 900}, {"Beta reads them out", "twice a day."})
                                                       .Picture({300, 560, 900, 700})
                                                       .Build())});
    const CBriefPage& page = document.Page(0);
    const CLumoraSection& section = AddFrameSection(document.Page(0), {{"Alpha", "Beta"}}, {{"picture"}});
    FloatAndPlace(document);
    // The margins expected below hold for this placement, so the test stops here if the frame was
    // placed otherwise.
    ASSERT_EQ(FirstFrame(section).GetPlacement(), FramePlacement::TopAndBottom);
    CFrameMarginsInfo::Calculate(section);

    // Element rectangles are in pixels and have to be scaled, while the group rectangles of the
    // layout are already in 1/7200 inch.
    const Tsl::CRect box = ScaleRectTo7200(ElementOf(page, "picture").GetRect(), page.GetResolution());
    const int above = ElementOf(page, "Alpha").GetLayout().groupRect7200.bottom;
    const int below = ElementOf(page, "Beta").GetLayout().groupRect7200.top;
    const Tsl::CRect& margins = FirstFrame(section).GetMargins();
    // Integer division drops the remainder. If the text above ended at 420 pixels, or 10080 units,
    // a picture starting at 560, or 13440, would get 13440 - 10080 - 500 = 2860 and so 2800.
    EXPECT_EQ(margins.top, (box.top - above - 500) / 100 * 100);
    EXPECT_EQ(margins.bottom, (below - 500 - box.bottom) / 100 * 100);
    // The frame does hold nothing but a picture, yet the flag stays off; it is set further down
    // for a frame lying over a picture of the column.
    EXPECT_FALSE(FirstFrame(section).HasPicturesOnly());
}

TEST(FrameMargins, StretchesAnOrdinaryFrameBetweenColumnsToTheSectionsTopAndTakes900Beside)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 300}, {"Alpha keeps the logs", "of every ship."})
                                                       .Text({1300, 900}, {"Gamma reads them", "twice a day."})
                                                       .Picture({1000, 600, 1400, 800})
                                                       .Build())});
    const CLumoraSection& section = AddFrameSection(document.Page(0), {{"Alpha"}, {"Gamma"}}, {{"picture"}});
    FloatAndPlace(document);
    // Two columns make the frame ordinary, although the picture overlaps the place of the right
    // one.
    ASSERT_EQ(FirstFrame(section).GetFloatKind(), FloatKind::Ordinary);
    CFrameMarginsInfo::Calculate(section);

    const Tsl::CRect box = FirstFrame(section).GetRegion7200().GetBoundingRect();
    const Tsl::CRect& margins = FirstFrame(section).GetMargins();
    // The margin stops 200 units short of the section's top. With the section starting at 7200 and
    // the picture at 600 pixels, or 14400, it would be 14400 - 7400 = 7000.
    EXPECT_EQ(margins.top, (box.top - (section.GetRect7200().top + 200)) / 100 * 100);
    EXPECT_EQ(margins.left, 900);
    EXPECT_EQ(margins.right, 900);
    EXPECT_EQ(margins.bottom % 100, 0);
}

TEST(FrameMargins, ReachesDownIntoThePageMarginOnlyFromTheLastSection)
{
    for (const bool isLast : {true, false}) {
        Typeset::CPageBuilder builder;
        // Seven lines on the left carry the section well below the picture, which ends at 600, so
        // that the margin stays positive even when it has to stop above the section's bottom.
        builder
            .Text({300, 300}, {"Alpha keeps the logs", "of every ship that", "comes into port and", "of every one that",
                               "leaves it at dusk,", "and he signs them", "every night."})
            .Text({1300, 300}, {"Gamma reads them", "twice a day."})
            .Picture({1000, 500, 1400, 600});
        if (!isLast) {
            builder.Text({300, 2000}, {"Delta signs the log."});
        }
        const CBriefDocumentOfPages document({Analysed(builder.Build())});
        const CLumoraSection& section = AddFrameSection(document.Page(0), {{"Alpha"}, {"Gamma"}}, {{"picture"}});
        if (!isLast) {
            // The reference to the first section is still used after this, so sections must not
            // move when another one is appended. Both are in place before the finder's single run.
            AddFrameSection(document.Page(0), {{"Delta"}}, {});
        }
        FloatAndPlace(document);
        CFrameMarginsInfo::Calculate(section);

        const int box = FirstFrame(section).GetRegion7200().GetBoundingRect().bottom;
        // The last section lends 2000 units below its bottom, while another one holds back 200.
        // With a section ending at 17280 and a picture at 14400, that is 4880, cut to 4800,
        // against 2680, cut to 2600.
        const int edge = section.GetRect7200().bottom + (isLast ? 2000 : -200);
        EXPECT_EQ(FirstFrame(section).GetMargins().bottom, (edge - box) / 100 * 100) << isLast;
    }
}

TEST(FrameMargins, LeavesAFrameOfPicturesSetIntoTheColumnWithoutMargins)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 300}, {"Alpha keeps the logs"})
                                                       .Picture({300, 1000, 900, 1400})
                                                       .Picture({500, 1100, 1000, 1300})
                                                       .Build())});
    // The first picture belongs to the column and the second, which overlaps it, to the frame. No
    // text is level with either of them.
    const CLumoraSection& section = AddFrameSection(document.Page(0), {{"Alpha", "picture1"}}, {{"picture2"}});
    FloatAndPlace(document);
    CFrameMarginsInfo::Calculate(section);
    EXPECT_TRUE(FirstFrame(section).HasPicturesOnly());
    EXPECT_EQ(FirstFrame(section).GetMargins(), Tsl::CRect());
}

TEST(FrameMargins, GivesAFrameWithoutColumnsNoMargins)
{
    const CBriefDocumentOfPages document(
        {Analysed(Typeset::CPageBuilder().Text({300, 300}, {"Alpha"}).Picture({300, 600, 900, 900}).Build())});
    // With no columns there is nothing to measure margins against. The second frame holds just a
    // picture, but it is not flagged as such either.
    const CLumoraSection& section = AddFrameSection(document.Page(0), {}, {{"Alpha"}, {"picture"}});
    FloatAndPlace(document);
    CFrameMarginsInfo::Calculate(section);
    for (const CLumoraFrame* frame : section.GetFrames()) {
        EXPECT_EQ(frame->GetMargins(), Tsl::CRect());
        EXPECT_FALSE(frame->HasPicturesOnly());
    }
}

TEST(FrameMargins, GrowsTheLinesAroundAFrameUpToItsEdges)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 300}, {"Alpha keeps the logs", "of every vessel."})
                                                       .Picture({900, 300, 1100, 480})
                                                       .Build())});
    const CBriefPage& page = document.Page(0);
    const CLumoraSection& section = AddFrameSection(document.Page(0), {{"Alpha"}}, {{"picture"}});
    FloatAndPlace(document);
    const CFrameMarginsRecord record(*section.GetFrames()[0]);
    const CColumnObstacles obstacles(section);
    // The finder is used directly here, with the obstacles of the section's columns and a record
    // of the one frame, so no margins have to be calculated first.
    CFrameMarginsInvisibleBorderFinder finder(obstacles, record);
    finder.CollectObstacles();
    // Collecting is allowed once for a finder; a second call throws rather than adding the same
    // obstacles again.
    EXPECT_THROW(finder.CollectObstacles(), Tsl::CInternalError);

    const CBriefText& text = *ElementOf(page, "Alpha").GetText();
    const Tsl::CRect first = obstacles.GetColumns()[0]->items[0].rect;
    const Tsl::CRect second = obstacles.GetColumns()[0]->items[1].rect;
    // Makes sure that the first item is the first line of the text, since the expected rectangle
    // is derived from it and from the line after it.
    ASSERT_EQ(&text.GetLine(0), obstacles.GetColumns()[0]->items[0].line);
    const int height = first.Height();
    // Half the height above, down to the next line below, 200 to the left, and on the right up to the frame, which
    // is nearer than 200.
    ASSERT_GE(finder.GetObstacles().Size(), 2);
    // Taking the larger value leaves no gap between the two lines. With a height of 40, a bottom
    // at 100 and the next line at 130, the rectangle would reach to 130, not just to 120.
    EXPECT_EQ(finder.GetObstacles()[0], Tsl::CRect(first.left - 200, first.top - height / 2, record.GetBox().left,
                                                   std::max(first.bottom + height / 2, second.top)));
}

TEST(FrameMargins, FindsAnInvisibleBorderAroundAPictureSetAmongLinesOfOneHeight)
{
    const CBriefDocumentOfPages document(
        {Analysed(Typeset::CPageBuilder()
                      .Text({300, 300}, {"Alpha keeps the log of all", "the ships that come to port."})
                      .Text({300, 480}, {"Beta reads it at", "dawn and at noon", "and writes it up"})
                      .Text({300, 720}, {"Gamma keeps it in the office", "of the harbour master."})
                      .Picture({820, 485, 1100, 655})
                      .Picture({300, 1500, 600, 1700})
                      .Build())});
    // The column is given its rectangle, up to 1200 across, so that it includes the first picture,
    // which ends at 1100. It ends at 840 down, far above the second picture at 1500.
    CLumoraSection& section = AddFrameSection(document.Page(0), {{"Alpha", "Beta", "Gamma"}},
                                              {{"picture1"}, {"picture2"}}, {Tsl::CRect(300, 300, 1200, 840)});
    for (CLumoraFrame* frame : section.GetFrames()) {
        // The kind is set by hand in place of the finder's run, so that both frames are treated as
        // wrapped whatever their position. It has to be done before placing.
        frame->SetFloatKind(FloatKind::Wrapped);
    }
    CFramesAgainstColumns::PlaceFrames(document.Page(0));
    const CColumnObstacles obstacles(section);
    const auto borderOf = [&](CLumoraFrame& frame) {
        // The record is built anew for each call, so that the last call below works from the
        // placement set just before it.
        const CFrameMarginsRecord record(frame);
        return CFrameMarginsInvisibleBorderFinder(obstacles, record).FindBorderDistance();
    };
    // Level with the short lines on its left, between the long ones above and below.
    CLumoraFrame& inText = *section.GetFrames()[0];
    // The picture, from 485 to 655, is level with the three short lines from 480 to 660. A
    // distance of 0 means that no border was found.
    EXPECT_GT(borderOf(inText), 0);
    EXPECT_LT(borderOf(inText), 2000);
    // Far below all of them, and then standing top and bottom.
    EXPECT_EQ(borderOf(*section.GetFrames()[1]), 0);
    inText.SetPlacement(FramePlacement::TopAndBottom);
    EXPECT_EQ(borderOf(inText), 0);
}

} // namespace
} // namespace Lumora
