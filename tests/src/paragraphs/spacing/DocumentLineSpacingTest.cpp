/*
 * Checks how line spacing is measured from baselines and stated in paragraph parameters, both as a
 * distance and as a percentage of the font height. One test runs the analysis through the line
 * spacing step; the others build an analysed document and call the calculation directly. Where a
 * test needs known percentages it first replaces the fonts with ones of a chosen ascent and
 * descent, and this has to come before the calculation. Results are then read back from the
 * paragraphs.
 */
#include "paragraphs/spacing/DocumentLineSpacing.h"

#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSFormattings.h"
#include "tests/support/AnalyseThrough.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::Each;
using testing::ElementsAre;

// At 300 dpi, 12-point type and these leadings put 1200, 1440 and 1800 units between the baselines.
Tsl::CPtr<Host::CPage> PageOfParagraphs(double leading, int paragraphGap = 0)
{
    // The width is there to wrap the sentences, so that a paragraph has baseline steps of its own
    // to measure.
    return Analysed(
        Typeset::CPageBuilder()
            .Paragraphs({300, 300},
                        {"The harbour master keeps a record of every vessel that enters the port.",
                         "Readings are taken twice a day and written down in the same book."},
                        {.leading = leading, .width = 1200, .firstLineIndent = 90, .paragraphGap = paragraphGap})
            .Build());
}

/// Gives every letter of the page a font of the given ascent and descent, as the font analysis would.
void SetFontMetrics(CBriefLineAllocator& batch, int ascent, int descent, bool hasMetrics = false)
{
    // The formatting is added to the table once, and all texts of the page then refer to it by the
    // same index.
    CFSFormatting formatting;
    formatting.ascent = ascent;
    formatting.descent = descent;
    formatting.fontFlag = hasMetrics ? 1 : 0;
    const int index = batch.GetFormattingsTable().Add(formatting);
    for (CBriefText* text : batch.GetPage(0).GetTexts()) {
        // One run covers the whole text, so its length has to be the letter count. It takes the
        // place of the formatting runs that the text had before.
        Tsl::CRleArray<int> runs;
        runs.Append(index, text->GetLetterCount());
        text->SetFormattingRuns(std::move(runs));
    }
}

// Gathers copies, text by text and paragraph by paragraph. A list taken before the calculation
// would not show its results, so this is called afterwards.
std::vector<CBriefParagraphParams> ParamsOf(const CBriefLineAllocator& batch)
{
    std::vector<CBriefParagraphParams> result;
    for (const CBriefText* text : batch.GetPage(0).GetTexts()) {
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            result.push_back(paragraph->GetParams());
        }
    }
    return result;
}

// Takes a pointer to member, so one helper can pull any integer field into a list that matchers
// such as Each can check at once.
std::vector<int> Field(const std::vector<CBriefParagraphParams>& params, int CBriefParagraphParams::*field)
{
    std::vector<int> result;
    for (const CBriefParagraphParams& one : params) {
        result.push_back(one.*field);
    }
    return result;
}

TEST(DocumentLineSpacing, MeasuresTheStepsBetweenBaselinesInTheBatch)
{
    CDrawnDocument drawn;
    drawn.pages = {PageOfParagraphs(1.2)};
    CAnalysedDocument document = AnalyseThrough(DocumentStep::LineSpacing, drawn);
    const auto params = ParamsOf(document);
    ASSERT_EQ(params.size(), 2U);
    // The steps come from a page image: at 300 dpi a pixel is 24 units, so 30 allows a little more
    // than one pixel of deviation.
    for (const int spacing : Field(params, &CBriefParagraphParams::exactLineSpacing)) {
        EXPECT_NEAR(spacing, 1440, 30);
    }
}

TEST(DocumentLineSpacing, StatesSingleAndOneAndAHalfSpacingInPerCent)
{
    // Ascent 1000 and descent 200 make a font height of 1200. Leading 1.0 puts 1200 units between
    // baselines, which is 100 per cent; leading 1.5 puts 1800 there, and 1800 / 1200 is 150 per
    // cent.
    const struct {
        double leading;
        int percent;
    } cases[] = {{1.0, 100}, {1.5, 150}};
    for (const auto& one : cases) {
        const CBriefDocumentOfPages document({PageOfParagraphs(one.leading)});
        SetFontMetrics(document.Batch(), 1000, 200);
        CalcDocumentLineSpacing(document.Batch());
        const auto params = ParamsOf(document.Batch());
        EXPECT_THAT(Field(params, &CBriefParagraphParams::lineSpacingPercent), Each(one.percent)) << one.leading;
        for (const CBriefParagraphParams& paragraph : params) {
            EXPECT_FALSE(paragraph.isExact);
            // With spacing stated in per cent the extent above is the font's ascent alone, at 150
            // per cent as well as at 100.
            EXPECT_EQ(paragraph.extentAbove, 1000);
        }
    }
}

TEST(DocumentLineSpacing, ClampsAWideSpacingAndStatesItExactly)
{
    const CBriefDocumentOfPages document({PageOfParagraphs(1.5)});
    // The font height is only 500 here while the baselines are about 1800 apart. That would be
    // some 360 per cent, so the percentage stops at 300 and the distance is marked as exact
    // instead.
    SetFontMetrics(document.Batch(), 400, 100);
    CalcDocumentLineSpacing(document.Batch());
    for (const CBriefParagraphParams& paragraph : ParamsOf(document.Batch())) {
        EXPECT_EQ(paragraph.lineSpacingPercent, 300);
        EXPECT_TRUE(paragraph.isExact);
        // Exact spacing reaches from the baseline before down to the descent.
        EXPECT_EQ(paragraph.extentAbove, paragraph.exactLineSpacing - 100);
        EXPECT_EQ(paragraph.extentBelow, 100);
    }
}

TEST(DocumentLineSpacing, GivesOneLineParagraphsTheSpacingOfTheirSize)
{
    const CBriefDocumentOfPages document(
        {Analysed(Typeset::CPageBuilder()
                      .Paragraphs({300, 300},
                                  {"The harbour master keeps a record of every "
                                   "vessel that enters the port.",
                                   "One line.", "Another line."},
                                  {.leading = 1.2, .width = 1200, .firstLineIndent = 90})
                      .Build())});
    // The second and third paragraphs have one line each and so no step inside them. They take
    // over the step measured in the first, which has the same type size.
    CalcDocumentLineSpacing(document.Batch());
    const auto spacings = Field(ParamsOf(document.Batch()), &CBriefParagraphParams::exactLineSpacing);
    ASSERT_EQ(spacings.size(), 3U);
    EXPECT_NEAR(spacings[0], 1440, 30);
    // Compares with the first measured value and not with 1440, so the three have to be identical
    // and not merely close.
    EXPECT_THAT(spacings, Each(spacings[0]));
}

TEST(DocumentLineSpacing, TakesTheSmallestStepWithoutAnExactSpacing)
{
    // One-line paragraphs alone measure no step inside themselves; the steps between them give the spacing.
    const CBriefDocumentOfPages document(
        {Analysed(Typeset::CPageBuilder().Text({300, 300}, {"First line", "", "Third line"}).Build())});
    // Ascent and descent add up to 1200, which is the distance expected below at 100 per cent.
    SetFontMetrics(document.Batch(), 1000, 200);
    CalcDocumentLineSpacing(document.Batch());
    const auto params = ParamsOf(document.Batch());
    EXPECT_THAT(Field(params, &CBriefParagraphParams::lineSpacingPercent), Each(100));
    EXPECT_THAT(Field(params, &CBriefParagraphParams::exactLineSpacing), Each(1200));
}

TEST(DocumentLineSpacing, KeepsTheExtentsOfAFontTallerThanAnyPageWithinRange)
{
    // A damaged stored formatting may carry such an ascent; at single spacing the extent below the last line is its
    // descent, which must not wrap round on the way.
    constexpr int Ascent = 436712027;
    const CBriefDocumentOfPages document(
        {Analysed(Typeset::CPageBuilder().Text({300, 300}, {"First line", "", "Third line"}).Build())}, {},
        QF_PdfEditMode);
    // With a descent of 0 the font height equals the ascent. Taking 100 per cent of it passes
    // through 43671202700 if multiplied first, far beyond a 32-bit integer.
    SetFontMetrics(document.Batch(), Ascent, 0);
    CalcDocumentLineSpacing(document.Batch());
    for (const CBriefParagraphParams& paragraph : ParamsOf(document.Batch())) {
        // The extents checked below hold only for single spacing that is not exact, so the loop
        // stops if either condition fails.
        ASSERT_FALSE(paragraph.isExact);
        ASSERT_EQ(paragraph.lineSpacingPercent, 100);
        EXPECT_EQ(paragraph.extentAbove, Ascent);
        EXPECT_EQ(paragraph.extentBelow, 0);
    }
}

TEST(DocumentLineSpacing, TakesTheFontHeightInPdfEditMode)
{
    const CBriefDocumentOfPages document(
        {Analysed(Typeset::CPageBuilder().Text({300, 300}, {"First line", "", "Third line"}).Build())}, {},
        QF_PdfEditMode);
    // The expected distance is 900 + 200 = 1100, the height of the font itself, and it therefore
    // comes out as 100 per cent.
    SetFontMetrics(document.Batch(), 900, 200);
    CalcDocumentLineSpacing(document.Batch());
    const auto params = ParamsOf(document.Batch());
    EXPECT_THAT(Field(params, &CBriefParagraphParams::exactLineSpacing), Each(1100));
    EXPECT_THAT(Field(params, &CBriefParagraphParams::lineSpacingPercent), Each(100));
}

} // namespace
} // namespace Lumora
