/*
 * Checks how far a header is from the things around it and how much of the area around it they
 * fill. Things are sorted into categories; each category has four margins to its nearest member
 * and nine cells of area laid out around the header. A shared helper draws the document, finds the
 * header and runs the calculation, after which margins are in hundredths of the content's larger
 * side. The tests then compare them with gaps measured in pixels on the page.
 */
#include "runningtitles/features/RtPositionFeatures.h"

#include "pagemodel/BriefSeparator.h"
#include "tests/src/runningtitles/features/FeatureCandidates.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Lumora {
namespace {

using RtPositionFeatures::CAreas;
using RtPositionFeatures::Category;
using RtPositionFeatures::CCalculator;
using RtPositionFeatures::Cell;

// What surrounds the header of the first page, with no other candidates.
struct CSurroundings {
    explicit CSurroundings(const CDrawnDocument& drawn)
        : candidates(drawn),
          header(candidates.Find(0, "Annual report")),
          content(candidates.Page(0).GetContentRect()),
          scale(std::max(content.Width(), content.Height())),
          calculator(header, {}, content, scale, header.GetRect())
    {
        calculator.Calculate();
    }

    // In the unit of the margins: hundredths of the content's larger side.
    float Margin(int pixels) const { return static_cast<float>(pixels) * 100.F / static_cast<float>(scale); }

    // The order of these members matters, as they are initialised in it: the header refers into
    // the candidates, the scale needs the content, and the calculator takes all three.
    CFeatureCandidates candidates;
    const CRtHypothesis& header;
    Tsl::CRect content;
    int scale;
    CCalculator calculator;
};

TEST(RtPositionFeatures, AHeaderAloneOnItsPageHasNothingAroundIt)
{
    const CSurroundings around(DocumentFromText({{"H|Annual report"}}));
    for (int category = 0; category < static_cast<int>(Category::Count); ++category) {
        SCOPED_TRACE(category);
        // 100 is the margin of a side on which nothing was found, equal to the whole larger side
        // of the content; an empty cell has the area 0.
        const CRectFeatures& margins = around.calculator.GetMargins(static_cast<Category>(category));
        EXPECT_THAT((std::array{margins.left, margins.top, margins.right, margins.bottom}), testing::Each(100.F));
        EXPECT_THAT(around.calculator.GetAreas(static_cast<Category>(category)).values, testing::Each(0.F));
    }
}

TEST(RtPositionFeatures, TheBodyBelowAHeaderIsItsNearestBodyTextAndLiesInTheCellsBelow)
{
    const CSurroundings around(DocumentFromText({PageWith("Annual report", "")}));
    const CRectFeatures& body = around.calculator.GetMargins(Category::BodyText);
    const int gap = around.candidates.TextRect(0, u"The harbour").top - around.header.GetRect().bottom;
    EXPECT_FLOAT_EQ(body.bottom, around.Margin(gap));
    EXPECT_FLOAT_EQ(body.top, 100);
    EXPECT_FLOAT_EQ(body.left, 100);
    // The body is wider than the header, so it reaches beyond its right side too, over the header's own width.
    EXPECT_LT(body.right, 0);
    // The body is the nearest thing below in all three text categories, so they share one margin,
    // while the category of pictures and tables keeps its 100.
    EXPECT_FLOAT_EQ(around.calculator.GetMargins(Category::WideBodyText).bottom, body.bottom);
    EXPECT_FLOAT_EQ(around.calculator.GetMargins(Category::Text).bottom, body.bottom);
    EXPECT_FLOAT_EQ(around.calculator.GetMargins(Category::PictureOrTable).bottom, 100);
    const CAreas& areas = around.calculator.GetAreas(Category::BodyText);
    // The body starts at the header's left edge and runs on past its right one, so it fills the
    // cell below and the one to the lower right but not the lower left.
    EXPECT_GT(areas[Cell::Bottom], 0);
    EXPECT_GT(areas[Cell::BottomRight], 0);
    EXPECT_EQ(areas[Cell::Top], 0);
    EXPECT_EQ(areas[Cell::Intersect], 0);
    EXPECT_EQ(areas[Cell::BottomLeft], 0);
}

TEST(RtPositionFeatures, RulesCountInTheMarginsOfTheirKindOnly)
{
    const std::string wide = "-|" + std::string(70, '-');
    const std::string narrow = "-|" + std::string(10, '-');
    // From top to bottom: header, wide rule, narrow rule, body. The wide rule is nearest, so it
    // sets the margin both for wide rules and for horizontal rules in general, and the body is
    // farther off than either.
    const CSurroundings around(DocumentFromText({{"H|Annual report", "", wide, "", narrow, "", "", ".|Harbour"}}));
    const float wideGap = around.calculator.GetMargins(Category::WideHorizontalSeparator).bottom;
    EXPECT_GT(wideGap, 0);
    EXPECT_LT(wideGap, around.calculator.GetMargins(Category::BodyText).bottom);
    EXPECT_FLOAT_EQ(around.calculator.GetMargins(Category::HorizontalSeparator).bottom, wideGap);
    EXPECT_FLOAT_EQ(around.calculator.GetMargins(Category::VerticalSeparator).bottom, 100);
    // Rules have margins but add nothing to the areas.
    EXPECT_THAT(around.calculator.GetAreas(Category::HorizontalSeparator).values, testing::Each(0.F));
}

TEST(RtPositionFeatures, AnOverlappedCellGathersTheCellsBetweenItAndTheCentre)
{
    // A corner adds its two neighbours and the centre: 1 + 2 + 4 + 5 = 12 at the top left. A side
    // adds up its whole row or column and leaves the centre out: 1 + 2 + 3 = 6 at the top, 3 + 6 +
    // 9 = 18 on the right. The centre stays 5.
    CAreas areas;
    for (int cell = 0; cell < 9; ++cell) {
        areas.values[cell] = static_cast<float>(cell + 1);
    }
    // 1 2 3      12  6 16
    // 4 5 6  ->  12  5 18
    // 7 8 9      24 24 28
    EXPECT_THAT(areas.GetOverlapped().values, testing::ElementsAre(12, 6, 16, 12, 5, 18, 24, 24, 28));
}

TEST(RtPositionFeatures, AFrameAddsItsFourSidesJustOutsideIt)
{
    CSurroundings around(DocumentFromText({PageWith("Annual report", "")}));
    const Tsl::CRect& header = around.header.GetRect();
    CBriefSeparator frame;
    frame.orientation = SeparatorOrientation::Box;
    frame.thickness = 1;
    // The four distances differ, so that a mix-up of sides would show. All are below 100, the
    // value that the finished calculation leaves where no rule was found, so the frame's sides
    // count as the nearest.
    frame.rect = {header.left - 50, header.top - 40, header.right + 60, header.bottom + 30};
    around.calculator.AddSeparator(frame);
    const CRectFeatures& vertical = around.calculator.GetMargins(Category::VerticalSeparator);
    const CRectFeatures& horizontal = around.calculator.GetMargins(Category::HorizontalSeparator);
    // Added after the calculation, so in pixels: from the header to the near edge of each one-pixel side.
    EXPECT_FLOAT_EQ(vertical.left, 50);
    EXPECT_FLOAT_EQ(vertical.right, 60);
    EXPECT_FLOAT_EQ(horizontal.top, 40);
    EXPECT_FLOAT_EQ(horizontal.bottom, 30);
}

} // namespace
} // namespace Lumora
