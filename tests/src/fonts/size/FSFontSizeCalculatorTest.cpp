#include "fonts/size/FSFontSizeCalculator.h"

#include "tests/src/fonts/ClusterOfPage.h"
#include "tests/src/fonts/InstalledFonts.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(FSFontSizeCalculator, RoundsToTheSizesThatTypeIsSetIn)
{
    const std::pair<int, int> cases[] = {{412, 400},   {440, 400},   {441, 450},   {990, 950}, {991, 1000},
                                         {1082, 1000}, {1083, 1100}, {2083, 2100}, {200, 400}};
    for (const auto& [measured, rounded] : cases) {
        EXPECT_EQ(CFSFontSizeCalculator::RoundToTypeSize(measured), rounded) << measured;
    }
}

class FSFontSizeCalculatorOfPage : public testing::Test {
protected:
    CInstalledFonts fonts;

    const CFSFont& Face(std::u16string_view family) const
    {
        return *fonts.Manager().GetFontList(false).FindEntry(family)->Regular();
    }
};

TEST_F(FSFontSizeCalculatorOfPage, MeasuresTheLettersAgainstTheGlyphsOfTheFace)
{
    for (const int points : {9, 11, 16}) {
        const CClusterOfPage page({"The harbour master keeps a record of every vessel."}, u"Times New Roman", 1100, {},
                                  {.family = "Times New Roman", .size = static_cast<double>(points)});
        CFSFontSizeCalculator calculator(page.Cluster(), Face(u"Times New Roman"), 1000);
        calculator.Calculate();
        // The distances of the letters, read at a low quantile, may take a small size down by a half point.
        EXPECT_NEAR(calculator.Size(), points * 100, 50) << points;
        EXPECT_NEAR(calculator.XHeight(), points * 50, points * 5) << points;
    }
}

TEST_F(FSFontSizeCalculatorOfPage, GivesTenPointsToAClusterWithoutLetters)
{
    const CClusterOfPage page({"-- -- --"}, u"Times New Roman");
    CFSFontSizeCalculator calculator(page.Cluster(), Face(u"Times New Roman"), 1000);
    calculator.Calculate();
    EXPECT_EQ(calculator.Size(), 1000);
    EXPECT_EQ(calculator.XHeight(), 500);
}

} // namespace
} // namespace Lumora
