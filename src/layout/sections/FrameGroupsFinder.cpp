/*
 * Merges frames greedily: all pairs are scored, the best pair is joined, the joined frame is
 * scored against the rest, and this repeats until the best score is 0. MergeGroups drives the loop
 * over the shared list of relations, which must be sorted again after each change because the best
 * pair is read from its front. GetRelation gives the score and holds all the reasons to refuse a
 * pair.
 */
#include "layout/sections/FrameGroupsFinder.h"

#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/ElementLayout.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Lumora {

namespace {

// How well two frames fill the box around them is counted in thousandths of the box, so that close fits differ.
constexpr long long Thousandths = 1000;

// The end is exclusive: blocks 3 and 4 give 3 to 5, so a frame that starts with block 5 touches
// this range with a distance of 0.
struct CNumberRange {
    int from = 0;
    int to = 0;
};

// From the smallest to past the largest block number of the frame's elements.
std::optional<CNumberRange> GetNumberRange(const CFrameHypothesis& frame)
{
    std::optional<CNumberRange> range;
    for (const CBriefPageElement* element : frame.elements) {
        const int number = CStructureHypotheses::GetOrderNumber(*element);
        // Elements without a number are passed over. If none has one, the result is empty and
        // GetRelation leaves out the number test.
        if (number == -1) {
            continue;
        }
        if (!range.has_value()) {
            range = CNumberRange{number, number + 1};
        } else {
            range->from = std::min(range->from, number);
            range->to = std::max(range->to, number + 1);
        }
    }
    return range;
}

} // namespace

void CFrameGroupsFinder::MergeGroups()
{
    if (layout.columns.IsEmpty() || layout.frames.Size() < 2) {
        return;
    }
    for (int i = 0; i < layout.frames.Size(); ++i) {
        for (int j = i + 1; j < layout.frames.Size(); ++j) {
            AddRelation(*layout.frames[i], *layout.frames[j]);
        }
    }
    SortRelations();
    while (!relations.IsEmpty()) {
        // A copy is needed, since the entry itself is deleted two steps further on.
        const CFramePairRelation best = relations.First();
        // The list is sorted downwards, so a 0 in front means that no pair is left that may be
        // joined.
        if (best.value == 0) {
            break;
        }
        // The old scores of both frames go before the join, as they were measured on the separate
        // frames. The second frame lives on and is scored anew below.
        RemoveRelationsOf(*best.first);
        RemoveRelationsOf(*best.second);
        CStructureHypotheses::JoinFrames(layout, *best.first, *best.second);
        for (CFrameHypothesis* frame : layout.frames) {
            if (frame != best.second) {
                AddRelation(*best.second, *frame);
            }
        }
        SortRelations();
    }
}

int CFrameGroupsFinder::GetRelation(const CFrameHypothesis& first, const CFrameHypothesis& second) const
{
    const auto isBesideColumns = [this](const Tsl::CRect& rect) {
        return std::none_of(layout.columns.begin(), layout.columns.end(), [&](const CColumnHypothesis* column) {
            return rect.left < column->right && rect.right > column->left;
        });
    };
    // Two frames that both share no x with a column are never joined, while one frame above or
    // below a column is enough to go on.
    if (isBesideColumns(first.rect) && isBesideColumns(second.rect)) {
        return 0;
    }
    const Tsl::CRect box = first.rect | second.rect;
    for (const CColumnHypothesis* column : layout.columns) {
        for (const CBriefPageElement* element : column->elements) {
            // The elements are tested and not the column's bounds, so the box may cross a column
            // where it is empty.
            if (box.Intersects(element->GetLayout().groupRect)) {
                return 0;
            }
        }
    }
    const std::optional<CNumberRange> firstNumbers = GetNumberRange(first);
    const std::optional<CNumberRange> secondNumbers = GetNumberRange(second);
    // The larger distance is 0 only when the ranges touch. 3 to 5 and 5 to 7 pass, 3 to 5 and 6 to
    // 8 give 1, and the overlapping 3 to 6 and 4 to 8 give -2; the last two are refused.
    if (firstNumbers.has_value() && secondNumbers.has_value() &&
        std::max(secondNumbers->from - firstNumbers->to, firstNumbers->from - secondNumbers->to) != 0) {
        return 0;
    }
    // Two frames of 100 by 50, stacked with a gap of 25, fill 10000 of a box of 12500 and score
    // 800. The divisor of at least 1 covers an empty box.
    const long long filled = (second.rect.Area() + first.rect.Area()) * Thousandths;
    const long long value = filled / std::max<long long>(box.Area(), 1);
    return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
}

void CFrameGroupsFinder::AddRelation(CFrameHypothesis& first, CFrameHypothesis& second)
{
    TSL_ASSERT(&first != &second);
    const int value = GetRelation(first, second);
    relations.Add({&first, &second, value});
    relations.Add({&second, &first, value});
}

void CFrameGroupsFinder::RemoveRelationsOf(const CFrameHypothesis& frame)
{
    // Going backwards, a deletion does not shift the entries still to be visited.
    for (int i = relations.Size() - 1; i >= 0; --i) {
        if (relations[i].first == &frame || relations[i].second == &frame) {
            relations.DeleteAt(i);
        }
    }
}

void CFrameGroupsFinder::SortRelations()
{
    // Equal scores keep the order in which they were added, which makes the choice among ties
    // repeatable.
    std::stable_sort(
        relations.begin(), relations.end(),
        [](const CFramePairRelation& first, const CFramePairRelation& second) { return first.value > second.value; });
}

} // namespace Lumora
