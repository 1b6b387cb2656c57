/*
 * Checks how frames holding pictures are sorted into float kinds, and to which line a floated
 * frame is anchored. A page of two paragraphs and some pictures is analysed, a section with
 * columns and frames is built on it by hand, and the finder then runs over the whole batch. Its
 * results are written into the frames, from which the tests read them. The section has to exist
 * before the finder runs, and the finder runs once for a batch.
 */
#include "layout/frames/FloatedFramesFinder.h"

#include "host/objects/blocks/Block.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefParagraph.h"
#include "tests/src/layout/frames/FrameStructures.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAreArray;

// Two paragraphs of one column, from 300 to 480 and from 800 to 920 down, with the pictures given.
Tsl::CPtr<Host::CPage> ParagraphsAndPictures(const std::vector<Tsl::CRect>& pictures)
{
    Typeset::CPageBuilder builder;
    builder.Text({300, 300}, {"Alpha keeps the logs", "of every vessel that", "comes into harbour."})
        .Text({300, 800}, {"Beta reads them out", "twice every day."});
    for (const Tsl::CRect& picture : pictures) {
        builder.Picture(picture);
    }
    return Analysed(builder.Build());
}

// Reaches to 1300 across, so that the pictures placed at 1000 to 1200 beside the lines still lie
// within the column. Its bottom is the end of the second paragraph.
const Tsl::CRect ColumnRect(300, 300, 1300, 920);

// The column of both paragraphs, with a frame for each picture.
CLumoraSection& OneColumnWithPictures(CBriefPage& page, int pictureCount)
{
    std::vector<std::vector<std::string>> frames;
    for (int i = 1; i <= pictureCount; ++i) {
        // Pictures are named from 1, in the order in which the page lists them.
        frames.push_back({"picture" + std::to_string(i)});
    }
    return AddFrameSection(page, {{"Alpha", "Beta"}}, frames, {ColumnRect});
}

std::vector<FloatKind> KindsOf(const CLumoraSection& section)
{
    std::vector<FloatKind> kinds;
    for (const CLumoraFrame* frame : section.GetFrames()) {
        kinds.push_back(frame->GetFloatKind());
    }
    return kinds;
}

TEST(FloatedFrames, TellsPicturesBetweenTextsWrappedAndInlineFromOrdinaryFrames)
{
    using enum FloatKind;
    struct CCase {
        std::vector<Tsl::CRect> pictures;
        std::vector<FloatKind> kinds;
    };
    // The gap between the paragraphs runs from 480 to 800, so a picture from 520 to 760 lies
    // wholly inside it. One from 320 to 460 stands beside several lines of the first paragraph,
    // while one from 315 to 350 fits into its first line, which takes 60 pixels. The overlapping
    // pair shares the stretch from 600 to 700.
    const CCase cases[] = {
        {{{400, 520, 800, 760}}, {BetweenTexts}},
        // Two stacked in one gap, and two that overlap there.
        {{{400, 500, 800, 620}, {400, 640, 800, 780}}, {BetweenTexts, BetweenTexts}},
        {{{400, 500, 800, 700}, {400, 600, 800, 780}}, {Wrapped, Wrapped}},
        // Beside the lines of the first paragraph, and level with its first line.
        {{{1000, 320, 1200, 460}}, {Wrapped}},
        {{{1000, 315, 1040, 350}}, {Inline}},
        // Too tall to wrap: it makes the others ordinary too, but for the one in a line.
        {{{1000, 320, 1200, 460}, {1000, 500, 1200, 900}, {1000, 315, 1040, 350}}, {Ordinary, Ordinary, Inline}},
    };
    for (const CCase& test : cases) {
        // A new document for each case, because the finder refuses to run twice over one batch.
        const CBriefDocumentOfPages document({ParagraphsAndPictures(test.pictures)});
        const CLumoraSection& section = OneColumnWithPictures(document.Page(0), test.pictures.size());
        CFloatedFramesFinder::Find(document.Batch());
        EXPECT_THAT(KindsOf(section), ElementsAreArray(test.kinds)) << test.pictures[0].top;
    }
}

TEST(FloatedFrames, AnchorsAFloatedFrameToTheFirstLineOfItsParagraphInWholeSteps)
{
    const CBriefDocumentOfPages document({ParagraphsAndPictures({{1000, 320, 1200, 460}, {400, 520, 800, 760}})});
    const CBriefPage& page = document.Page(0);
    const CLumoraSection& section = OneColumnWithPictures(document.Page(0), 2);
    CFloatedFramesFinder::Find(document.Batch());
    const CBriefLine& first = ElementOf(page, "Alpha").GetText()->GetLine(0);
    for (const CLumoraFrame* frame : section.GetFrames()) {
        // The second picture stands in the gap below the paragraph, and it too is anchored to the
        // paragraph's first line.
        EXPECT_EQ(frame->GetAnchorLine(), &first);
        EXPECT_EQ(frame->GetAnchorValue() % 100, 0);
    }
    // The letters start 10 pixels below the block: 10 and 210 pixels are 240 and 5040 units.
    EXPECT_EQ(section.GetFrames()[0]->GetAnchorValue(), 300);
    // Values are rounded up to whole hundreds: 240 becomes 300, where rounding to the nearest
    // would give 200, and 5040 becomes 5100.
    EXPECT_EQ(section.GetFrames()[1]->GetAnchorValue(), 5100);
    // The batch has already been through the finder, and a second run throws instead of sorting
    // the frames again.
    EXPECT_THROW(CFloatedFramesFinder::Find(document.Batch()), Tsl::CInternalError);
}

TEST(FloatedFrames, MakesEveryFrameOrdinaryBesideTwoColumnsAndAmongNumberedBlocks)
{
    {
        const CBriefDocumentOfPages twoColumns({ParagraphsAndPictures({{400, 520, 800, 760}})});
        // The picture is the one that counts as standing between texts when both paragraphs share
        // a column; splitting them into two columns is what makes it ordinary.
        const CLumoraSection& columns = AddFrameSection(twoColumns.Page(0), {{"Alpha"}, {"Beta"}}, {{"picture"}});
        CFloatedFramesFinder::Find(twoColumns.Batch());
        EXPECT_THAT(KindsOf(columns), ElementsAreArray({FloatKind::Ordinary}));
    }

    const Tsl::CPtr<Host::CPage> numbered = ParagraphsAndPictures({{400, 520, 800, 760}});
    // The number is set on the host block before the document is built from the page. One numbered
    // block is enough to make the frame ordinary. The cast to a reference throws if the block is
    // of another type.
    dynamic_cast<Host::CBlockState&>(*numbered->ListBlocks()[0]).SetOrderNumber(4);
    const CBriefDocumentOfPages document({numbered});
    const CLumoraSection& section = OneColumnWithPictures(document.Page(0), 1);
    CFloatedFramesFinder::Find(document.Batch());
    EXPECT_THAT(KindsOf(section), ElementsAreArray({FloatKind::Ordinary}));
    // An ordinary frame has no anchor line.
    EXPECT_EQ(section.GetFrames()[0]->GetAnchorLine(), nullptr);
}

TEST(FloatedFrames, MakesTheFramesBesideAColumnOfFootnotesAloneOrdinary)
{
    const CBriefDocumentOfPages document({ParagraphsAndPictures({{400, 520, 800, 760}})});
    CBriefPage& page = document.Page(0);
    // The column below is given the address of this local object, so it has to live until the
    // finder has run.
    COnePieceFootNote footnote(ElementOf(page, "Beta"), u"1");
    // The column has no elements to take a rectangle from, so it needs the given one.
    CLumoraSection& section = AddFrameSection(page, {{}}, {{"picture"}}, {ColumnRect});
    section.GetColumns()[0]->GetFootnotes().Add(&footnote);
    CFloatedFramesFinder::Find(document.Batch());
    EXPECT_THAT(KindsOf(section), ElementsAreArray({FloatKind::Ordinary}));
}

} // namespace
} // namespace Lumora
