/*
 * Page placement is tested twice: on titles built by hand with chosen rectangles and numbers, and
 * on titles that the whole analysis finds in drawn pages. The hand-made ones go through SideRect
 * and Placements into DetectPageParity, which writes a placement into each member. Pages whose
 * rectangles tell a side vote on whether even numbers stand at the left or at the right, and
 * numbered pages that tell none follow the vote. DetectSide is also called directly to fix the
 * exact margins at which a rectangle counts as left or right.
 */
#include "runningtitles/placement/RtPageParity.h"

#include "tests/src/runningtitles/features/FeatureCandidates.h"
#include "tests/support/RuleBasedRunningTitles.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using Placement = RtPlacement;

enum class At { Left, Right, Middle, None };

// Where a side's rectangle stands: a tenth of the content wide at its left or right edge, or in its middle.
Tsl::CRect SideRect(const CBriefPage& page, At at)
{
    const Tsl::CRect& content = page.GetContentRect();
    const int tenth = content.Width() / 10;
    switch (at) {
    case At::Left:
        return {content.left, 100, content.left + tenth, 150};
    case At::Right:
        return {content.right - tenth, 100, content.right, 150};
    // In content 1000 wide this spans 400 to 600, which leaves 400 on both sides. Neither margin
    // is within a fifth, so the rectangle tells no side.
    case At::Middle:
        return {content.left + 4 * tenth, 100, content.left + 6 * tenth, 150};
    // A side that the title lacks falls through to an empty rectangle, which is not measured.
    case At::None:
        break;
    }
    return {};
}

struct CTitle {
    At header;
    At footer;
    std::optional<int> number;
};

// The placements that the titles of consecutive pages get.
std::vector<Placement> Placements(const std::vector<CTitle>& titles)
{
    // Six pages are built, so a test may pass six titles at most. The pages serve for their
    // content rectangles; the title rectangles and numbers come from the test. The members point
    // to these pages, so the candidates must live as long as they do.
    const CFeatureCandidates candidates(DocumentFromText(
        {PageWith("Annual report", ""), PageWith("Annual report", ""), PageWith("Annual report", ""),
         PageWith("Annual report", ""), PageWith("Annual report", ""), PageWith("Annual report", "")}));
    std::vector<CRtPlacedTitle> members;
    for (std::size_t index = 0; index < titles.size(); ++index) {
        const CBriefPage& page = candidates.Page(static_cast<int>(index));
        members.push_back({&page,
                           {SideRect(page, titles[index].header), SideRect(page, titles[index].footer)},
                           titles[index].number});
    }
    // The members are changed in place and keep their order, so the placements can be read back by
    // page.
    CRtPageParity::DetectPageParity(members);
    std::vector<Placement> placements;
    placements.reserve(members.size());
    for (const CRtPlacedTitle& member : members) {
        placements.push_back(member.placement);
    }
    return placements;
}

TEST(RtPageParity, UnmeasuredPagesTakeTheSideThatTheirParityHasOnMeasuredPages)
{
    // Pages 2 and 3 pair left with even and right with odd, so the middle titles of 4 and 5 become
    // Left and Right. Page 6 has its sides at opposite edges and comes out Left, as an even page
    // does here. The last title has no number, hence no parity to follow, and stays undetermined.
    EXPECT_THAT(Placements({{At::Left, At::None, 2},
                            {At::None, At::Right, 3},
                            {At::Middle, At::None, 4},
                            {At::Middle, At::Middle, 5},
                            {At::Left, At::Right, 6},
                            {At::Middle, At::None, std::nullopt}}),
                ElementsAre(Placement::Left, Placement::Right, Placement::Left, Placement::Right, Placement::Left,
                            Placement::Undetermined));
}

// In the first case pages 2 and 3 speak for even at the right and page 5 speaks against it, so 6
// goes right and 7 left, while 5 keeps its own measured side. In the second, pages 2 and 3 are
// both at the right and cancel out, so 4 goes left.
TEST(RtPageParity, MostMeasuredPagesDecideWhichSideEvenPagesHave)
{
    // Two of three measured pages have their even numbers at the right: the unmeasured ones follow them.
    EXPECT_THAT(Placements({{At::Right, At::None, 2},
                            {At::Left, At::None, 3},
                            {At::Right, At::Right, 5},
                            {At::Middle, At::None, 6},
                            {At::Middle, At::None, 7}}),
                ElementsAre(Placement::Right, Placement::Left, Placement::Right, Placement::Right, Placement::Left));
    // As many matches as mismatches leave the pairing of left with even.
    EXPECT_THAT(Placements({{At::Right, At::None, 2}, {At::Right, At::None, 3}, {At::Middle, At::None, 4}}),
                ElementsAre(Placement::Right, Placement::Right, Placement::Left));
}

TEST(RtPageParity, ASideIsMeasuredWithinAFifthOfTheContentFromItsEdgeAndTwoFifthsFromTheOther)
{
    const CFeatureCandidates candidates(DocumentFromText({PageWith("Annual report", "")}));
    const CBriefPage& page = candidates.Page(0);
    const Tsl::CRect& content = page.GetContentRect();
    // The margins just within and just beyond a fifth and two fifths of the content's width.
    const int fifth = content.Width() / 5;
    // This limit is rounded up while the fifth is rounded down, so both still satisfy the exact
    // fractions. A width of 1003 gives 200 and 402.
    const int twoFifths = (2 * content.Width() + 4) / 5;
    const auto sideOf = [&](int left, int right) {
        const CRtPlacedTitle title{&page, {Tsl::CRect{content.left + left, 100, content.right - right, 150}, {}}};
        return CRtPageParity::DetectSide(title, 0);
    };
    EXPECT_EQ(sideOf(fifth, twoFifths), Placement::Left);
    // One unit more at the near edge, or one less at the far edge, is enough to lose the side.
    EXPECT_EQ(sideOf(fifth + 1, twoFifths), Placement::Undetermined);
    EXPECT_EQ(sideOf(fifth, twoFifths - 1), Placement::Undetermined);
    EXPECT_EQ(sideOf(twoFifths, fifth), Placement::Right);
    EXPECT_EQ(CRtPageParity::DetectSide(CRtPlacedTitle{&page, {}}, 1), Placement::Undetermined);
}

} // namespace
} // namespace Lumora

namespace Lumora {
namespace {

class RtPageParityOfFoundTitles : public CRuleBasedRunningTitlesTest {};

TEST_F(RtPageParityOfFoundTitles, HeadersAtTheOuterEdgesOfFacingPagesAreLeftAndRight)
{
    std::vector<std::vector<std::string>> pages;
    for (int page = 0; page < 6; ++page) {
        // The printed number is the index plus 2, so index 0 shows 2 and the even numbers have
        // their header at the left.
        const std::string header = page % 2 == 0 ? "Annual report" : std::string(37, ' ') + "Annual report";
        pages.push_back(PageWith(header, std::string(24, ' ') + std::to_string(page + 2)));
    }
    CDrawnDocument drawn;
    // Each page is laid out as a document of its own, then its page and its margin entry are
    // appended together, so that both lists keep the same index for the same page.
    for (const std::vector<std::string>& page : pages) {
        CDrawnDocument one = DocumentFromText({page});
        drawn.pages.push_back(one.pages[0]);
        drawn.margin.pages.push_back(one.margin.pages[0]);
    }
    const CAnalysedDocument document = AnalyseThrough(DocumentStep::RunningTitles, drawn);
    // The left headers and the right ones are two series; each page has its title in one of them.
    std::vector<Placement> placements(6, Placement::Undetermined);
    for (const CRunningTitleGroup* group :
         static_cast<const CBriefLineAllocator&>(document).GetDocumentResults().GetRunningTitleGroups().Span()) {
        for (const CRunningTitle* title : group->GetMembers()) {
            // A page that no group holds would keep Undetermined here and fail the comparison
            // below.
            placements[title->GetPage().GetPageIndex()] = title->placement;
        }
    }
    EXPECT_THAT(placements, ElementsAre(Placement::Left, Placement::Right, Placement::Left, Placement::Right,
                                        Placement::Left, Placement::Right));
}

} // namespace
} // namespace Lumora
