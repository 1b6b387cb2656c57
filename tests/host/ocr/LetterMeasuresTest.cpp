/*
 * Checks the stroke and serif measures of letters in two ways. Small hand-drawn bitmaps go
 * straight to MeasureLetter, where the exact widths can be worked out from the ink. Whole
 * sentences are then typeset and recognised, and the means over their letters must separate bold
 * from regular and serif from sans serif in real faces.
 */
#include "host/ocr/LetterMeasures.h"

#include "host/fonts/FontFamilies.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using namespace testing;

// '#' is full ink, '+' three quarters, '-' a quarter.
std::optional<CLetterMeasures> Measure(const std::vector<std::string>& rows, char32_t character)
{
    std::vector<std::uint8_t> ink;
    for (const std::string& row : rows) {
        for (const char pixel : row) {
            ink.push_back(pixel == '#' ? 255 : pixel == '+' ? 191 : pixel == '-' ? 64 : 0);
        }
    }
    // The width comes from the first row and also closes the view as its last field, so there must
    // be at least one row and all rows must be equally long.
    const int width = static_cast<int>(rows.front().size());
    return MeasureLetter({ink.data(), width, static_cast<int>(rows.size()), width}, character);
}

TEST(LetterMeasures, MeasuresTheStemBetweenPixelsAndNotTheBar)
{
    // Each stem row holds 64 + 255 + 191 = 510 of ink, which is exactly two full pixels, or 20 in
    // tenths of a pixel. The ten-pixel bar must not pull that width up.
    const CLetterMeasures measures = Measure({"            ", //
                                              " ########## ", //
                                              "    -#+     ", //
                                              "    -#+     ", //
                                              "    -#+     ", //
                                              "    -#+     ", //
                                              "    -#+     "},
                                             U'T')
                                         .value();
    // Right and bottom are exclusive: the ink fills columns 1 to 10 and rows 1 to 6.
    EXPECT_EQ(measures.box, Tsl::CRect(1, 1, 11, 7));
    EXPECT_THAT(OwnLevel(measures.strokes), FieldsAre(128, 20, 20));
    // The two entries checked here sit at 16 times their index, and the expected widths grow with
    // the level: under 20 at 16, 20 at 128, over 20 at 240.
    EXPECT_THAT(measures.strokes.levels[1], FieldsAre(16, Lt(20), 15));
    EXPECT_THAT(measures.strokes.levels[15], FieldsAre(240, Gt(20), 25));
    EXPECT_EQ(measures.strokes.serifMeasure, SansSerifMeasure);
}

TEST(LetterMeasures, GivesAFaintLetterABoxAndNoZeros)
{
    // The only inked pixel is 64, below the middle level of 128, yet it must still give a box and
    // positive widths at every level.
    const CLetterMeasures measures = Measure({"   ", " - "}, U'.').value();
    EXPECT_EQ(measures.box, Tsl::CRect(1, 1, 2, 2));
    EXPECT_THAT(measures.strokes.levels, Each(FieldsAre(_, Gt(0), Gt(0))));
    EXPECT_GT(std::min(measures.strokes.horizontalSpread, measures.strokes.verticalSpread), 0);
    // A bitmap without ink has no measures, which is told apart from a faint letter by an empty
    // result.
    EXPECT_EQ(Measure({"   "}, U'.'), std::nullopt);
}

struct CMeans {
    double stemPerXHeight = 0;
    double serifMeasure = 0;
};

CMeans MeasureSentence(const CFontFamily& family, double size, const std::string& tag)
{
    // The tag is put before the text as markup, so "<b>" sets the same sentence in bold.
    const COcrPage page =
        Typeset::CPageBuilder()
            .Text({0, 0}, {tag + "Seven judges have read my whole paper"}, {.family = family.name, .size = size})
            .Recognize();
    const COcrLine& line = page.blocks.at(0).text.lines.at(0);
    CMeans sums;
    int letterCount = 0;
    int serifCount = 0;
    for (const COcrWord& word : line.words) {
        for (const COcrLetter& letter : word.letters) {
            // Tenths of a pixel become a share of the x-height, so that sizes compare: a stem of
            // 30 on an x-height of 20 gives 0.15.
            sums.stemPerXHeight += OwnLevel(letter.strokes).stemThickness / 10.0 / line.xHeight;
            ++letterCount;
            // Letters without a serif measure are left out of both sum and count, or the marker
            // value would distort the mean.
            if (letter.strokes.serifMeasure != DocumentProcessing::NoSerifMeasure) {
                sums.serifMeasure += letter.strokes.serifMeasure;
                ++serifCount;
            }
        }
    }
    // If no letter had a serif measure, this would be 0.0 / 0, a NaN that fails either bound in
    // the test.
    return {sums.stemPerXHeight / letterCount, sums.serifMeasure / serifCount};
}

TEST(LetterMeasures, TellsBoldFromRegularAndSerifFromSansInRealFaces)
{
    for (const std::string_view name : {"Times New Roman", "Palatino", "CMU Serif", "Century Schoolbook", "Bookman",
                                        "Arial", "Carlito", "DejaVu Sans", "URW Gothic"}) {
        const CFontFamily& family = *FindFontFamily(name);
        for (const double size : {7, 10, 18}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(size));
            const CMeans regular = MeasureSentence(family, size, "");
            const CMeans bold = MeasureSentence(family, size, "<b>");
            EXPECT_THAT(regular.stemPerXHeight, AllOf(Gt(0.12), Lt(0.22)));
            EXPECT_GT(bold.stemPerXHeight, 1.3 * regular.stemPerXHeight);
            // Values from 30 to 60 fit neither class. Both branches are wrapped in Matcher<double>
            // because Gt and Lt return different types.
            const Matcher<double> fitsClass =
                family.fontClass == FontClass::Serif ? Matcher<double>(Gt(60)) : Matcher<double>(Lt(30));
            EXPECT_THAT((std::array{regular.serifMeasure, bold.serifMeasure}), Each(fitsClass));
        }
    }
}

} // namespace
} // namespace Host
