/*
 * Checks how text elements are cut so that each header or footer becomes an element of its own.
 * All tests start from one block of five paragraphs; a helper makes a candidate and a series for
 * each run of paragraphs and then splits them in one call. Afterwards the tests compare the line
 * counts of every paragraph on the page and see that the candidates' units point at the new
 * elements. Paragraphs inside a unit are broken into single lines, those outside keep their shape.
 */
#include "runningtitles/finder/RtPageElementsSplitter.h"

#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tests/src/runningtitles/features/FeatureCandidates.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using Lines = std::vector<int>;

// One text block of five paragraphs of 1, 1, 2, 2 and 1 lines.
const CDrawnDocument FiveParagraphs =
    DocumentFromText({{".|Annual report", ".|Harbour news", ".|   The harbour master keeps a record of every vessel",
                       ".|that comes into the port or leaves it, with the",
                       ".|   Name of its master, its cargo and the hour of its", ".|arrival.", ".|7"}});

// For each text element of the page, in page order, the line counts of its paragraphs.
std::vector<Lines> ElementsOf(const CBriefPage& page)
{
    std::vector<Lines> elements;
    for (const CBriefPageElement* element : page.GetElements()) {
        // The reference is taken anew in each round, because growing the outer vector may move the
        // lists already in it.
        Lines& lines = elements.emplace_back();
        for (const CBriefParagraph* paragraph : element->GetText()->GetParagraphs()) {
            lines.push_back(paragraph->GetLineCount());
        }
    }
    return elements;
}

// Cuts out runs [first, end) of the page's one element, each the unit of a candidate of a series of its own. The
// candidates' units after the cut are the result.
struct CCut {
    explicit CCut(const std::vector<std::pair<int, int>>& runs) : candidates(FiveParagraphs)
    {
        // Every run is given in the paragraph numbers of this uncut element, which is why all
        // units are made before the split.
        CBriefPageElement* element = candidates.Page(0).GetElements()[0];
        for (const auto& [first, end] : runs) {
            // The array owns the candidate, and the series made below is handed a reference to it,
            // so both arrays are kept as members for the tests to read. A run that starts at
            // paragraph 0 is marked as a header, others as footers.
            CRtHypothesis& hypothesis = *hypotheses.Add(Tsl::MakeOwner<CRtHypothesis>(
                CRtTextUnit(element, first, end), first == 0, CRtHypothesis::NoSeparator, true, false));
            series.Add(Tsl::MakeOwner<CRtHypothesesSeries>(candidates.Batch(), false))->Add(hypothesis);
        }
        CRtPageElementsSplitter::Split(series);
    }

    const CRtTextUnit& Unit(int index) const { return hypotheses[index]->GetUnits()[0]; }

    CFeatureCandidates candidates;
    Tsl::CPointerArray<CRtHypothesis> hypotheses;
    Tsl::CPointerArray<CRtHypothesesSeries> series;
};

TEST(RtPageElementsSplitter, AHeaderAtTheTopOfAnElementBecomesAnElementWithALineInEachParagraph)
{
    // Paragraphs 0 to 2 have 1 + 1 + 2 = 4 lines and become four paragraphs, so the unit's end
    // moves from 3 to 4. The remaining paragraphs of 2 and 1 lines are left whole.
    const CCut cut({{0, 3}});
    EXPECT_THAT(ElementsOf(cut.candidates.Page(0)), ElementsAre(Lines{1, 1, 1, 1}, Lines{2, 1}));
    EXPECT_EQ(&cut.Unit(0).GetElement(), cut.candidates.Page(0).GetElements()[0]);
    EXPECT_EQ(cut.Unit(0).GetFirst(), 0);
    EXPECT_EQ(cut.Unit(0).GetEnd(), 4);
}

TEST(RtPageElementsSplitter, AHeaderAndAFooterOfOneElementLeaveTheBodyBetweenThem)
{
    // The footer is given first, so unit 0 is the footer and must end up in the last element. The
    // order of the series does not change the order on the page.
    const CCut cut({{4, 5}, {0, 2}});
    EXPECT_THAT(ElementsOf(cut.candidates.Page(0)), ElementsAre(Lines{1, 1}, Lines{2, 2}, Lines{1}));
    EXPECT_EQ(&cut.Unit(0).GetElement(), cut.candidates.Page(0).GetElements()[2]);
    EXPECT_EQ(&cut.Unit(1).GetElement(), cut.candidates.Page(0).GetElements()[0]);
}

TEST(RtPageElementsSplitter, AUnitOfTheWholeElementOnlyBreaksItsParagraphsIntoLines)
{
    // The unit covers everything, so no element is added, and its end grows from 5 paragraphs to 1
    // + 1 + 2 + 2 + 1 = 7 lines.
    const CCut cut({{0, 5}});
    EXPECT_THAT(ElementsOf(cut.candidates.Page(0)), ElementsAre(Lines{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(cut.Unit(0).GetEnd(), 7);
}

TEST(RtPageElementsSplitter, AUnitInTheMiddleGivesThreeElements)
{
    // The unit is the third paragraph, whose two lines become two paragraphs; what stands before
    // it and after it becomes an element each.
    const CCut cut({{2, 3}});
    EXPECT_THAT(ElementsOf(cut.candidates.Page(0)), ElementsAre(Lines{1, 1}, Lines{1, 1}, Lines{2, 1}));
    EXPECT_EQ(&cut.Unit(0).GetElement(), cut.candidates.Page(0).GetElements()[1]);
}

TEST(RtPageElementsSplitter, OverlappingUnitsOfOneElementAreAnInternalError)
{
    // Both runs contain paragraph 2, which cannot go into two elements. The split runs in the
    // helper's constructor, so making the object is enough to throw.
    EXPECT_THROW(CCut({{0, 3}, {2, 4}}), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
