/*
 * Builds real headers with a tab in them, lets the calculator choose how the field after the tab
 * is aligned, and reads the choice back from the headers. One page is made for each number, and
 * its title and number are merged into one hypothesis before it joins the series. The calculator
 * is handed only the series, yet its result shows in the headers array, because both refer to the
 * same hypotheses.
 */
#include "runningtitles/series/RtTabParamsCalculator.h"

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

// The alignment that a series gives the field after the tab of headers "Annual report <tab> number", the numbers
// standing at one left edge.
RtTabAlignment AlignmentOfNumbers(const std::vector<std::string>& numbers)
{
    std::vector<Tsl::CPtr<Host::CPage>> pages;
    for (const std::string& number : numbers) {
        pages.push_back(Analysed(Typeset::CPageBuilder()
                                     .Text({300, 200}, {"Annual report"})
                                     .Text({1800, 200}, {number})
                                     .Text({300, 600}, {"The harbour master keeps a record"})
                                     .Build()));
    }
    const CBriefDocumentOfPages document(pages);
    Tsl::CPointerArray<CRtHypothesis> headers;
    Tsl::CPointerArray<CRtHypothesesSeries> series;
    CRtHypothesesSeries& made = series.AddNew(document.Batch(), false);
    for (int index = 0; index < std::ssize(numbers); ++index) {
        // Elements follow the order in which the page was built: 0 is the title, 1 the number and
        // 2 the body text.
        const auto unitOf = [&](int element) {
            CBriefPageElement* found = document.Page(index).GetElements()[element];
            return CRtTextUnit(found, 0, found->GetText()->GetParagraphCount());
        };
        CRtHypothesis& header = headers.AddNew(unitOf(0), true, CRtHypothesis::NoSeparator, true, false);
        const CRtHypothesis number(unitOf(1), true, CRtHypothesis::NoSeparator, true, false);
        // The merge puts the tab between title and number. EXPECT is used because the ASSERT
        // macros return without a value and cannot stand in a function that returns one.
        EXPECT_TRUE(header.MergeHorizontally(number));
        made.Add(header);
    }
    CRtTabParamsCalculator::AssignSeriesTabAlignments(series);
    // The position of the tab in the text also serves as its key among the tab fields.
    const int tab = headers[0]->GetText().Find(u'\t');
    const RtTabAlignment alignment = headers[0]->GetTabFields()[tab].alignment;
    for (const CRtHypothesis* header : headers) {
        const int own = header->GetText().Find(u'\t');
        EXPECT_EQ(header->GetTabFields()[own].alignment, alignment);
    }
    return alignment;
}

// Right edges are tried first: numbers of one width are right-aligned though their left edges line up as well.
TEST(RtTabParamsCalculator, AFieldTakesTheFirstEdgeThatLinesUpAcrossTheSeries)
{
    EXPECT_EQ(AlignmentOfNumbers({"17", "18", "19"}), RtTabAlignment::Right);
    // One, five and one digits from a common left edge end at different right edges, so the right
    // edge fails and the left one is taken.
    EXPECT_EQ(AlignmentOfNumbers({"7", "11118", "9"}), RtTabAlignment::Left);
}

TEST(RtTabParamsCalculator, AMemberWithoutTheFieldKeepsItsTabs)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder().Text({300, 200}, {"Annual"}).Build())});
    CBriefPageElement* element = document.Page(0).GetElements()[0];
    CRtHypothesis plain({element, 0, 1}, true, CRtHypothesis::NoSeparator, true, false);
    Tsl::CArray<int> positions;
    CRtTabParamsCalculator::FindMatchingField({0, 100, 900, RtTabAlignment::Left}, plain, positions);
    // A member without the field still adds an entry, NoField, so its absence can be told from a
    // member that was not looked at.
    EXPECT_THAT(positions, testing::ElementsAre(CRtTabParamsCalculator::NoField));
}

} // namespace
} // namespace Lumora
