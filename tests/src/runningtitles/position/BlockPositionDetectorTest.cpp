/*
 * A block's position on its page is judged by what surrounds it. The detector divides the page
 * around the block into zones and collects in each a mask of the kinds of content found there;
 * DetectPosition turns such surroundings into a rank and a score for the block as a header or as a
 * footer. The tests read ranks from a drawn page, or first turn its elements into artefacts and
 * then feed single rectangles to AccumulateRect, so that each mark can be traced to one rectangle.
 * Zones 0 to 8 run row by row with the block itself at 4, and 9 takes partial overlaps.
 */
#include "runningtitles/position/BlockPositionDetector.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using Position = CBlockPositionDetector::CPosition;

// A header line at the top, a body of three lines below it, and a footer line at the foot of the page.
class BlockPosition : public testing::Test {
protected:
    // Page() and Element() read the first page; the second serves as a page to which a text range
    // can wrongly belong.
    CBriefDocumentOfPages document{
        {Analysed(Typeset::CPageBuilder()
                      .Text({300, 200}, {"Annual report of the harbour"})
                      .Text({300, 600}, {"The harbour master keeps a record", "of every vessel that comes in and",
                                         "of every vessel that goes out."})
                      .Text({1100, 3200}, {"12"})
                      .Build()),
         Analysed(Typeset::CPageBuilder().Text({300, 200}, {"Annual report of the harbour"}).Build())}};

    CBriefPage& Page() const { return document.Page(0); }
    CBriefPageElement& Element(int index) const { return *Page().GetElements()[index]; }

    Position PositionOf(int element, bool isTop, std::span<const CRtTextRanges> ranges = {}) const
    {
        return CBlockPositionDetector::DetectPosition({&Page(), Element(element).GetRect(), isTop}, ranges);
    }
    // The roles must change before the detector is built, since its constructor already marks the
    // zones from the page. The change stays in the document for the rest of the test, and
    // separators are not cleared by it.
    CBlockPositionDetector EmptyPageDetector(const Tsl::CRect& rect) const
    {
        for (CBriefPageElement* element : Page().GetElements()) {
            element->GetLayout().role = ElementRole::Artefact;
        }
        return CBlockPositionDetector({&Page(), rect, true}, {});
    }
};

TEST_F(BlockPosition, HeaderWithTheBodyBelowHasTheBestRankOnlyAsAHeader)
{
    // The same block is judged both ways: as a header it has the body below it, as a footer the
    // body is on the wrong side. The page number at the foot gives the mirror image.
    EXPECT_EQ(PositionOf(0, true).rank, 18);
    EXPECT_EQ(PositionOf(0, true).score, 1000);
    EXPECT_EQ(PositionOf(0, false).rank, 0);
    EXPECT_EQ(PositionOf(2, false).rank, 18);
    EXPECT_EQ(PositionOf(2, true).rank, 0);
}

TEST_F(BlockPosition, LinesOfCandidatesOnThePageCountAsMarked)
{
    const CBriefText& footer = *Element(2).GetText();
    const Tsl::CRect header = Element(0).GetRect();
    CRtTextRanges ranges{&Page(), {}};
    ranges.ranges.Add({&footer, 0, footer.GetLineCount()});
    const CBlockPositionDetector marked({&Page(), header, true}, std::span(&ranges, 1));
    EXPECT_EQ(marked.GetZoneMasks()[7], CBlockPositionDetector::TextMark | CBlockPositionDetector::MarkedLineMark);

    // The range still points to the same footer text; only its page differs, and that alone makes
    // the detector ignore it. Zone 7, straight below the header, then keeps its plain text mark.
    ranges.page = &document.Page(1);
    const CBlockPositionDetector otherPage({&Page(), header, true}, std::span(&ranges, 1));
    EXPECT_EQ(otherPage.GetZoneMasks()[7], CBlockPositionDetector::TextMark);
}

TEST_F(BlockPosition, ArtefactsMarkNoZoneAndAnEmptyPageMatchesTheFirstPattern)
{
    const CBlockPositionDetector detector = EmptyPageDetector(Element(1).GetRect());
    EXPECT_THAT(detector.GetZoneMasks(), testing::Each(0U));
    // The elements are still artefacts from the call above, so this judges an empty page too, this
    // time as a footer.
    EXPECT_EQ(CBlockPositionDetector::DetectPosition({&Page(), Element(1).GetRect(), false}, {}).score, 1000);
}

TEST_F(BlockPosition, NinetyPerCentInsideIsInsideAndLessIsAPartialOverlap)
{
    CBlockPositionDetector detector = EmptyPageDetector({1000, 1000, 2000, 2000});
    // The block starts at 1000 and the rectangles are 100 wide. From 989 only 89 units lie inside,
    // so the table mark goes to zone 9; from 990 it is 90, so the picture mark joins the text mark
    // in zone 4. The last rectangle has no width and marks nothing.
    detector.AccumulateRect({1010, 1010, 1110, 1110}, CBlockPositionDetector::TextMark);
    detector.AccumulateRect({989, 1010, 1089, 1110}, CBlockPositionDetector::TableMark);
    detector.AccumulateRect({990, 1010, 1090, 1110}, CBlockPositionDetector::PictureMark);
    detector.AccumulateRect({1010, 1010, 1010, 1110}, CBlockPositionDetector::BarcodeMark);
    EXPECT_EQ(detector.GetZoneMasks()[4], CBlockPositionDetector::TextMark | CBlockPositionDetector::PictureMark);
    EXPECT_EQ(detector.GetZoneMasks()[9], CBlockPositionDetector::TableMark);
}

TEST_F(BlockPosition, SeparatorBoxThatFramesTheBlockLeavesNoMark)
{
    Page().GetSeparators().AddNew(
        CBriefSeparator{.rect = {900, 900, 2100, 2100}, .orientation = SeparatorOrientation::Box});
    Page().GetSeparators().AddNew(
        CBriefSeparator{.rect = {1500, 1500, 2500, 2500}, .orientation = SeparatorOrientation::Box});
    Page().GetSeparators().AddNew(
        CBriefSeparator{.rect = {0, 3000, 500, 3300}, .orientation = SeparatorOrientation::Horizontal});
    // The separators must be on the page by now, as the constructor reads them. The second box has
    // a quarter of its area inside the block and so marks zone 9, while the horizontal line at the
    // lower left leaves zone 6 empty.
    const CBlockPositionDetector detector = EmptyPageDetector({1000, 1000, 2000, 2000});
    EXPECT_THAT(detector.GetZoneMasks(), testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 16));
}

// Each edge of the block beyond the rectangle, after the rectangle is shrunk by a tenth, rules out a row or column.
TEST_F(BlockPosition, RectanglesAroundTheBlockFallIntoTheirZones)
{
    struct Case {
        Tsl::CRect rect;
        std::vector<int> zones;
    };
    const Case cases[] = {
        {{100, 100, 900, 900}, {0}},          {{1000, 100, 2000, 900}, {1}},     {{2100, 100, 2900, 900}, {2}},
        {{100, 1000, 900, 2000}, {3}},        {{2100, 1000, 2900, 2000}, {5}},   {{100, 2100, 900, 2900}, {6}},
        {{1050, 2100, 1950, 2900}, {7}},      {{2100, 2100, 2900, 2900}, {8}},   {{900, 2100, 1100, 2900}, {6, 7}},
        {{100, 2100, 2900, 2900}, {6, 7, 8}}, {{2100, 900, 2900, 1100}, {2, 5}},
    };
    // A fresh detector for each case is needed because marks add up in the masks. For example, 900
    // to 1100 crosses the block's left edge at 1000, so below the block it marks both 6 and 7.
    for (const Case& test : cases) {
        CBlockPositionDetector detector = EmptyPageDetector({1000, 1000, 2000, 2000});
        detector.AccumulateRect(test.rect, CBlockPositionDetector::TextMark);
        std::array<std::uint32_t, 10> expected{};
        for (const int zone : test.zones) {
            expected[zone] = CBlockPositionDetector::TextMark;
        }
        EXPECT_EQ(detector.GetZoneMasks(), expected) << test.zones[0];
    }
}

} // namespace
} // namespace Lumora
