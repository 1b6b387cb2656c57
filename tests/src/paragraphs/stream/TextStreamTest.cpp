/*
 * Checks how the paragraphs of a column are gathered into a stream item, how obstacles are placed
 * among them, and how the spaces between them are derived. The fixture typesets a page and gives
 * it a section with one column; a test then builds the item over the page's text and hands it to
 * the processors. Spaces are written to the host's paragraphs and read from there, while
 * placeholders exist only in the item. The obstacle processor has to run before the spacing one if
 * frames are to affect the spaces.
 */
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/document/ParagraphSpaceAfterBeforeProcessor.h"
#include "paragraphs/stream/ParagraphObstaclesProcessor.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageBuilder.h"
#include "util/ImageRegions.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;

// Three one-line paragraphs of 60 pixels, 100 pixels apart: at 300 dpi one pixel is 24 units.
class TextStream : public testing::Test {
protected:
    // The section is a reference into the document's page, so the document must be initialised
    // first, which the order of the members ensures. The rectangle is the page in units: 2480 by
    // 3507 pixels, times 24, is 59520 by 84168.
    TextStream()
        : document({Analysed(
              Typeset::CPageBuilder()
                  .Text({300, 300}, {"   The first one.", "", "   The second one.", "", "", "   The third one."})
                  .Build())}),
          section(document.HostPage(0).GetStructure().AddSection({0, 0, 59520, 84168}))
    {
        // This is column 0 of the section, the index that the item's place refers to.
        section.AddColumn({0, 0, 59520, 84168});
    }

    // Builds a new item on each call and destroys the one before, so a reference from an earlier
    // call must not be used after the next.
    CTextStreamItem& ColumnItem()
    {
        item = std::make_unique<CTextStreamItem>(
            document.Page(0), Tsl::CRect(0, 0, 59520, 84168), Tsl::CRect(7200, 7200, 36000, 36000),
            DocumentProcessing::CTextOrientation{}, CTextStreamItem::CPlace{&section, 0, false, true});
        item->AddElementParagraphs(TextOf(document.HostPage(0).Content()));
        return *item;
    }

    // Reads the host text and not the item, because that is where the processor leaves its
    // results.
    std::vector<int> SpacesAfter() const
    {
        std::vector<int> spaces;
        const TextLayout::IText& text = TextOf(document.HostPage(0).Content());
        for (int index = 0; index < text.GetParagraphCount(); ++index) {
            spaces.push_back(text.GetParagraph(index).GetParams().spaceAfter);
        }
        return spaces;
    }

    const CBriefDocumentOfPages document;
    TextLayout::IPageSection& section;
    std::unique_ptr<CTextStreamItem> item;
};

TEST_F(TextStream, WidensTheLinesOfAParagraphByATenthOfTheirHeight)
{
    const CTextStreamItem& column = ColumnItem();
    ASSERT_EQ(column.GetParagraphCount(), 3);
    const CTextStreamParagraph& first = *column.GetParagraphs()[0];
    ASSERT_EQ(first.GetLineCount(), 1);
    const CTextStreamLine& line = first.GetLines()[0];
    const TextLayout::CRecognizedTextLine& host = *line.hostLine;
    const Tsl::CRect units = column.PixelRectToItem(host.rect);
    EXPECT_EQ(line.rect.left, units.left - units.Height() / 10);
    EXPECT_EQ(line.leftEdge, line.rect.left);
    EXPECT_GT(first.GetMeanLineHeight(), 0);
    // Item coordinates count from the edge of the page and not from the item's own rectangle,
    // which starts at 7200.
    EXPECT_EQ(column.PixelYToItem(0), 0);
}

TEST_F(TextStream, SpacesParagraphsByTheirTypicalGapsRoundedToPoints)
{
    CParagraphSpaceAfterBeforeProcessor(ColumnItem(), false).Process();
    const std::vector<int> spaces = SpacesAfter();
    // Gaps of one and two empty lines are two typical gaps; the last paragraph of a column gets none.
    ASSERT_EQ(spaces.size(), 3U);
    EXPECT_GT(spaces[1], spaces[0]);
    // A pixel is 24 units at 300 dpi, so an inch is 7200 units and a point is 100; a multiple of
    // 100 is a whole number of points.
    EXPECT_EQ(spaces[0] % 100, 0);
    EXPECT_EQ(spaces[2], 0);
}

TEST_F(TextStream, PutsAPlaceholderWhereAFrameCrossesTheColumn)
{
    TextLayout::IPageFrameGroup& group = section.AddFrameGroup();
    // Between the second and the third paragraph, from the left edge of the page to the middle.
    const Tsl::CRect frame(0, 12500, 20000, 13500);
    group.SetRegion(*CreateImageRegion(frame));
    TextLayout::CFrameGroupProperties properties;
    properties.placement = TextLayout::FramePlacement::TopAndBottom;
    group.SetProperties(properties);
    CTextStreamItem& column = ColumnItem();
    CParagraphObstaclesProcessor(section, column).Process();
    // The placeholder is inserted at index 2, between the second and third paragraphs, and moves
    // the third to index 3.
    ASSERT_EQ(column.GetParagraphCount(), 4);
    const CTextStreamParagraph& placeholder = *column.GetParagraphs()[2];
    EXPECT_TRUE(placeholder.IsPlaceholder());
    // A frame that starts above the end of the previous paragraph is cut off at that paragraph's
    // bottom, so the two do not overlap in the stream.
    EXPECT_EQ(placeholder.GetTop(), std::max(frame.top, column.GetParagraphs()[1]->GetRect().bottom));

    CParagraphSpaceAfterBeforeProcessor(column, true).Process();
    const TextLayout::IText& text = TextOf(document.HostPage(0).Content());
    // The gap below the frame is the space above the paragraph under it.
    const int spaceBefore = text.GetParagraph(2).GetParams().spaceBefore;
    EXPECT_GT(spaceBefore, 0);
    EXPECT_EQ(spaceBefore, column.GetParagraphs()[3]->GetTop() - placeholder.GetBottom());
}

TEST_F(TextStream, RefusesToJoinCellsOfDifferentSides)
{
    const CTextStreamItem::CPlace cell{nullptr, CTextStreamItem::NoColumn, true, false};
    const CTextStreamItem upper(document.Page(0), Tsl::CRect(0, 0, 59520, 84168), {100, 100, 900, 500},
                                DocumentProcessing::CTextOrientation{}, cell);
    const CTextStreamItem lower(document.Page(0), Tsl::CRect(0, 0, 59520, 84168), {100, 500, 900, 900},
                                DocumentProcessing::CTextOrientation{}, cell);
    const CTextStreamItem wider(document.Page(0), Tsl::CRect(0, 0, 59520, 84168), {100, 900, 1000, 1300},
                                DocumentProcessing::CTextOrientation{}, cell);
    // The lower cell is given first, yet the joined rectangle still runs from the upper cell's top
    // at 100 to the lower one's bottom at 900.
    const CTextStreamItem* joinable[] = {&lower, &upper};
    const CTextStreamItem joined(joinable);
    EXPECT_EQ(joined.GetRect(), Tsl::CRect(100, 100, 900, 900));
    EXPECT_FALSE(joined.IsSpaceBeforeFromTop());
    // Both cells begin at 100 on the left but end at 900 and 1000 on the right. The constructor
    // throws instead of taking the rectangle around both.
    const CTextStreamItem* different[] = {&upper, &wider};
    EXPECT_THROW(CTextStreamItem{different}, Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
