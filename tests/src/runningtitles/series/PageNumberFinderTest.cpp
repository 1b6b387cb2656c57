#include "runningtitles/series/PageNumberFinder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

TEST(PageNumberFinder, WritesTheExpectedNumberInTheKindOfTheRun)
{
    EXPECT_EQ(CPageNumberFinder::ExpectedText(18, PageNumberKind::Arabic), u"18");
    EXPECT_EQ(CPageNumberFinder::ExpectedText(14, PageNumberKind::LowerRoman), u"xiv");
    EXPECT_EQ(CPageNumberFinder::ExpectedText(1994, PageNumberKind::UpperRoman), u"MCMXCIV");
    EXPECT_TRUE(CPageNumberFinder::ExpectedText(0, PageNumberKind::LowerRoman).IsEmpty());
}

} // namespace
} // namespace Lumora
