/*
 * Decides left or right for the running titles of a group in two passes over its members. The
 * first pass measures each title's rectangles against its page's content, notes the side that the
 * printed number suggests, and counts how often the two agree. The second needs the finished
 * count, because it decides which way numbers are read on pages without a measured side. The
 * overload for a group copies its titles into plain records, runs both passes on them and writes
 * the placements back by index.
 */
#include "runningtitles/placement/RtPageParity.h"

#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"
#include "tessil/Rational.h"

#include <unordered_map>
#include <vector>

namespace Lumora {

namespace {

// A title stands at one side when its margin there is at most a fifth of the content's width and its margin at the
// other side at least two fifths.
constexpr Tsl::rational MaxNearMargin(1, 5);
constexpr Tsl::rational MinFarMargin(2, 5);

// Even numbers go left and odd ones right; this is a first assumption, which the count in
// DetectPageParity may turn round.
RtPlacement ByParity(int pageNumber)
{
    return pageNumber % 2 == 0 ? RtPlacement::Left : RtPlacement::Right;
}

RtPlacement Opposite(RtPlacement placement)
{
    switch (placement) {
    case RtPlacement::Left:
        return RtPlacement::Right;
    case RtPlacement::Right:
        return RtPlacement::Left;
    default:
        return placement;
    }
}

// The side that both rectangles agree on, or that the only one of them shows.
RtPlacement MeasuredSide(const CRtPlacedTitle& title)
{
    const RtPlacement header = CRtPageParity::DetectSide(title, 0);
    const RtPlacement footer = CRtPageParity::DetectSide(title, 1);
    // Also covers two undetermined sides. Header left and footer undetermined gives left, while
    // header left and footer right contradict each other and give undetermined.
    if (footer == RtPlacement::Undetermined || header == footer) {
        return header;
    }
    return header == RtPlacement::Undetermined ? footer : RtPlacement::Undetermined;
}

} // namespace

// With content from 0 to 1000, a title from 50 to 500 has margins of 1/20 and 1/2 and stands left;
// one from 300 to 700 has 3/10 on both sides and stays undetermined. A title that sticks out of
// the content has a negative margin, which counts as near.
RtPlacement CRtPageParity::DetectSide(const CRtPlacedTitle& title, int side)
{
    TSL_ASSERT(title.page != nullptr && (side == 0 || side == 1));
    const Tsl::CRect& rect = title.sideRects[side];
    if (rect.IsEmpty()) {
        return RtPlacement::Undetermined;
    }
    const Tsl::CRect& content = title.page->GetContentRect();
    // The width is the denominator of both margins below, so it must not be zero.
    TSL_ASSERT(content.Width() >= 1);
    const Tsl::rational left(rect.left - content.left, content.Width());
    const Tsl::rational right(content.right - rect.right, content.Width());
    if (left <= MaxNearMargin && right >= MinFarMargin) {
        return RtPlacement::Left;
    }
    if (right <= MaxNearMargin && left >= MinFarMargin) {
        return RtPlacement::Right;
    }
    return RtPlacement::Undetermined;
}

void CRtPageParity::DetectPageParity(std::span<CRtPlacedTitle> members)
{
    // Both maps are keyed by page, so a title that is undetermined itself can take the side or
    // number of another title on its page.
    std::unordered_map<const CBriefPage*, RtPlacement> parity;
    std::unordered_map<const CBriefPage*, RtPlacement> measured;
    int matches = 0;
    int mismatches = 0;
    for (const CRtPlacedTitle& title : members) {
        if (title.pageNumber) {
            parity[title.page] = ByParity(*title.pageNumber);
        }
        const RtPlacement side = MeasuredSide(title);
        if (side != RtPlacement::Undetermined) {
            measured[title.page] = side;
        }
        const auto byParity = parity.find(title.page);
        const auto bySide = measured.find(title.page);
        if (byParity != parity.end() && bySide != measured.end()) {
            (bySide->second == byParity->second ? matches : mismatches) += 1;
        }
    }
    for (CRtPlacedTitle& title : members) {
        if (const auto bySide = measured.find(title.page); bySide != measured.end()) {
            title.placement = bySide->second;
        } else if (const auto byParity = parity.find(title.page); byParity != parity.end()) {
            // A tie, or no measured page at all, keeps even numbers left. If pages 1 and 3 measure
            // left, there are two mismatches and no match, so an unmeasured page 4 goes right.
            title.placement = mismatches > matches ? Opposite(byParity->second) : byParity->second;
        } else {
            title.placement = RtPlacement::Undetermined;
        }
    }
}

void CRtPageParity::DetectPageParity(CRunningTitleGroup& group)
{
    std::vector<CRtPlacedTitle> members;
    members.reserve(group.GetMembers().Size());
    for (const CRunningTitle* title : group.GetMembers()) {
        CRtPlacedTitle& member = members.emplace_back();
        member.page = &title->GetPage();
        // The order must be header, then footer, since MeasuredSide reads them as 0 and 1.
        member.sideRects = {title->GetSide(RunningTitleSide::Header).rect,
                            title->GetSide(RunningTitleSide::Footer).rect};
        if (const auto number = group.GetPageNumbers().find(member.page); number != group.GetPageNumbers().end()) {
            member.pageNumber = number->second;
        }
    }
    DetectPageParity(members);
    // Records were added in member order, one for each title, so an index means the same title in
    // both lists.
    for (int index = 0; index < group.GetMembers().Size(); ++index) {
        group.GetMembers()[index]->placement = members[index].placement;
    }
}

} // namespace Lumora
