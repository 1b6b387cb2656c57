/*
 * Sets known text on a page and compares the model built from it with what was set. The first test
 * takes its expected measures from the page builder, the second checks the order in which vertical
 * writing is laid out.
 */
#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using namespace Typeset;

TEST(TypesetText, HasTheBaselinesAndXHeightsThatItWasSetWith)
{
    const CTexts lines = {"Quick jumping foxes vex 27 dogs,", "but lazy ones sleep (all day)."};
    for (const char* family : {"Times New Roman", "Arial", "Courier New"}) {
        for (const double size : {8, 12, 24}) {
            SCOPED_TRACE(testing::Message() << family << ' ' << size);
            const CPageBuilder builder = CPageBuilder().Text(TextCorner, lines, {.family = family, .size = size});
            const Host::COcrText truth = builder.Recognize().blocks[0].text;
            const CTextModels models(builder.Build());

            // The lines must match before the loop, which uses the same index for the model and
            // the truth.
            ASSERT_EQ(LinesOf(models[0]), lines);
            for (int i = 0; i < models[0].GetLineCount(); i++) {
                const IPreOutLine& line = models[0].GetLine(i);
                // Round letters overshoot their lines by a few per cent.
                const int xHeight = truth.lines[i].xHeight;
                EXPECT_NEAR(line.GetBaseline(), truth.lines[i].words[0].baseline, 1);
                // The tolerance grows with the size: an x-height of 15 allows 1 pixel, one of 40
                // allows 3.
                EXPECT_NEAR(line.GetXHeight(), xHeight, 1 + xHeight / 20);
            }
        }
    }
}

TEST(TypesetText, ColumnsOfVerticalWritingAreLaidDownAsLines)
{
    const CTextModels models(PageFromText({"日本語", "文章"}, {.language = "ja", .isVerticalWriting = true}));
    const IPreOutLine& first = models[0].GetLine(0);

    EXPECT_EQ(models[0].GetOrientation().rotation, DocumentProcessing::Rotation::None);
    // In the upright frame the letters of a column follow each other from left to right and the
    // next column lies below, though the block counts as not rotated. Edges may touch.
    EXPECT_LE(first.GetLetter(0).TextRect().right, first.GetLetter(1).TextRect().left);
    EXPECT_LE(first.TextRect().bottom, models[0].GetLine(1).TextRect().top);
}

} // namespace
} // namespace Lumora
