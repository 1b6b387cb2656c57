#include "fonts/pdf/FSExactPdfFormattingFinder.h"

#include "pagemodel/results/FSFormattings.h"
#include "pagemodel/results/FSPdfFontStyle.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(FSExactPdfFormattingFinder, TakesTheFormattingOfAPdfStyleAsItStands)
{
    CFSPdfFontStyle style;
    style.unicodeName = u"ABCDEF+Arial-BoldMT";
    style.size = 1100;
    style.measures = {1100, 90, -15, 0, 790, -210, 0};
    const CFSFormatting formatting = CFSExactPdfFormattingFinder::MakeFormatting(style, true, false);
    EXPECT_EQ(formatting.formatFlags, FSFormattingFlags(FSFormattingFlag::Underline));
    for (const CFSFontFamilyInfo& family : formatting.families) {
        EXPECT_EQ(family.name, u"ABCDEF+Arial-BoldMT");
        EXPECT_EQ(family.familyClass, CFSFontFamilyInfo::UnknownClass);
        EXPECT_EQ(family.size, 1100);
        EXPECT_EQ(family.scaling, 900);
        EXPECT_EQ(family.spacing, -15);
    }
    // Without an x-height, half the size.
    EXPECT_EQ(formatting.formattingSize, 550);
    EXPECT_EQ(formatting.ascent, 790);
    EXPECT_EQ(formatting.descent, 210);

    style.xHeight = 600;
    style.measures[CFSPdfFontStyle::AscentMeasure] = -5;
    style.measures[CFSPdfFontStyle::DescentMeasure] = 5;
    const CFSFormatting struckOut = CFSExactPdfFormattingFinder::MakeFormatting(style, false, true);
    EXPECT_EQ(struckOut.formatFlags, FSFormattingFlags(FSFormattingFlag::Strikeout));
    EXPECT_EQ(struckOut.formattingSize, 600);
    EXPECT_EQ(struckOut.ascent, 0);
    EXPECT_EQ(struckOut.descent, 0);
}

} // namespace
} // namespace Lumora
