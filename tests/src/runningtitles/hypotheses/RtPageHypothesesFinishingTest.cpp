/*
 * Checks the steps of CRtPageHypothesesFinishing that rework a finder's candidates: stacking
 * footers, reducing headers and footers, and pruning. Build() lays out and analyses a page and
 * makes a finder for it, Add() puts candidates of chosen blocks into the finder's list, and
 * Texts() reads the list back after a step has changed it in place. Find() is never called, so the
 * list holds just what the test added, in that order.
 */
#include "runningtitles/hypotheses/RtPageHypothesesFinishing.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/hypotheses/RtPageHypothesesFinder.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <string>

namespace Lumora {
namespace {

using testing::ElementsAre;

// A page of one-line blocks; the test puts candidates of whole blocks into a finder's list.
class Finishing : public testing::Test {
protected:
    void Build(const Typeset::CPageBuilder& builder, int blockCount)
    {
        // The finder works on a page of the document, so it goes first when a test builds a second
        // page.
        finder.reset();
        document.reset();
        document = std::make_unique<CBriefDocumentOfPages>(std::vector{Analysed(builder.Build())});
        // Add() picks blocks by index, which holds only while each block is still an element of
        // its own.
        ASSERT_EQ(static_cast<int>(document->Page(0).GetElements().size()), blockCount) << "blocks were joined";
        finder = std::make_unique<CRtPageHypothesesFinder>(document->Page(0), false);
    }
    void Add(int element, bool isHeader, int separator = CRtHypothesis::NoSeparator) const
    {
        CBriefPageElement& block = *document->Page(0).GetElements()[element];
        finder->GetHypotheses().Add(Tsl::MakeOwner<CRtHypothesis>(
            CRtTextUnit(&block, 0, block.GetText()->GetParagraphCount()), isHeader, separator, false, false));
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const CRtHypothesis* hypothesis : finder->GetHypotheses().Span()) {
            const Tsl::CUnicodeString text = hypothesis->GetText();
            std::string line;
            for (const char16_t c : text.View()) {
                line += c == u'\n' ? '/' : static_cast<char>(c);
            }
            texts.push_back(line);
        }
        return texts;
    }

    // Declared before the finder, and so destroyed after it.
    std::unique_ptr<CBriefDocumentOfPages> document;
    std::unique_ptr<CRtPageHypothesesFinder> finder;
};

TEST_F(Finishing, FootersAreStackedFromTheLowestUpAsFarAsEachOneAttaches)
{
    Build(Typeset::CPageBuilder()
              .Text({300, 600}, {"The harbour master keeps a record"})
              .Text({300, 2700}, {"Far above"})
              .Text({300, 3000}, {"Notes"}, {.size = 24})
              .Text({300, 3160}, {"7"}),
          4);
    Add(1, false);
    Add(2, false);
    Add(3, false);
    // The stack starts at "7" and takes "Notes", but "Far above" is too far away to attach. The
    // result joins the end of the list as a further candidate, and the single lines stay.
    CRtPageHypothesesFinishing::StackFooters(*finder);
    EXPECT_THAT(Texts(), ElementsAre("Far above/", "Notes/", "7/", "Notes/7/"));
}

TEST_F(Finishing, EvenlySpacedHeadersUnderAWideGapReduceToTheTopmost)
{
    // In the first case the tops lie 460, 160 and 180 apart: a wide gap, then steps that count as
    // even, so the topmost alone is left. In the second they lie 460, 320 and 150 apart, which is
    // not even, and nothing is dropped.
    const struct {
        std::vector<int> tops;
        std::vector<std::string> left;
    } cases[] = {
        {{200, 660, 820, 1000}, {"One/"}},
        {{200, 660, 980, 1130}, {"One/", "Two/", "Six/", "Ten/"}},
    };
    for (const auto& [tops, left] : cases) {
        Build(Typeset::CPageBuilder()
                  .Text({300, tops[0]}, {"One"})
                  .Text({300, tops[1]}, {"Two"})
                  .Text({300, tops[2]}, {"Six"})
                  .Text({300, tops[3]}, {"Ten"}),
              4);
        for (int i = 0; i < 4; ++i) {
            Add(i, true);
        }
        CRtPageHypothesesFinishing::ReduceHeaders(*finder);
        EXPECT_EQ(Texts(), left) << tops[2];
    }
}

TEST_F(Finishing, AStackedHeaderOrARuleUnderTheLowestKeepsThemAll)
{
    Build(Typeset::CPageBuilder()
              .Text({300, 200}, {"One"})
              .Text({300, 660}, {"Two"})
              .Text({300, 870}, {"Six"})
              .Text({300, 1130}, {"Ten"}),
          4);
    Add(0, true);
    Add(1, true);
    Add(2, true);
    // Separator index 0 is a rule like any other, since NoSeparator is what marks its absence.
    Add(3, true, 0);
    CRtPageHypothesesFinishing::ReduceHeaders(*finder);
    EXPECT_EQ(finder->GetHypotheses().Size(), 4);
    // The four candidates are headers, so reducing the footers must leave them alone.
    CRtPageHypothesesFinishing::ReduceFooters(*finder);
    EXPECT_EQ(finder->GetHypotheses().Size(), 4);
}

TEST_F(Finishing, PruningDropsACandidateThatReachesTheMiddleAndScoresTheOthers)
{
    Build(Typeset::CPageBuilder()
              .Text({300, 200}, {"Annual report of the harbour"})
              .Text({300, 600}, {"The harbour master keeps a record", "of every vessel that comes in and"})
              .Text({300, 1680}, {"In the middle of", "the page"})
              .Text({1100, 3200}, {"12"}),
          4);
    Add(0, true);
    // The same middle block is offered as a header and as a footer, so that pruning is tried from
    // both sides.
    Add(2, true);
    Add(2, false);
    Add(3, false);
    CRtPageHypothesesFinishing::Prune(*finder, std::nullopt);
    EXPECT_THAT(Texts(), ElementsAre("Annual report of the harbour/", "12/"));
    for (const CRtHypothesis* kept : finder->GetHypotheses().Span()) {
        EXPECT_GT(kept->GetPositionScore(), 0);
    }
}

TEST_F(Finishing, LettersFarLargerThanTheDocumentsAtTheLeftBelowTheTopAreNoRunningTitle)
{
    Build(Typeset::CPageBuilder()
              .Text({300, 300}, {"Harbour"})
              .Text({300, 700}, {"The harbour master keeps a record", "of every vessel that comes in and"})
              .Text({1100, 3200}, {"12"}),
          3);
    Add(0, true);
    // Without a letter size for the document the header stays, so its place on the page is not
    // enough to drop it.
    CRtPageHypothesesFinishing::Prune(*finder, std::nullopt);
    ASSERT_THAT(Texts(), ElementsAre("Harbour/"));
    // Until the letters are measured they count as 10 points, which is 7/3 of 4.3 points rounded.
    ASSERT_EQ(finder->GetHypotheses()[0]->GetFontSummary().GetSummary().medianSize, 100);
    // Sizes are in tenths of a point. 43 times 7/3 is about 100.3, so letters of 100 are still
    // within the limit.
    CRtPageHypothesesFinishing::Prune(*finder, 43);
    ASSERT_THAT(Texts(), ElementsAre("Harbour/"));
    // 42 times 7/3 is 98, and 100 is above it. This call comes last because a dropped candidate is
    // gone from the list.
    CRtPageHypothesesFinishing::Prune(*finder, 42);
    EXPECT_THAT(Texts(), ElementsAre());
}

} // namespace
} // namespace Lumora
