/*
 * Typesets small pages in memory, has them analysed, and checks the features that the calculator
 * gives each line of a page. The base fixture gathers the lines of all texts into one list and
 * runs the calculation once over that list, so a test only reads results. Record i belongs to line
 * i, and the derived fixtures differ only in the page they build. Expected sizes and gaps are
 * taken from the calculator's own static helpers and the line geometry, not from fixed pixel
 * counts.
 */
#include "paragraphs/reextraction/ParagraphLinesDocumentLevelFeaturesCalculator.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using Calculator = CParagraphLinesDocumentLevelFeaturesCalculator;

// The array includes the closing null character, so Size - 1 leaves the bare name: for a name of 2
// characters Size is 3 and the view has 2. Being consteval, the lookup runs during compilation and
// costs a test nothing.
template<std::size_t Size>
consteval int Feature(const char16_t (&name)[Size])
{
    return CParagraphLinesFeatures::IndexOf(std::u16string_view(name, Size - 1));
}

// The lines of every text of the first page, in order, with their features.
class ParagraphLinesFeatures : public testing::Test {
protected:
    // The document is declared before the lines and features, so the page is already analysed when
    // this body runs. The list holds bare pointers obtained from the document, which is why the
    // document stays a member beside them.
    explicit ParagraphLinesFeatures(const Typeset::CPageBuilder& page) : document({Analysed(page.Build())})
    {
        for (const CBriefText* text : document.Page(0).GetTexts()) {
            for (const CBriefLine* line : text->GetLines()) {
                lines.push_back(line);
            }
        }
        // The lines go in together, since medians and gaps depend on neighbours and cannot be
        // worked out from one line alone.
        features = Calculator::Calculate(lines);
    }

    float Value(int line, int feature) const { return features->GetRecord(line)[feature]; }
    std::vector<float> ValuesOf(int feature) const
    {
        std::vector<float> values(lines.size());
        for (int line = 0; line < std::ssize(lines); ++line) {
            values[line] = Value(line, feature);
        }
        return values;
    }

    CBriefDocumentOfPages document;
    std::vector<const CBriefLine*> lines;
    Tsl::CPtr<CParagraphLinesFeatures> features;
};

class ParagraphLinesFeaturesOfOneBlock : public ParagraphLinesFeatures {
protected:
    // Each line shows a different case: a numbered item, a capital start with a bracket before the
    // full stop, a lone full stop, and a small start without an end mark.
    ParagraphLinesFeaturesOfOneBlock()
        : ParagraphLinesFeatures(Typeset::CPageBuilder().Text(
              {300, 300}, {"1. Exact matching on tags.", "Bring the {harbour}.", ".", "the cargo and its ship"}))
    {
    }
};

TEST_F(ParagraphLinesFeaturesOfOneBlock, TellHowEachLineBeginsAndEnds)
{
    // Values stand in line order. The second line, ending in "}.", counts both as a sentence end
    // and as a closing curly bracket, so the bracket is found behind the full stop. The lone full
    // stop begins with neither digit nor letter, yet ends a sentence. Lines that are no list items
    // hold -1 in both numerator features.
    const struct {
        int feature;
        std::vector<float> values;
    } cases[] = {
        {Feature(u"PLF_IsFirstLetterDigit"), {1, 0, 0, 0}},
        {Feature(u"PLF_IsFirstLetterCapital"), {0, 1, 0, 0}},
        {Feature(u"PLF_IsFirstLetterSmall"), {0, 0, 0, 1}},
        {Feature(u"PLF_IsLastLetterEndOfSentencePuntuator"), {1, 1, 1, 0}},
        {Feature(u"PLF_IsLastLetterClosingCurlyBracket"), {0, 1, 0, 0}},
        {Feature(u"PLF_IsLastLetterClosingTriangleBracket"), {0, 0, 0, 0}},
        {Feature(u"PLF_CanBeParsedLikeListItem"), {1, 0, 0, 0}},
        {Feature(u"PLF_Is123ListItem"), {1, 0, 0, 0}},
        {Feature(u"PLF_IsLetterListItem"), {0, 0, 0, 0}},
        {Feature(u"PLF_IsBulletListItem"), {0, 0, 0, 0}},
        {Feature(u"PLF_LastNumeratorPartValue"), {1, -1, -1, -1}},
        // The levels before the last one: "1." has none.
        {Feature(u"PLF_NumeratorPartCount"), {0, -1, -1, -1}},
        {Feature(u"PLF_IsInTable"), {0, 0, 0, 0}},
    };
    // Stops if the analysis joined or dropped a line, because every expected list has exactly one
    // value per line.
    ASSERT_EQ(lines.size(), 4U);
    for (const auto& test : cases) {
        EXPECT_EQ(ValuesOf(test.feature), test.values) << Tsl::ToUtf8(CParagraphLinesFeatures::Names[test.feature]);
    }
}

// The first line has nothing above it, so its own height stands for the space before it; the others are a line's
// gap below their neighbour's baseline.
TEST_F(ParagraphLinesFeaturesOfOneBlock, MeasureTheSpaceBeforeInTypicalHeightsAndGaps)
{
    const int height = Calculator::CalcMedianLineHeight(lines);
    const int gap = Calculator::CalcMedianInterlineGap(lines);
    // The gap is a divisor further down, so zero must be ruled out first.
    ASSERT_GT(gap, 0);
    EXPECT_FLOAT_EQ(
        Value(0, Feature(u"PLF_VertSpaceBeforeNormalizedByLineHeight")),
        static_cast<float>(lines[0]->GetText().GetImageToText().ConvertRect(lines[0]->GetLetterRect()).Height()) /
            static_cast<float>(height));
    // Without a line above there is no gap, which is told by -1 and not by 0.
    EXPECT_EQ(Calculator::CalcLinesVerticalGap(nullptr, *lines[0]), -1);
    // For lines one under the other the result is at least 1, even if the subtraction gives 0 or
    // less. That keeps a very tight gap distinct from the -1 for no gap.
    EXPECT_EQ(Calculator::CalcLinesVerticalGap(lines[0], *lines[1]),
              std::max(1, lines[1]->GetLetterRect().top - lines[0]->GetMeanLetterMeasure()));
    EXPECT_FLOAT_EQ(Value(1, Feature(u"PLF_VertSpaceBeforeNormalizedByInterline")),
                    static_cast<float>(Calculator::CalcLinesVerticalGap(lines[0], *lines[1])) *
                        (1.0F / static_cast<float>(gap)));
}

class ParagraphLinesFeaturesOfTwoSizesSideBySide : public ParagraphLinesFeatures {
protected:
    ParagraphLinesFeaturesOfTwoSizesSideBySide()
        : ParagraphLinesFeatures(Typeset::CPageBuilder()
                                     .Text({300, 300}, {"The harbour master keeps", "a record of every vessel"})
                                     .Text({1500, 300}, {"Tides and", "their hours"}, {.size = 24}))
    {
    }
};

// The second line of the small text and the first of the large one stand side by side, so they have no gap; of the
// two gaps that remain, and of any two heights, the median is the larger.
TEST_F(ParagraphLinesFeaturesOfTwoSizesSideBySide, TakeTheUpperMiddleOfTheGapsThatExist)
{
    ASSERT_EQ(lines.size(), 4U);
    // Four lines make three neighbouring pairs. If the -1 of the middle pair were counted, the
    // sorted values would be -1, small, large and the median would be the small gap; expecting the
    // large one shows that -1 is left out.
    const int smallGap = Calculator::CalcLinesVerticalGap(lines[0], *lines[1]);
    const int largeGap = Calculator::CalcLinesVerticalGap(lines[2], *lines[3]);
    ASSERT_LT(smallGap, largeGap);
    EXPECT_EQ(Calculator::CalcLinesVerticalGap(lines[1], *lines[2]), -1);
    EXPECT_EQ(Calculator::CalcMedianInterlineGap(lines), largeGap);

    const std::vector<const CBriefLine*> twoSizes = {lines[1], lines[2]};
    const auto heightOf = [](const CBriefLine& line) {
        return line.GetText().GetImageToText().ConvertRect(line.GetLetterRect()).Height();
    };
    // The heights must differ, or the upper and the lower middle of the two could not be told
    // apart.
    ASSERT_LT(heightOf(*lines[1]), heightOf(*lines[2]));
    EXPECT_EQ(Calculator::CalcMedianLineHeight(twoSizes), heightOf(*lines[2]));
}

class ParagraphLinesFeaturesBesideABlock : public ParagraphLinesFeatures {
protected:
    ParagraphLinesFeaturesBesideABlock()
        : ParagraphLinesFeatures(
              Typeset::CPageBuilder()
                  .Text({300, 300}, {"The harbour master keeps a record of every vessel",
                                     "that enters the port and of the cargo", "it brings, and of the one who steers"})
                  .Text({1600, 380}, {"Tide"}))
    {
    }
};

// The small block cuts into the right of the column's run of lines, beside its second line, without holding them.
TEST_F(ParagraphLinesFeaturesBesideABlock, MarkTheLinesBesideABlockThatCutsIntoTheColumn)
{
    // The first three values are the column's lines and the fourth is the small block's own line,
    // which gets no wrap mark on either side.
    EXPECT_THAT(ValuesOf(Feature(u"PLF_HasWrapOnRight")), testing::ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(ValuesOf(Feature(u"PLF_HasWrapOnLeft")), testing::ElementsAre(0, 0, 0, 0));
}

} // namespace
} // namespace Lumora
