/*
 * Checks how the style of a PDF font becomes the formatting of recognized letters. The first test
 * converts single styles directly; the second runs the finder over a batch whose lines carry style
 * runs and reads the outcome back through the formattings table. Style runs refer to the batch's
 * styles by index, so the styles have to be added before the runs can name them.
 */
#include "fonts/pdf/FSExactPdfFormattingFinder.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSFormattings.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tests/src/fonts/ClusterOfPage.h"

#include <gtest/gtest.h>

#include <string>

namespace Lumora {
namespace {

TEST(FSExactPdfFormattingFinder, TakesTheFormattingOfAPdfStyleAsItStands)
{
    CFSPdfFontStyle style;
    style.unicodeName = u"ABCDEF+Arial-BoldMT";
    style.size = 1100;
    // The scaling of 90 comes out as 900, ten times as large, and the descent changes its sign,
    // from -210 to 210.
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
    // Measures on the wrong side of the baseline become 0 and are not mirrored: neither the ascent
    // of -5 nor the descent of 5 survives.
    style.measures[CFSPdfFontStyle::AscentMeasure] = -5;
    style.measures[CFSPdfFontStyle::DescentMeasure] = 5;
    const CFSFormatting struckOut = CFSExactPdfFormattingFinder::MakeFormatting(style, false, true);
    EXPECT_EQ(struckOut.formatFlags, FSFormattingFlags(FSFormattingFlag::Strikeout));
    EXPECT_EQ(struckOut.formattingSize, 600);
    EXPECT_EQ(struckOut.ascent, 0);
    EXPECT_EQ(struckOut.descent, 0);
}

// The family that each character of the line was given, its first letter, with "_" for an underline.
std::string FamiliesOf(const CFSLine& line, const CFSFormattingsTable& table)
{
    const CBriefText& text = *line.paragraph->blockText->briefText;
    std::string families;
    for (int index = 0; index < line.symbols.Size(); ++index) {
        // The formatting runs cover the whole text, so an index within the line is shifted by the
        // line's first letter.
        const CFSFormatting& formatting = table.Get(text.GetFormattingRuns()[line.briefLine->GetFirstLetter() + index]);
        families += static_cast<char>(formatting.families[0].name[0]);
        families += formatting.formatFlags.Has(FSFormattingFlag::Underline) ? "_" : "";
    }
    return families;
}

TEST(FSExactPdfFormattingFinder, GoesOnInTheFormattingBeforeARunWithoutAStyleOfItsOwn)
{
    const CClusterOfPage page({"abcdef", "", "ghij"}, u"Times New Roman");
    CFSTextsBatch& batch = page.Cluster().storage->GetOwner();
    for (const std::u16string_view name : {u"Arial", u"Times"}) {
        batch.PdfFontStyles().AddNew().unicodeName = name;
    }
    constexpr std::uint32_t NoStyle = CFSPdfStyleRun::NoStyle;
    CFSLine& first = *batch.Lines()[0];
    CFSLine& second = *batch.Lines()[1];
    // The run lengths set below add up to these sizes, 2 + 1 + 2 + 2 = 7 and 1 + 4 = 5, which
    // count one symbol more than the letters typed.
    ASSERT_EQ(first.symbols.Size(), 7);
    ASSERT_EQ(second.symbols.Size(), 5);
    // A run cut by an underline, a letter without a style, raised letters of another style, then that style; the
    // next paragraph starts without one.
    first.pdfStyleRuns = {{2, 0}, {1, NoStyle}, {2, 1}, {2, 1}};
    first.symbols[1].flags.Set(FSSymbolFlag::Underline);
    for (const int raised : {3, 4}) {
        first.symbols[raised].flags.Set(FSSymbolFlag::ScriptShiftA);
    }
    second.pdfStyleRuns = {{1, NoStyle}, {4, 0}};

    CFSFormattingsTable table;
    CFSExactPdfFormattingFinder(batch, table).Find();
    // The second letter starts the underlined formatting; the third, without a style, and the two
    // raised ones stay in it, and Times begins only with the last run.
    EXPECT_EQ(FamiliesOf(first, table), "AA_A_A_A_TT");
    // The first letter does not inherit Times from the paragraph before: it gets a family that
    // belongs to neither style.
    EXPECT_EQ(FamiliesOf(second, table), "UAAAA");
}

} // namespace
} // namespace Lumora
