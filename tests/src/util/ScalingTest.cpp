/*
 * Checks the conversion of rectangles and regions between resolutions, with the rounding at their
 * edges, and a ratio of two numbers that is defined at zero.
 */
#include "host/objects/HostClasses.h"
#include "tessil/Errors.h"
#include "util/ImageRegions.h"
#include "util/NumberTools.h"
#include "util/RectScaling.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using Tsl::CRect;

TEST(ScaleRect, RoundsEachCoordinateToTheNearest)
{
    EXPECT_EQ(ScaleRectTo7200({0, 0, 300, 150}, 300), CRect(0, 0, 7200, 3600));
    // 7200 / 7 is 1028.57, hence 1029, and twice that is 2057.14, hence 2057.
    EXPECT_EQ(ScaleRectTo7200({1, 1, 2, 2}, 7), CRect(1029, 1029, 2057, 2057));
}

TEST(ScaleRect, KeepsATinyRectangleOnRequestButNeverMakesOne)
{
    EXPECT_EQ(ScaleRect({10, 10, 11, 11}, 1, 100), CRect());
    // Both edges, 0.1 and 0.11, round to 0; the option widens the result to one unit, but leaves
    // an empty source empty.
    EXPECT_EQ(ScaleRect({10, 10, 11, 11}, 1, 100, TinyRect::KeepNonEmpty), CRect(0, 0, 1, 1));
    EXPECT_EQ(ScaleRect({5, 5, 5, 9}, 1, 100, TinyRect::KeepNonEmpty), CRect());
}

TEST(CreateHostRegion, KeepsTheShapeInLayoutUnits)
{
    Host::RegisterHostClasses();
    const auto pixels = CreateImageRegion({0, 0, 10, 10});
    pixels->Add({0, 10, 5, 20});
    // A pixel at 300 dpi is 7200 / 300 = 24 units.
    EXPECT_THAT(CreateHostRegion(*pixels, 300)->GetRects(),
                testing::ElementsAre(CRect(0, 0, 240, 240), CRect(0, 240, 120, 480)));
}

TEST(SafeRatio, IsTheDifferenceOverTheMean)
{
    EXPECT_EQ(SafeRatio(3, 1), 1.0f);
    // -5 over the mean of 2.5 gives -2.
    EXPECT_EQ(SafeRatio(0, 5), -2.0f);
    EXPECT_EQ(SafeRatio(0, 0), 0.0f);
    EXPECT_THROW(SafeRatio(-1, 2), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
