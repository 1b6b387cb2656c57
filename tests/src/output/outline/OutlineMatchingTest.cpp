/*
 * Checks how the likeness of two strings is scored and how the destination of an outline item
 * becomes a position in pixels.
 */
#include "host/objects/document/PdfOutline.h"
#include "output/outline/FastStringMatcher.h"
#include "output/outline/PdfOutlineExtractor.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

TEST(OutlineMatching, SimilarityIsTheCommonSubsequenceWhereItMatters)
{
    CFastStringMatcher matcher;
    // The 12 letters of the shorter string occur in order in the longer one; the number in front
    // takes nothing off.
    EXPECT_EQ(matcher.GetSimilarity(u"introduction", u"1 introduction"), 12);
    EXPECT_EQ(matcher.GetSimilarity(u"", u"harbour"), 0);
    // Long strings with nothing in common are told apart by their pairs of letters alone.
    EXPECT_EQ(matcher.GetSimilarity(u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                                    u"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
              0);
    EXPECT_EQ(matcher.GetSimilarity(u"the harbour master keeps a record", u"the harbour master keeps a record"), 33);
}

TEST(OutlineMatching, DestinationsTurnFromPointsAboveTheFootToPixelsBelowTheTop)
{
    // At 300 dpi 72 points are 300 pixels. 720 points are 3000 pixels above the foot, so y becomes
    // 3300 - 3000 = 300.
    Host::CPdfOutlineItem item(u"Introduction", 1, {.page = 0, .x = Tsl::rational(72), .y = Tsl::rational(720)});
    EXPECT_EQ(CPdfOutlineExtractor::ConvertDestination(item, 300, 3300), Tsl::CPoint(300, 300));
    Host::CPdfOutlineItem unplaced(u"Introduction", 1, {.page = 0});
    EXPECT_EQ(CPdfOutlineExtractor::ConvertDestination(unplaced, 300, 3300), Tsl::CPoint(-1, -1));
}

} // namespace
} // namespace Lumora
