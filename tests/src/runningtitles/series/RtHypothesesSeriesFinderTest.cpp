/*
 * The finder's rule for a series of one member is checked at its limits. Each case builds a
 * hypothesis from the same one-line footer, gives it a position score, puts it alone into a series
 * and asks IsValidSeries directly, without running a search.
 */
#include "runningtitles/series/RtHypothesesSeriesFinder.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

// While a series grows, one member stands by itself only with a rule and a fair position, or with a white gap, a
// perfect position and a single line.
TEST(RtHypothesesSeriesFinder, ALoneMemberIsValidOnlyWithARuleOrAPerfectGap)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 400}, {"The harbour master keeps a record"})
                                                       .Text({1200, 3300}, {"Figure 3"})
                                                       .Build())});
    CBriefPageElement& footer = *document.Page(0).GetElements().back();
    struct CCase {
        int separator;
        bool hasWhiteGap;
        int score;
        bool isValid;
    };
    // Separator 0 is a real one, distinct from NoSeparator. With it a score of 500 is enough and
    // no gap is needed; without it the gap must be there and the score must be 1000, so 999
    // already fails. The single line holds in every row and is not varied.
    const CCase cases[] = {
        {CRtHypothesis::NoSeparator, true, 1000, true},
        {CRtHypothesis::NoSeparator, true, 999, false},
        {CRtHypothesis::NoSeparator, false, 1000, false},
        {0, false, 500, true},
        {0, false, 499, false},
    };
    for (const CCase& test : cases) {
        // The score is set before the member joins the series, so the check sees it.
        CRtHypothesis member({&footer, 0, footer.GetText()->GetParagraphCount()}, false, test.separator,
                             test.hasWhiteGap, false);
        member.SetPositionScore(test.score);
        Tsl::CPointerArray<CRtHypothesesSeries> series;
        CRtHypothesesSeries grown(document.Batch(), false);
        grown.Add(member);
        const CRtHypothesesSeriesFinder finder(document.Batch(), series, {});
        EXPECT_EQ(finder.IsValidSeries(grown), test.isValid) << test.separator << " " << test.score;
    }
}

} // namespace
} // namespace Lumora
