/*
 * Builds brief documents from typeset and analysed pages and checks their texts, paragraphs, lines
 * and letters against the host text they were made from. A test changes the host text first and
 * then constructs the document, which takes its values from there. The font tests follow a fixed
 * course: the finder collects candidates from a loaded page, the page may then be unloaded, and
 * sizes or summaries are worked out from what was collected. Results reach the page, the batch and
 * the page's storage, or, for boxed text, go back into the host paragraphs.
 */
#include "pagemodel/BriefLine.h"
#include "entry/document/PagePrivateStorage.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefPreFontFinder.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/BoxedTextResults.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "tessil/Rational.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/PageFromText.h"
#include "util/RectScaling.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Lumora {
namespace {

Tsl::CPtr<Host::CPage> PageOfTwoParagraphs()
{
    return Analysed(Typeset::PageFromText(
        {"   The harbour master keeps a", "record of every vessel.", "", "   Readings are taken twice", "a day."}));
}

TEST(BriefLine, ALineEndsBeforeItsMarkAndReadsItsListProbability)
{
    auto page = PageOfTwoParagraphs();
    TextLayout::IParagraph& host = TextOf(*page).GetParagraph(0);
    // The page operation leaves a probability on every line; these take their place.
    while (const TextLayout::CBookmark* left = host.FindBookmarkAt(0, u"ListProbabilityBookmark")) {
        // The name found is passed on in full, as a value may follow the common beginning. It is
        // copied because the bookmark that holds it is being deleted.
        host.DeleteBookmarks(Tsl::CUnicodeString(left->name));
    }
    while (const TextLayout::CBookmark* left =
               host.FindBookmarkAt(host.GetLineRanges()[1].start, u"ListProbabilityBookmark")) {
        host.DeleteBookmarks(Tsl::CUnicodeString(left->name));
    }
    // The probability is the number at the end of the name, and a name without a number reads as
    // 0. Both bookmarks must be in place before the document is built.
    host.AddBookmark(u"ListProbabilityBookmark0.75", {0, 1});
    host.AddBookmark(u"ListProbabilityBookmark", {host.GetLineRanges()[1].start, 1});
    const CBriefDocumentOfPages document({page});
    const CBriefText& text = *document.Page(0).GetTexts()[0];
    const CBriefLine& first = text.GetLine(0);
    EXPECT_FLOAT_EQ(first.GetListProbability(), 0.75F);
    EXPECT_FLOAT_EQ(text.GetLine(1).GetListProbability(), 0);
    EXPECT_TRUE(first.Has(BriefLineFlag::EndsWithMark));
    // The mark behind the letters has a slot of its own. Asking for a run at GetLetterCount() is
    // therefore valid, while GetSlotCount() is the first position out of range.
    EXPECT_EQ(first.GetSlotCount(), first.GetLetterCount() + 1);
    EXPECT_NO_THROW(first.GetFormattingRunEnd(first.GetLetterCount()));
    EXPECT_THROW(first.GetLetterFormatting(first.GetSlotCount()), Tsl::CInternalError);
    EXPECT_EQ(first.GetFormattingRunEnd(0), first.GetSlotCount());
    EXPECT_EQ(first.GetMarkedPrefixLength(), 0);
    // One for each space between the five words; the spaces that indent the line are not among
    // them.
    EXPECT_EQ(first.GetSpaceWidths().Size(), 4);
}

TEST(BriefLine, GroupsLinesIntoTheParagraphsThatTheyCoverWhole)
{
    const CBriefDocumentOfPages document({PageOfTwoParagraphs()});
    const CBriefText& text = *document.Page(0).GetTexts()[0];
    ASSERT_EQ(text.GetParagraphCount(), 2);
    Tsl::CArray<CBriefLine*> lines;
    CBriefLineAllocator::AppendBlockLines(lines, text.GetParagraph(0));
    lines.Add(&text.GetLine(3));
    Tsl::CArray<CBriefParagraph*> paragraphs;
    CBriefLineAllocator::GroupLinesByBlock(lines.Span(), paragraphs);
    ASSERT_EQ(paragraphs.Size(), 1);
    EXPECT_EQ(paragraphs[0], &text.GetParagraph(0));
}

TEST(BriefLine, AParagraphKnowsItsCharactersAndLineSpacing)
{
    auto page = PageOfTwoParagraphs();
    TextLayout::IText& host = TextOf(*page);
    // Percentages are rounded to the nearest whole: a third gives 33 and two thirds give 67.
    const std::pair<Tsl::rational, int> ratios[] = {
        {Tsl::rational(3, 2), 150}, {Tsl::rational(1, 3), 33}, {Tsl::rational(2, 3), 67}};
    for (const auto& [ratio, percent] : ratios) {
        host.GetParagraph(0).GetParams().lineSpacing.ratio = ratio;
        // Built anew for each ratio, since the paragraph's values are taken over from the host.
        const CBriefDocumentOfPages document({page});
        const CBriefParagraph& paragraph = document.Page(0).GetTexts()[0]->GetParagraph(0);
        EXPECT_EQ(paragraph.GetParams().lineSpacingPercent, percent);
        EXPECT_EQ(paragraph.GetCharCount(), host.GetParagraph(0).GetLength());
        EXPECT_TRUE(paragraph.GetFlags().Has(BriefParagraphFlag::EndsWithMark));
        // Without larger extents the indent rectangle is just the paragraph's rectangle, converted
        // from 300 dpi to 7200 units per inch.
        EXPECT_EQ(paragraph.CalcIndentRect(), ScaleRectTo7200(paragraph.GetRect(), 300));
    }
}

TEST(BriefLine, TheIndentRectangleReachesTheExtentsAroundTheBaselines)
{
    const CBriefDocumentOfPages document({PageOfTwoParagraphs()});
    CBriefParagraph& paragraph = document.Page(0).GetTexts()[0]->GetParagraph(0);
    // This measure serves as the height of the first baseline, in pixels.
    const int baseline = paragraph.GetLine(0).GetMeanLetterMeasure();
    // The extent counts upwards from the baseline. It is chosen as the distance from there to the
    // top of the rectangle plus 240, so the indent rectangle must reach 240 units higher. At 300
    // dpi a pixel is 24 units, which makes that 10 pixels in the converted rectangle.
    paragraph.GetParams().extentAbove =
        240 + Tsl::MulDiv(baseline, 7200, 300) - ScaleRectTo7200(paragraph.GetRect(), 300).top;
    EXPECT_EQ(paragraph.CalcIndentRect().top, ScaleRectTo7200(paragraph.GetRect(), 300).top - 240);
    EXPECT_EQ(paragraph.GetConvertedRect(true).top, paragraph.GetRect().top - 10);
}

TEST(BriefLine, ThePreFontSummaryOfAPageWithAHeading)
{
    const auto page = Analysed(Typeset::CPageBuilder()
                                   .Text({300, 300}, {"Harbour"}, {.size = 16})
                                   .Text({300, 500},
                                         {"The harbour master keeps a record", "of every vessel that",
                                          "comes in, and of every one that", "leaves the port again."},
                                         {.size = 10})
                                   .Build());
    CBriefDocumentOfPages document({page});
    // The letter sizes come from what the page operation measured, in twentieths of a point.
    const auto sizeOf = [&document](int text) {
        // Halving turns twentieths into the tenths of a point in which the summary counts.
        return document.Page(0).GetTexts()[text]->GetHostText()->GetParagraph(0).GetRecognizedParams(0)->fontSize / 2;
    };
    const int headingSize = sizeOf(0);
    const int bodySize = sizeOf(1);
    EXPECT_GT(headingSize, bodySize);
    CBriefPreFontFinder finder(document.Batch(), false);
    finder.FindCandidates(document.Page(0));
    // Unloading between the two steps shows that the summaries need only what FindCandidates has
    // collected.
    document.Page(0).Unload(true);
    finder.BuildSummaries();
    const CPreFontRecord& summary = document.Page(0).GetPreFontSummary();
    // The body has far more letters than the heading, so it decides the median, while the heading
    // still sets the maximum.
    EXPECT_EQ(summary.medianSize, bodySize);
    EXPECT_EQ(summary.maxSize, headingSize);
    EXPECT_EQ(summary.letterCount,
              document.Page(0).GetTexts()[0]->GetLetterCount() + document.Page(0).GetTexts()[1]->GetLetterCount());
    // With a single page, the summary of the document and the one kept in the page's storage must
    // equal that of the page.
    EXPECT_EQ(document.Batch().GetDocumentSummary(), summary);
    EXPECT_EQ(document.Batch().GetPageStorage(0).preFontSummary.GetSummary(), summary);
}

TEST(BriefLine, TheStrokeThicknessOfTheFirstLineBecomesTenthsOfAPoint)
{
    const CBriefDocumentOfPages document({PageOfTwoParagraphs()});
    CBriefPage& page = document.Page(0);
    CBriefText& text = *page.GetTexts()[0];
    const TextLayout::IParagraph& host = text.GetHostText()->GetParagraph(0);
    // The first line of the batch meets an empty list of sizes, so its letters keep their mean.
    std::int64_t sum = 0;
    int count = 0;
    // The value for letters that come before the first one with a thickness.
    int last = CBriefText::DefaultLetterThickness;
    // Looks at the character before, so the separator that ends the line is counted as well; the
    // test for 0 keeps the index from falling below the start.
    for (; count < host.GetLength() && (count == 0 || host.GetChars()[count - 1] != TextLayout::LineSeparatorChar);
         ++count) {
        const auto params = host.GetRecognizedParams(count);
        // Tenths of a pixel, so 30 pixels at 300 dpi give 72 tenths of a point; a letter without one takes the
        // value before it.
        const int thickness =
            params.has_value() ? Tsl::MulDiv(params->font.stemThickness, 7200, page.GetResolution() * 10) / 10 : 0;
        if (thickness != 0) {
            last = thickness;
        }
        sum += last;
    }
    ASSERT_GT(count, 1);
    CBriefPreFontFinder finder(document.Batch(), false);
    finder.FindCandidates(page);
    const int mean = static_cast<int>(sum / count);
    EXPECT_GT(mean, 0);
    // Were the mean equal to the default, the loop below would also pass for letters that had
    // never been given a thickness.
    EXPECT_NE(mean, CBriefText::DefaultLetterThickness);
    for (int index = 0; index < count; ++index) {
        EXPECT_EQ(text.GetLetterThicknesses()[index], mean) << index;
    }
}

TEST(BriefLine, BoxedTextMarksTheParagraphsOfItsLines)
{
    const CBriefDocumentOfPages document({PageOfTwoParagraphs()});
    const CBriefText& text = *document.Page(0).GetTexts()[0];
    CBoxedTextResults results;
    results.boxedRuns.Add({&text.GetLine(1), 1, 8});
    results.linesOfFirstKind.Add(&text.GetLine(2));
    results.linesOfSecondKind.Add(&text.GetLine(2));
    results.boxedCharLines.Add(&text.GetLine(3));
    results.WriteToText();
    const TextLayout::IText& host = *text.GetHostText();
    EXPECT_EQ(host.GetParagraph(0).GetParams().boxSides, 15U);
    EXPECT_EQ(host.GetParagraph(0).GetParams().boxValue, 8);
    EXPECT_EQ(host.GetParagraph(1).GetParams().boxSides, 3U);

    results.boxedRuns.Add({&text.GetLine(0), 0, 1});
    EXPECT_THROW(results.WriteToText(), Tsl::CInternalError);
}

TEST(BriefText, TabsLeadToTheirStops)
{
    const auto page = Analysed(
        Typeset::PageFromText({"Preface\t7", "Index\t98"}, {.tabs = {{1200, Typeset::TabAlignment::End, '.'}}}));
    const CBriefDocumentOfPages document({page});
    const CBriefText& text = *document.Page(0).GetTexts()[0];
    ASSERT_EQ(text.GetTabs().Size(), 2);
    for (int tab = 0; tab < 2; ++tab) {
        const CBriefTab& record = text.GetTabs()[tab];
        const CBriefLine& line = text.GetLine(record.lineIndex);
        // The record's offset counts from the first letter of its line, so both have to be added
        // to reach the character in the text.
        EXPECT_EQ(text.GetChars()[line.GetFirstLetter() + record.offsetInLine], u'\t');
        EXPECT_LT(record.left, record.right);
        EXPECT_EQ(line.GetTabCount(), 1);
        // The kinds are a set of bits, one for each leader, and the single tab of the line sets
        // just the bit of its own.
        EXPECT_EQ(line.GetTabKinds(), 1U << static_cast<unsigned>(record.stop.leader));
        Tsl::CArray<CBriefTab> collected;
        line.CollectTabs(collected);
        ASSERT_EQ(collected.Size(), 1);
        // The line collects its tabs out of the text's list, so both ways must lead to equal
        // records.
        EXPECT_EQ(collected[0], record);
    }
}

TEST(BriefText, LinesOfOneRecognisedLineAfterAnotherContinueIt)
{
    const CBriefDocumentOfPages document({PageOfTwoParagraphs()});
    const CBriefText& text = *document.Page(0).GetTexts()[0];
    // The flag is expected on the first line of each paragraph too, not just on those that follow
    // another line.
    for (const CBriefLine* line : text.GetLines()) {
        EXPECT_TRUE(line->Has(BriefLineFlag::ContinuesRecognizedLine)) << line->GetIndex();
    }
}

TEST(BriefText, InTheFullFontModeTheSizesComeFromTheFormattings)
{
    // The size is the same in both cases; bold alone raises the thickness from 80 to 120.
    for (const auto& [flags, thickness] :
         {std::pair{FSFormattingFlags(), 80}, std::pair{FSFormattingFlags(FSFormattingFlag::Bold), 120}}) {
        CBriefDocumentOfPages document({PageOfTwoParagraphs()});
        CBriefText& text = *document.Page(0).GetTexts()[0];
        CFSFormatting font;
        font.formatFlags = flags;
        // Ten points: the host's 200 twentieths.
        font.families[0].size = CFSFontFamilyInfo::HostScale * 200;
        font.formattingSize = 500;
        // The runs refer to formattings by their index in the batch's table, so the font has to be
        // added before the runs can be set.
        const int formatting = document.Batch().GetFormattingsTable().Add(font);
        text.SetFormattingRuns(Tsl::CRleArray<int>(text.GetLetterCount(), formatting));
        CBriefPreFontFinder finder(document.Batch(), true);
        finder.FindCandidates(document.Page(0));
        // The sizes are set while the pages are away.
        document.Page(0).Unload(true);
        finder.Run();
        // 200 twentieths of a point are 100 tenths, for each letter of the text.
        EXPECT_EQ(text.GetLetterSizes(), Tsl::CRleArray<int>(text.GetLetterCount(), 100));
        EXPECT_EQ(text.GetLetterThicknesses(), Tsl::CRleArray<int>(text.GetLetterCount(), thickness));
    }
}

TEST(BriefText, InTheFullFontModeLettersWithoutAFontTakeThoseOfPlainText)
{
    CBriefDocumentOfPages document({PageOfTwoParagraphs()});
    CBriefText& text = *document.Page(0).GetTexts()[0];
    // The whole text is covered by one run without a formatting, so there is no index to look up
    // in the table.
    text.SetFormattingRuns(Tsl::CRleArray<int>(text.GetLetterCount(), CBriefText::NoFormatting));
    CBriefPreFontFinder finder(document.Batch(), true);
    finder.FindCandidates(document.Page(0));
    finder.Run();
    // As a formatting of the default size, 500, without bold.
    EXPECT_EQ(text.GetLetterSizes(), Tsl::CRleArray<int>(text.GetLetterCount(), 100));
    EXPECT_EQ(text.GetLetterThicknesses(), Tsl::CRleArray<int>(text.GetLetterCount(), 80));
}

TEST(BriefLine, ADropCapitalEndsTheFirstRunOfItsLine)
{
    const auto page =
        Analysed(Typeset::PageFromText({"The harbour master keeps a record", "of every vessel that comes in, and",
                                        "of every one that leaves.", "It is read twice a day."},
                                       {.dropCapitalLines = 3}));
    const CBriefDocumentOfPages document({page});
    const CBriefText& text = *document.Page(0).GetTexts()[0];
    const CBriefLine& first = text.GetLine(0);
    ASSERT_TRUE(first.Has(BriefLineFlag::DropCapStart));
    // The line with the drop capital also counts as standing beside it; the next line does not
    // start one.
    EXPECT_TRUE(first.Has(BriefLineFlag::BesideDropCap));
    EXPECT_FALSE(text.GetLine(1).Has(BriefLineFlag::DropCapStart));
    ASSERT_EQ(text.GetLeadingChars().Size(), 1);
    const int prefix = first.GetMarkedPrefixLength();
    EXPECT_EQ(prefix, text.GetLeadingChars()[0].charCount);
    EXPECT_GT(prefix, 0);
    // The prefix is a border for the runs: one that starts at 0 may not cross it, and the next one
    // begins right at it. A caller that walks the line run by run thus gets the drop capital apart
    // from the text.
    EXPECT_LE(first.GetFormattingRunEnd(0), prefix);
    EXPECT_GT(first.GetFormattingRunEnd(prefix), prefix);
}

TEST(BriefLine, ARecognisedLetterKeepsItsRectangle)
{
    const CBriefDocumentOfPages document({PageOfTwoParagraphs()});
    const CBriefText& text = *document.Page(0).GetTexts()[0];
    const TextLayout::IParagraph& host = text.GetHostText()->GetParagraph(0);
    const Tsl::CRect rect = host.GetRecognizedParams(0)->rect;
    const CBriefLetterGeometry& letter = text.GetLetterGeometry()[0];
    EXPECT_TRUE(letter.flags.Has(BriefLetterFlag::Recognized));
    EXPECT_EQ(letter.x, rect.left);
    // The vertical position is the lower edge of the letter's rectangle, not the upper one.
    EXPECT_EQ(letter.y, rect.bottom);
    // Sizes above 32 pixels keep five significant bits.
    EXPECT_EQ(letter.widthCode, EncodeMagnitude(rect.Width()));
    EXPECT_EQ(letter.heightCode, EncodeMagnitude(rect.Height()));
    const CBriefLetterGeometry& mark = text.GetLetterGeometry()[text.GetLine(0).GetLetterCount()];
    EXPECT_TRUE(mark.flags.Has(BriefLetterFlag::NotInk));
}

TEST(BriefLine, APageThatWasNotAnalysedLendsItsStoredSummaryToTheDocument)
{
    // Page 1 is in the batch but not among the pages analysed; what its storage holds has to stand
    // in for it.
    CBriefDocumentOfPages document({PageOfTwoParagraphs(), PageOfTwoParagraphs()}, {1});
    CPreFontRecord stored{.letterCount = 1000, .minSize = 90, .maxSize = 90, .medianSize = 90, .medianThickness = 40};
    document.Batch().GetPageStorage(1).preFontSummary.AddLetterSample(stored);
    // Taken before the finder runs, to show that building the summaries leaves the storage of page
    // 1 as it was.
    const CPreFontRecord before = document.Batch().GetPageStorage(1).preFontSummary.GetSummary();
    CBriefPreFontFinder finder(document.Batch(), false);
    finder.FindCandidates(document.Page(0));
    finder.BuildSummaries();
    EXPECT_EQ(document.Batch().GetPageStorage(1).preFontSummary.GetSummary(), before);
    const CPreFontRecord& summary = document.Batch().GetDocumentSummary();
    // The fresh count of page 0 and the stored count of page 1 add up, and the minimum of 90 is
    // the one that was stored.
    EXPECT_EQ(summary.letterCount, document.Page(0).GetPreFontSummary().letterCount + before.letterCount);
    EXPECT_EQ(summary.minSize, 90);
}

} // namespace
} // namespace Lumora
