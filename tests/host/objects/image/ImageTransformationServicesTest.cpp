/*
 * Checks that stretching a colour range sends its dark end to black and its light end to white,
 * and that a default range is refused.
 */
#include "host/objects/image/ImageTransformationServices.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

using Image::CColor;

TEST(ImageTransformationServices, TurnsInkBlackAndPaperWhite)
{
    const CImageTransformationServices services;
    const Image::CDynamicRange yellowedPage{CColor(40, 30, 20), CColor(240, 230, 190)};
    const auto correct = [&](CColor color, bool isLight) {
        return services.CorrectDynamicRange({.color = color, .isLight = isLight}, yellowedPage);
    };

    EXPECT_EQ(correct({40, 30, 10}, false), Image::BlackColor);
    EXPECT_EQ(correct({250, 230, 190}, true), Image::WhiteColor);
    // Red is stretched from 40..240 to 0..255, so 200 becomes (200 - 40) * 255 / 200 = 204.
    EXPECT_EQ(correct({200, 30, 20}, false), CColor(204, 0, 0));
    EXPECT_THROW(services.CorrectDynamicRange({}, {}), Tsl::CInternalError);
}

} // namespace
} // namespace Host
