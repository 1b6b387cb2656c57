/*
 * Lays out pages, analyses them and checks what CRtPageHypothesesFinder offers as headers and
 * footers. A finder is made for one page, and Find() fills its lists of candidates and of top and
 * bottom separators, so it has to run before they are read. Most tests compare candidates as short
 * strings in the finder's order; the test of the rule reads the finder's lists directly. The last
 * two look at the marks for gaps between lines and at a page that the batch did not analyse.
 */
#include "runningtitles/hypotheses/RtPageHypothesesFinder.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefSeparator.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/hypotheses/RtLineBreakMarks.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <string>

namespace Lumora {
namespace {

using testing::ElementsAre;

// What the finder took for headers ("H|...") and footers ("F|..."), in its order, one entry per candidate.
std::vector<std::string> CandidatesOf(CBriefPage& page, bool withPictures = false)
{
    CRtPageHypothesesFinder finder(page, withPictures);
    finder.Find();
    std::vector<std::string> found;
    for (const CRtHypothesis* hypothesis : finder.GetHypotheses().Span()) {
        std::string text = hypothesis->IsHeader() ? "H|" : "F|";
        // A picture's text is empty, so a word stands for it: a picture at the top reads
        // "H|picture".
        if (hypothesis->GetContentType() == RtContentType::Picture) {
            text += "picture";
        }
        const Tsl::CUnicodeString chars = hypothesis->GetText();
        for (const char16_t c : chars.View()) {
            // A slash shows where a line ends. The cast to char is enough for the plain ASCII
            // texts of these pages.
            text += c == u'\n' ? '/' : static_cast<char>(c);
        }
        found.push_back(text);
    }
    return found;
}

const std::vector<std::string> Body = {"The harbour master keeps a record", "of every vessel that comes in and",
                                       "of every vessel that goes out, and", "of the cargo that each of them has."};

TEST(RtPageHypothesesFinder, TheTopAndBottomLinesOfThePageAreCandidatesAndTheBodyIsNot)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 200}, {"Annual report of the harbour"})
                                                       .Text({300, 600}, Body)
                                                       .Text({1100, 3200}, {"12"})
                                                       .Build())});
    // The whole list is compared, so a candidate taken from the body would fail the test too.
    EXPECT_THAT(CandidatesOf(document.Page(0)), ElementsAre("H|Annual report of the harbour/", "F|12/"));
}

TEST(RtPageHypothesesFinder, APictureAtTheTopIsACandidateOnlyWhenPicturesAreAskedFor)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Picture({1100, 150, 1300, 250})
                                                       .Text({300, 600}, Body)
                                                       .Text({1100, 3200}, {"12"})
                                                       .Build())});
    // Without the picture, the body is what comes nearest to the top of the page.
    EXPECT_THAT(CandidatesOf(document.Page(0), false), testing::Not(testing::Contains("H|picture")));
    // Asks just for the picture and leaves the page's other candidates open.
    EXPECT_THAT(CandidatesOf(document.Page(0), true), testing::Contains("H|picture"));
}

TEST(RtPageHypothesesFinder, ARuleUnderTheHeaderBordersItAndEndsTheTopOfThePage)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 200}, {"Annual report of the harbour"})
                                                       .Rule({300, 285}, {2200, 285})
                                                       .Text({300, 600}, Body)
                                                       .Text({1100, 3200}, {"12"})
                                                       .Build())});
    CBriefPage& page = document.Page(0);
    CRtPageHypothesesFinder finder(page, false);
    finder.Find();
    // The rule at 285 lies between the header at 200 and the body at 600, so it belongs to the
    // top. Nothing is drawn at the foot, which leaves the bottom list empty.
    ASSERT_EQ(finder.GetTopSeparators().Size(), 1);
    ASSERT_FALSE(finder.GetHypotheses().IsEmpty());
    const CRtHypothesis& header = *finder.GetHypotheses()[0];
    ASSERT_TRUE(header.IsHeader());
    // Has to hold before the index is used: NoSeparator is no place in a list.
    ASSERT_NE(header.GetSeparatorIndex(), CRtHypothesis::NoSeparator);
    // The index counts among all the separators of the page, not among the finder's top ones.
    EXPECT_EQ(page.GetSeparators()[header.GetSeparatorIndex()]->orientation, SeparatorOrientation::Horizontal);
    EXPECT_TRUE(finder.GetBottomSeparators().IsEmpty());
}

// A text set sideways at the foot of the page is a candidate only as a page number: digits and spaces alone.
TEST(RtPageHypothesesFinder, ATurnedTextIsACandidateOnlyWhenItHoldsNothingButDigits)
{
    // The blank in "1 2" does no harm, while the single letter in "12a" is enough to refuse the
    // text.
    const struct {
        std::string footer;
        bool isCandidate;
    } cases[] = {{"1 2", true}, {"12a", false}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.footer);
        const CBriefDocumentOfPages document(
            {Analysed(Typeset::CPageBuilder()
                          .Text({300, 200}, {"Annual report of the harbour"})
                          .Text({300, 600}, Body)
                          .Text({1100, 3200}, {one.footer}, {.top = Host::TextTop::Left})
                          .Build())});
        // Matches() turns the matcher into a yes or no, so one line checks that the footer is
        // found in one case and missing in the other.
        EXPECT_EQ(testing::Matches(testing::Contains("F|" + one.footer + "/"))(CandidatesOf(document.Page(0))),
                  one.isCandidate);
    }
}

TEST(RtPageHypothesesFinder, AWiderStepBetweenBaselinesIsAGapAndABreak)
{
    const CBriefDocumentOfPages document({Analysed(
        Typeset::CPageBuilder().Text({300, 200}, {"one line", "two lines", "", "", "", "three lines"}).Build())});
    const CBriefText& text = *document.Page(0).GetTexts()[0];
    // The empty strings move the last line down but are no lines of the text, so three are left of
    // six.
    ASSERT_EQ(text.GetLineCount(), 3);
    const CRtLineBreakMarks marks = CRtLineBreakMarks::Calculate(text);
    // Three lines give four marks: one before each line and one after the last. Entry 1 is the
    // normal step from the first line to the second; entry 2 is the step over the three empty
    // lines.
    EXPECT_THAT(marks.gaps, ElementsAre(true, false, true, true));
    EXPECT_THAT(marks.breaks, ElementsAre(true, false, true, true));
}

TEST(RtPageHypothesesFinder, APageThatWasNotAnalysedInTheBatchIsAnInternalError)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder().Text({300, 600}, Body).Build()),
                                          Analysed(Typeset::CPageBuilder().Text({300, 600}, Body).Build())},
                                         {1});
    // Making the finder for such a page succeeds; it is Find() that throws.
    CRtPageHypothesesFinder finder(document.Page(1), false);
    EXPECT_THROW(finder.Find(), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
