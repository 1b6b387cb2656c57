/*
 * Checks the one-byte code for letter sizes and the counting of character flags over a range of
 * letters.
 */
#include "pagemodel/BriefLetterGeometry.h"

#include "tessil/Errors.h"

#include <gtest/gtest.h>

#include <utility>

namespace Lumora {
namespace {

TEST(BriefLetterGeometry, MagnitudesKeepFiveSignificantBits)
{
    // From 32 on, each doubling has 16 codes: 64 to 127 go in steps of 4 from code 48, so 100 is
    // 48 + 36 / 4 = 57, and 101 falls into the same step. Code 255 is the ceiling.
    const std::pair<int, int> cases[] = {{-3, 0},  {0, 0},    {5, 5},    {32, 32},      {33, 32},
                                         {64, 48}, {100, 57}, {101, 57}, {524287, 255}, {524288, 255}};
    for (const auto& [value, code] : cases) {
        EXPECT_EQ(EncodeMagnitude(value), code) << value;
    }
    EXPECT_EQ(DecodeMagnitude(32), 32);
    EXPECT_EQ(DecodeMagnitude(48), 64);
    EXPECT_EQ(DecodeMagnitude(57), 100);
    EXPECT_EQ(DecodeMagnitude(12), 12);
}

TEST(BriefLetterGeometry, SummaryCountsEachFlagOverTheRange)
{
    Tsl::CRleArray<BriefCharFlags> flags;
    flags.Append(BriefCharFlag::Italic, 5);
    flags.Append(BriefCharFlag::Italic | BriefCharFlag::Underline, 5);
    CBriefFontAttributesSummary summary;
    // Letters 3 to 7: all five are italic, and the three from 5 on are underlined too.
    summary.AddLetterRange(flags, 3, 5);
    EXPECT_EQ(summary.letterCount, 5);
    EXPECT_EQ(summary.attributeCounts[0], 5);
    EXPECT_EQ(summary.attributeCounts[1], 3);
    EXPECT_EQ(summary.attributeCounts[2], 0);

    summary.AddLetterRange(flags, 9, 0);
    EXPECT_EQ(summary.letterCount, 5);
    // Letters 8 to 10 would go past the ten present, whereas the empty range at 9 is accepted and
    // adds nothing.
    EXPECT_THROW(summary.AddLetterRange(flags, 8, 3), Tsl::CInternalError);
    EXPECT_THROW(summary.AddLetterRange(flags, -1, 1), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
