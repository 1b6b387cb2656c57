/*
 * Splits a section's elements into groups that rules and boxes separate from each other, and moves
 * the groups outside the main body from columns to frames. FindForSection lists the elements as
 * items, CollectGroup floods group numbers through those that reach each other, and
 * MoveGroupsToFrames rebuilds the layout from the result. The item list is the shared state: it is
 * filled before the layout changes, and each item must have its group before FindMainGroup reads
 * it.
 */
#include "layout/sections/LogicalGroupsFinder.h"

#include "layout/hypotheses/PageStructureFinderTools.h"
#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefSeparator.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace Lumora {

namespace {

// A rule parts two columns when it runs along more than eight tenths of the section.
constexpr double LongRuleShare = 0.8;

} // namespace

void CLogicalGroupsFinder::FindForSection(const CBriefPage& page, CSectionHypothesis& section)
{
    // The section must be down to a single division by now, since the column numbers in the items
    // refer to that one.
    TSL_ASSERT(section.layouts.Size() == 1);
    CColumnLayoutHypothesis& layout = *section.layouts.First();
    Tsl::CArray<CItem> items;
    for (int c = 0; c < layout.columns.Size(); ++c) {
        for (CBriefPageElement* element : layout.columns[c]->elements) {
            items.Add({element, -1, c});
        }
    }
    for (CBriefPageElement* element : layout.frameElements) {
        items.Add({element, -1, -1});
    }
    if (layout.columns.Size() < 2) {
        return;
    }
    // One gutter without a long rule is enough to go on; the section is left alone when all
    // gutters have one.
    bool isRuledEverywhere = true;
    for (int c = 0; c + 1 < layout.columns.Size() && isRuledEverywhere; ++c) {
        isRuledEverywhere = HasLongSeparatorBetweenColumns(page, section, c);
    }
    if (isRuledEverywhere) {
        return;
    }
    if (std::any_of(items.begin(), items.end(),
                    [](const CItem& item) { return CStructureHypotheses::GetOrderNumber(*item.element) != -1; })) {
        return;
    }
    // Group numbers count up from 0 in the order of the first ungrouped item, so after the loop
    // each item belongs to exactly one group.
    int groups = 0;
    for (int i = 0; i < items.Size(); ++i) {
        if (items[i].group == -1) {
            CollectGroup(page, items, i, groups++);
        }
    }
    MoveGroupsToFrames(items, layout);
}

bool CLogicalGroupsFinder::HasLongSeparatorBetweenColumns(const CBriefPage& page, const CSectionHypothesis& section,
                                                          int column)
{
    const CColumnLayoutHypothesis& layout = *section.layouts.First();
    // The column must have a right neighbour, and the columns must be ordered from left to right
    // without overlapping.
    const int gutterLeft = layout.columns[column]->right;
    const int gutterRight = layout.columns[column + 1]->left;
    TSL_ASSERT(gutterLeft <= gutterRight);
    // A section from 100 to 1100 gives a limit of 800; a rule of exactly 800 is too short, one of
    // 801 is long enough.
    const long long limit = std::llround(LongRuleShare * (section.bottom - section.top));
    for (const CBriefSeparator* separator : page.GetSeparators()) {
        const Tsl::CRect& rect = separator->rect;
        if (separator->separatorClass == CBriefSeparator::Unclassified &&
            separator->orientation == SeparatorOrientation::Vertical &&
            (rect.left == rect.right || (rect.left >= gutterLeft && rect.right <= gutterRight)) &&
            std::abs(static_cast<long long>(separator->end.y) - separator->start.y) > limit) {
            return true;
        }
    }
    return false;
}

// Membership passes along a chain: if A reaches B and B reaches C, then C joins A's group even
// when a rule stands between A and C.
void CLogicalGroupsFinder::CollectGroup(const CBriefPage& page, Tsl::CArray<CItem>& items, int index, int group)
{
    TSL_ASSERT(items[index].group == -1);
    items[index].group = group;
    // Depth first, without recursion: what the group reaches does not depend on the order of the visits.
    Tsl::CArray<int> pending{index};
    while (!pending.IsEmpty()) {
        const int current = pending.Last();
        pending.DeleteLast();
        for (int j = 0; j < items.Size(); ++j) {
            if (items[j].group != -1) {
                continue;
            }
            TSL_ASSERT(&items[j].element->GetBlock().GetPage() == &items[current].element->GetBlock().GetPage());
            if (!IsSeparatedOnPage(page, items[current].element->GetRect(), items[j].element->GetRect())) {
                // The group is set before the item is queued, so no item can enter the queue twice
                // and the loop must end.
                items[j].group = group;
                pending.Add(j);
            }
        }
    }
}

// Frame elements add nothing to the sums. Column areas of 500 in group 0 and 900 in group 1 make
// group 1 the main one, however large its frames are. Without any column area the answer is group
// 0, and in a tie the group that reached the sum first wins.
int CLogicalGroupsFinder::FindMainGroup(const Tsl::CArray<CItem>& items)
{
    std::map<int, long long> sums;
    int main = 0;
    long long largest = 0;
    for (const CItem& item : items) {
        TSL_ASSERT(item.group != -1);
        long long& sum = sums[item.group];
        if (item.column != -1) {
            sum += item.element->GetRect().Area();
        }
        if (sum > largest) {
            largest = sum;
            main = item.group;
        }
    }
    return main;
}

void CLogicalGroupsFinder::MoveGroupsToFrames(const Tsl::CArray<CItem>& items, CColumnLayoutHypothesis& layout)
{
    const int main = FindMainGroup(items);
    // A group with a main text stays in place as the main group does. For groups not entered here,
    // the lookup in the second loop creates an entry of false.
    std::map<int, bool> isKept{{main, true}};
    for (const CItem& item : items) {
        if (CStructureHypotheses::IsMainText(*item.element)) {
            isKept[item.group] = true;
        }
    }
    std::map<int, CFrameHypothesis*> groupFrames;
    for (const CItem& item : items) {
        if (isKept[item.group]) {
            continue;
        }
        // An element in a column is taken out first, so that the split below deals with column and
        // frame items alike. The index is searched anew each time because earlier removals shift
        // the positions.
        if (item.column != -1) {
            CColumnHypothesis& column = *layout.columns[item.column];
            const int index = column.elements.Find(item.element);
            TSL_ASSERT(index != Tsl::NotFound);
            CStructureHypotheses::RemoveElement(layout, column, index);
        }
        CFrameHypothesis& frame = CStructureHypotheses::SplitOffFrame(layout, *item.element);
        // The reference points into the map, so setting it records the group's first frame. Later
        // frames of the group are joined into that one, which must therefore be the second
        // argument, the frame that survives.
        CFrameHypothesis*& groupFrame = groupFrames[item.group];
        if (groupFrame == nullptr) {
            groupFrame = &frame;
        } else {
            CStructureHypotheses::JoinFrames(layout, frame, *groupFrame);
        }
    }
}

} // namespace Lumora
