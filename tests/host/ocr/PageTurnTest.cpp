#include "host/ocr/OcrPage.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

constexpr Tsl::CSize PageSize{2550, 3300};

// Every letter box of the output goes back where the recogniser found it, to the pixel, or the truth of a generated
// page and the boxes of a scan's output would drift from the image.
TEST(PageTurn, PutsEveryBoxThatItLevelledBackWhereItWas)
{
    for (const double slope : {0.004, -0.012, 0.019}) {
        const CPageTurn turn{.slope = slope, .pageSize = PageSize};
        for (int top = 40; top < PageSize.height - 80; top += 37) {
            for (int left = 40; left < PageSize.width - 80; left += 29) {
                const Tsl::CRect box{left, top, left + 5 + left % 31, top + 8 + top % 23};
                ASSERT_EQ(turn.ToImage(turn.ToLevel(box)), box) << slope << ' ' << left << ' ' << top;
            }
        }
    }
}

// Letters along a line that drops by the slope stand level once turned, and keep their size.
TEST(PageTurn, LevelsALineThatDropsByTheSlope)
{
    constexpr double Slope = 0.015;
    const CPageTurn turn{.slope = Slope, .pageSize = PageSize};
    const int baseline = turn.ToLevel({100, 1000, 120, 1030}).bottom;
    for (int left = 100; left < 2400; left += 150) {
        const int top = 1000 + static_cast<int>(Slope * (left - 100));
        const Tsl::CRect level = turn.ToLevel({left, top, left + 20, top + 30});
        EXPECT_NEAR(level.bottom, baseline, 1) << left;
        EXPECT_EQ(level.Width(), 20);
        EXPECT_EQ(level.Height(), 30);
    }
}

} // namespace
} // namespace Host
