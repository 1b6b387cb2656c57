/*
 * Turns the host's separator blocks into plain records that layout code can compare. A single rule
 * is copied and classed as horizontal or vertical by its slope. A box is reduced to one mean
 * thickness and, for each side, the first rule that lies along it, together with that rule's
 * style. The box style and the containment test then work on the records alone, without going back
 * to the host.
 */
#include "pagemodel/BriefSeparator.h"

#include "hostapi/blocks/SeparatorBlock.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Lumora {

namespace {

/// A rule that rises less than one pixel in this many is horizontal.
constexpr int HorizontalSlopeLimit = 32;
/// A rule connects at a side when both its ends lie this close to it, in parts of the rectangle's size.
constexpr int ConnectionToleranceDivisor = 10;

// The result has no width or no height, so it holds no point until FindConnectedObject widens it.
Tsl::CRect SideOf(const Tsl::CRect& rect, SeparatorSide side)
{
    switch (side) {
    case SeparatorSide::Left:
        return {rect.left, rect.top, rect.left, rect.bottom};
    case SeparatorSide::Top:
        return {rect.left, rect.top, rect.right, rect.top};
    case SeparatorSide::Right:
        return {rect.right, rect.top, rect.right, rect.bottom};
    case SeparatorSide::Bottom:
        return {rect.left, rect.bottom, rect.right, rect.bottom};
    }
    TSL_FAIL();
}

// The left and top edges belong to the probe, the right and bottom edges do not.
bool LiesIn(const Tsl::CRect& probe, Tsl::CPoint point)
{
    return point.x >= probe.left && point.x < probe.right && point.y >= probe.top && point.y < probe.bottom;
}

} // namespace

CBriefSeparator CBriefSeparator::FromRule(const DocumentProcessing::ISeparatorBlock& rule)
{
    CBriefSeparator separator;
    separator.id = rule.GetId();
    separator.start = rule.GetStart();
    separator.end = rule.GetEnd();
    separator.rect = rule.GetRegion().GetBoundingRect();
    separator.thickness = rule.GetThickness();
    // Multiplying avoids a division by a zero width. A rule 640 pixels wide is horizontal with a
    // rise of 19 (608 < 640) but vertical with 20, and one whose ends coincide counts as vertical.
    const bool isFlat = HorizontalSlopeLimit * std::abs(separator.start.y - separator.end.y) <
                        std::abs(separator.start.x - separator.end.x);
    separator.orientation = isFlat ? SeparatorOrientation::Horizontal : SeparatorOrientation::Vertical;
    separator.isWhite = rule.IsWhite();
    separator.style = static_cast<int>(rule.GetStyle());
    return separator;
}

// Start, end, style and the white mark keep their defaults, since they describe a single rule.
CBriefSeparator CBriefSeparator::FromBox(const DocumentProcessing::ISeparatorsBoxBlock& box)
{
    CBriefSeparator separator;
    separator.id = box.GetId();
    separator.rect = box.GetRegion().GetBoundingRect();
    separator.orientation = SeparatorOrientation::Box;
    std::int64_t weightedSum = 0;
    std::int64_t lengthSum = 0;
    for (int index = 0; index < box.GetSeparatorCount(); ++index) {
        const DocumentProcessing::ISeparatorBlock& rule = box.GetSeparator(index);
        // The longer of the two extents serves as the length, which is exact for upright and level
        // rules and needs no square root.
        const int length =
            std::max(std::abs(rule.GetStart().x - rule.GetEnd().x), std::abs(rule.GetStart().y - rule.GetEnd().y));
        weightedSum += std::int64_t{length} * rule.GetThickness();
        lengthSum += length;
    }
    // Rules of length 300 and 100 with thicknesses 2 and 6 give (600 + 600) / 400 = 3. A box
    // without rules, or with rules of no length, gets 1 instead of a division by zero.
    separator.thickness = lengthSum == 0 ? 1 : RoundDiv(weightedSum, lengthSum);
    for (const SeparatorSide side :
         {SeparatorSide::Left, SeparatorSide::Top, SeparatorSide::Right, SeparatorSide::Bottom}) {
        // The connection is a position in this box's list of rules, not a block id, so it means
        // something only together with the same box.
        const int connection = FindConnectedObject(separator.rect, box, side);
        separator.connections[static_cast<int>(side)] = connection;
        if (connection != NoConnection) {
            separator.sideStyles[static_cast<int>(side)] = static_cast<int>(box.GetSeparator(connection).GetStyle());
        }
    }
    return separator;
}

int CBriefSeparator::FindConnectedObject(const Tsl::CRect& rect, const DocumentProcessing::ISeparatorsBoxBlock& box,
                                         SeparatorSide side)
{
    Tsl::CRect probe = SideOf(rect, side);
    const int dx = (rect.right - rect.left) / ConnectionToleranceDivisor;
    const int dy = (rect.bottom - rect.top) / ConnectionToleranceDivisor;
    // The side grows in both directions. For a box of 200 by 100 at the origin, the left side
    // becomes x from -20 up to 20 and y from -10 up to 110. A box narrower than 10 pixels gets dx
    // 0, and no rule then matches its left or right side.
    probe = {probe.left - dx, probe.top - dy, probe.right + dx, probe.bottom + dy};
    for (int index = 0; index < box.GetSeparatorCount(); ++index) {
        const DocumentProcessing::ISeparatorBlock& rule = box.GetSeparator(index);
        if (LiesIn(probe, rule.GetStart()) && LiesIn(probe, rule.GetEnd())) {
            return index;
        }
    }
    return NoConnection;
}

int CBriefSeparator::GetBoxStyle() const
{
    TSL_ASSERT(orientation == SeparatorOrientation::Box);
    // A copy is sorted, because the position in sideStyles tells the side. Styles 1, 1, 0, 1
    // become 0, 1, 1, 1 and give 1, while 0, 0, 1, 1 give NoStyle.
    std::array<int, 4> sorted = sideStyles;
    std::ranges::sort(sorted);
    // Sorted, three equal codes of four fill either the first three places or the last three.
    return sorted[0] == sorted[2] || sorted[1] == sorted[3] ? sorted[1] : NoStyle;
}

// Single rules are passed over even when their rectangle would hold the other one, and an empty
// list gives false.
bool IsInSeparatorBox(const Tsl::CPointerArray<CBriefSeparator>& separators, const Tsl::CRect& rect)
{
    return std::ranges::any_of(separators, [&rect](const CBriefSeparator* separator) {
        return separator->orientation == SeparatorOrientation::Box && separator->rect.Contains(rect);
    });
}

} // namespace Lumora
