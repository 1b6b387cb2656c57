/*
 * Checks single features that the calculator derives from a line and its text block: language,
 * overlapping blocks, wrapping, drop capitals, spaces and the look of a contents entry. Each test
 * sets up a page and reads the features through Describe, which looks only at the first text.
 */
#include "paragraphs/extraction/RawParagraphFeaturesCalculator.h"

#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

using namespace Typeset;

CRawParagraphFeatures Describe(const CTextModels& models, int lineIndex = 0)
{
    return CRawParagraphFeaturesCalculator(models[0]).CalcLineFeatures(lineIndex);
}

TEST(RawParagraphFeaturesCalculator, KnowsTheLanguageOfTheBlockAndWhatLiesOverIt)
{
    const CRawParagraphFeatures plain = Describe(CTextModels(PageFromText({"Text"})));
    EXPECT_EQ(plain.isArabic, 0);
    EXPECT_EQ(plain.hasIntersectingBlock, 0);

    EXPECT_EQ(Describe(CTextModels(PageFromText({"مرحبا بكم"}, {.language = "ar"}))).isArabic, 1);
    // The picture begins 100 pixels to the right of the text's origin and 20 above it, so it lies
    // over the words.
    const auto covered = CPageBuilder().Text({300, 300}, {"Some text"}).Picture({400, 280, 900, 380}).Build();
    EXPECT_EQ(Describe(CTextModels(covered)).hasIntersectingBlock, 1);
}

TEST(RawParagraphFeaturesCalculator, TellsOnWhichSideALineGoesRoundSomething)
{
    const CTextModels models(PageFromText({"One", "Two"}));
    // The flags are set directly, so the test does not depend on how cut-outs are found.
    models[0].GetLine(0).SetFlags(LineFlag::BesideLeftCutOut);
    models[0].GetLine(1).SetFlags(LineFlag::BesideRightCutOut);
    EXPECT_EQ(std::pair(Describe(models, 0).hasWrapOnLeft, Describe(models, 0).hasWrapOnRight), std::pair(1.F, 0.F));
    EXPECT_EQ(std::pair(Describe(models, 1).hasWrapOnLeft, Describe(models, 1).hasWrapOnRight), std::pair(0.F, 1.F));
}

TEST(RawParagraphFeaturesCalculator, SeesADropCapitalOnlyInTheLineThatHoldsIt)
{
    const CTextModels models(CPageBuilder()
                                 .Paragraphs({300, 300}, {"Once upon a time there lived a king who had three sons."},
                                             {.width = 600, .dropCapitalLines = 2})
                                 .Build());
    EXPECT_EQ(Describe(models, 0).startsWithDropCap, 1);
    // The capital is two lines high, but the second line only runs beside it.
    EXPECT_EQ(Describe(models, 1).startsWithDropCap, 0);
}

TEST(RawParagraphFeaturesCalculator, AveragesTheSpacesAndTakesNoFarNumberForAPageNumber)
{
    // The second gap is one character wider than the first, and a character takes 30 pixels.
    const CTextModels models(PageFromText({"HH HH", "HH HH  HH", "HH HH          12"}));
    EXPECT_NEAR(Describe(models, 1).averageSpaceWidth, Describe(models, 0).averageSpaceWidth + 15, 1);
    // A number at the end of a line is not enough: this one stands ten spaces away from the words.
    EXPECT_EQ(Describe(models, 2).endsLikeContentsEntry, 0);
}

} // namespace
} // namespace Lumora
