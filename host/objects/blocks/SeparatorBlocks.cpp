/*
 * Turns the centre line and thickness of a rule into a block region, and groups rules into a box
 * that keeps them as its children.
 */
#include "host/objects/blocks/SeparatorBlocks.h"

#include "host/objects/image/Region.h"

#include <algorithm>
#include <cstdlib>

namespace Host {

using Tsl::CPoint;
using Tsl::CRect;

namespace {

bool IsHorizontal(CPoint a, CPoint b)
{
    return std::abs(a.x - b.x) >= std::abs(a.y - b.y);
}

// An odd thickness puts the extra pixel below or to the right: ends (10, 50) and (110, 50) with
// thickness 5 give 2 before and 3 after, so the box is {10, 48, 110, 53}.
CRect RuleRect(CPoint a, CPoint b, int thickness)
{
    const CRect axis{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    const int before = thickness / 2;
    const int after = thickness - before;
    return IsHorizontal(a, b) ? CRect{axis.left, axis.top - before, axis.right, axis.bottom + after}
                              : CRect{axis.left - before, axis.top, axis.right + after, axis.bottom};
}

} // namespace

CSeparatorBlock::CSeparatorBlock(CPoint oneEnd, CPoint otherEnd, int ruleThickness)
    : CBlock(RuleRect(oneEnd, otherEnd, ruleThickness)), start(oneEnd), end(otherEnd), thickness(ruleThickness)
{
    TSL_ASSERT(thickness > 0);
    // The start is the left end of a horizontal rule and the upper end of a vertical one.
    if (IsHorizontal(start, end) ? start.x > end.x : start.y > end.y) {
        std::swap(start, end);
    }
}

CSeparatorsBoxBlock::CSeparatorsBoxBlock(const Tsl::CObjectArray<CSeparatorBlock>& separators)
{
    CRegion rules;
    for (const auto& separator : separators) {
        rules.Add(separator->GetRegion());
        children.Add(separator);
    }
    SetRegion(rules);
}

const DocumentProcessing::ISeparatorBlock& CSeparatorsBoxBlock::GetSeparator(int index) const
{
    // The cast needs no check, as the constructor adds only separators to the children.
    return static_cast<const DocumentProcessing::ISeparatorBlock&>(*children[index]);
}

} // namespace Host
