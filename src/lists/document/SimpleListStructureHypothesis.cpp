/*
 * Holds one reading of the lines as a chain of completed lists plus at most one open list, and
 * judges which of those lists are good enough to keep. Readings that come from one another share
 * the links of the chain, so a copy costs little; a link is therefore not altered while others
 * hold it, and a change makes new links in front or a new chain. The open list is moved onto the
 * chain when it closes and always counts as the last list. The judgement adds up evidence from
 * each child's markers, compared with the item before it and with its own sub-items, and both the
 * search and the final clean-up here ask for it.
 */
#include "lists/document/SimpleListStructureHypothesis.h"

#include "lists/document/FinderDataQueries.h"
#include "pagemodel/results/SimpleListLineInfo.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

// Fewer than two items make no list; a list of this many items or more is kept even when doubtful.
constexpr int MinListItems = 2;
constexpr int MinSureListItems = 5;

// Null both for a node without a line, such as a mere grouping node, and for a line without finder
// data; callers must check.
const TextLayout::ISimpleListFinderData* DataOf(const CSimpleListNodeHypothesis& node)
{
    return node.GetLineInfo() != nullptr ? node.GetLineInfo()->finderData.Get() : nullptr;
}

// The data must have a marker of this type, so callers first test the type against the set of
// parser types of the data.
std::span<const int> ComponentsOf(const TextLayout::ISimpleListFinderData* data, int type)
{
    const TextLayout::IListMarkerEntry* entry = FindMarkerOfType(data, static_cast<TEnumerationParserType>(type));
    TSL_ASSERT(entry != nullptr);
    return entry->GetComponents();
}

bool HasBulletOrNoMarker(const TextLayout::ISimpleListFinderData& data)
{
    if (data.GetMarkerCount() == 0) {
        return true;
    }
    for (int index = 0; index < data.GetMarkerCount(); ++index) {
        // One bullet among several markers is enough.
        if (data.GetMarker(index).GetParserName() == GetParserTypeName(EP_Bullet)) {
            return true;
        }
    }
    return false;
}

// A first item counts as numbering when it has one level, no bullet and begins at one.
bool StartsNumbering(const TextLayout::ISimpleListFinderData* data)
{
    return data != nullptr && MaxComponentCount(data) <= 1 && ShareOfBulletMarkers(data) <= 0 &&
           AllComponentsFirstNumber(data) > 0;
}

// A list whose first item an earlier batch wrote stays a list: that item's paragraph was written as one, and the
// saved items of the pages before come first in every sequence.
bool BeginsWithSavedItem(const CSimpleListNodeHypothesis& root)
{
    const CSimpleListNodeHypothesis* node = &root;
    // Goes down through first children only, past nodes without a line of their own, to the first
    // item in reading order. A branch that ends without any line gives false.
    while (node->GetLineInfo() == nullptr && !node->GetChildren().IsEmpty()) {
        node = node->GetChildren()[0].Get();
    }
    return node->GetLineInfo() != nullptr && !node->GetLineInfo()->isFromModel;
}

// The evidence that one child adds to the list's numbering.
int NumberingEvidence(const CSimpleListNodeHypothesis& node, int index)
{
    // A first child can give at most 2 (it begins a numbering, and its sub-items continue it), a
    // later one at most 3 (increasing, directly next, and continued by its sub-items).
    const CSimpleListNodeHypothesis& child = *node.GetChildren()[index];
    const TextLayout::ISimpleListFinderData* data = DataOf(child);
    int evidence = index == 0 && StartsNumbering(data) ? 1 : 0;
    if (index >= 1) {
        const CSimpleListNodeHypothesis& previous = *node.GetChildren()[index - 1];
        if (const TextLayout::ISimpleListFinderData* previousData = DataOf(previous); previousData != nullptr) {
            bool isNext = false;
            bool isIncreasing = false;
            CSimpleListStructureHypothesis::CompareNeighbourItems(previousData, data, isNext, isIncreasing);
            TSL_ASSERT(!isNext || isIncreasing);
            evidence += (isNext ? 1 : 0) + (isIncreasing ? 1 : 0);
        }
    }
    if (CSimpleListStructureHypothesis::HasNestedContinuation(data, child)) {
        ++evidence;
    }
    return evidence;
}

} // namespace

// The completed chain is shared with the other reading, but the open list gets a root object of
// its own, since the two readings may go on to extend it differently.
CSimpleListStructureHypothesis::CSimpleListStructureHypothesis(const CSimpleListStructureHypothesis& other)
    : context(other.context), completedLists(other.completedLists), score(other.score)
{
    if (other.openList != nullptr) {
        openList = Tsl::MakeObject<CSimpleListNodeHypothesis>(*other.openList);
    }
}

// One map serves all the readings of a beam, so a completed list that several of them share is
// copied once and stays shared among the copies.
Tsl::CPtrOwner<CSimpleListStructureHypothesis>
CSimpleListStructureHypothesis::CopyOnto(const CBriefLineAllocator* context, std::span<const CSimpleListLineInfo> from,
                                         std::span<const CSimpleListLineInfo> to, CCopiedLists& copiedLists) const
{
    auto copy = Tsl::MakeOwner<CSimpleListStructureHypothesis>(context);
    copy->score = score;
    if (openList != nullptr) {
        copy->openList = CSimpleListNodeHypothesis::CopyOnto(*openList, from, to);
    }
    Tsl::CArray<Tsl::CPtr<CSimpleListNodeHypothesis>> completed = CompletedInOrder();
    for (Tsl::CPtr<CSimpleListNodeHypothesis>& list : completed) {
        // A reference into the map: a list not met before gives a null entry, and filling it below
        // records the copy for the next reading.
        Tsl::CPtr<CSimpleListNodeHypothesis>& copied = copiedLists[list.Get()];
        if (copied == nullptr) {
            copied = CSimpleListNodeHypothesis::CopyOnto(*list, from, to);
        }
        list = copied;
    }
    copy->SetCompleted(completed.Span());
    return copy;
}

// The count reads the member, not the parameter, which has been moved from by then; so `earlier`
// must be initialised before `count`.
CSimpleListStructureHypothesis::CCompletedList::CCompletedList(Tsl::CPtr<CSimpleListNodeHypothesis> closed,
                                                               Tsl::CPtr<CCompletedList> before)
    : list(std::move(closed)), earlier(std::move(before)), count(1 + (earlier != nullptr ? earlier->count : 0))
{
}

// The links that only this one holds go one after the other, not each inside the call of the one after it, which a
// long chain would take more stack for than a thread has.
CSimpleListStructureHypothesis::CCompletedList::~CCompletedList()
{
    Tsl::CPtr<CCompletedList> next = std::move(earlier);
    // A count of one means that only `next` holds the link, so its successor is taken out before
    // it goes. At the first link that another reading holds, the walk stops and just lets go of
    // it.
    while (next != nullptr && next->RefCount() == 1) {
        next = std::move(next->earlier);
    }
}

Tsl::CArray<Tsl::CPtr<CSimpleListNodeHypothesis>> CSimpleListStructureHypothesis::CompletedInOrder() const
{
    Tsl::CArray<Tsl::CPtr<CSimpleListNodeHypothesis>> lists;
    lists.SetSize(CompletedCount());
    // The chain runs from the latest list back to the first, so the array is filled from its end:
    // with three lists, at 2, 1, then 0.
    int index = CompletedCount();
    for (const CCompletedList* link = completedLists.Get(); link != nullptr; link = link->earlier.Get()) {
        lists[--index] = link->list;
    }
    return lists;
}

void CSimpleListStructureHypothesis::SetCompleted(std::span<const Tsl::CPtr<CSimpleListNodeHypothesis>> lists)
{
    // Starts a new chain rather than changing the old links, which other readings may still hold.
    completedLists = nullptr;
    for (const Tsl::CPtr<CSimpleListNodeHypothesis>& list : lists) {
        completedLists = Tsl::MakeObject<CCompletedList>(list, std::move(completedLists));
    }
}

void CSimpleListStructureHypothesis::CloseOpenList()
{
    if (openList != nullptr) {
        completedLists = Tsl::MakeObject<CCompletedList>(std::move(openList), std::move(completedLists));
        openList = nullptr;
    }
}

// Completed lists come first, in the order they were closed, and the open list follows them. Late
// indexes are cheap, early ones walk the chain: with four completed lists, index 1 is 4 - 1 - 1 =
// 2 steps back from the latest.
CSimpleListNodeHypothesis& CSimpleListStructureHypothesis::GetList(int index) const
{
    TSL_ASSERT(0 <= index && index < GetListCount());
    if (index == CompletedCount()) {
        return *openList;
    }
    const CCompletedList* link = completedLists.Get();
    for (int steps = CompletedCount() - 1 - index; steps > 0; --steps) {
        link = link->earlier.Get();
    }
    return *link->list;
}

// The pointers own nothing and are good only while this reading, or another that shares the lists,
// keeps them.
Tsl::CArray<CSimpleListNodeHypothesis*> CSimpleListStructureHypothesis::GetLists() const
{
    Tsl::CArray<CSimpleListNodeHypothesis*> lists;
    for (const Tsl::CPtr<CSimpleListNodeHypothesis>& list : CompletedInOrder()) {
        lists.Add(list.Get());
    }
    if (openList != nullptr) {
        lists.Add(openList.Get());
    }
    return lists;
}

int CSimpleListStructureHypothesis::CountItems(const CSimpleListNodeHypothesis& node)
{
    int total = 0;
    for (const Tsl::CPtr<CSimpleListNodeHypothesis>& child : node.GetChildren()) {
        TSL_ASSERT(child != nullptr);
        total += (child->GetLineInfo() != nullptr ? 1 : 0) + CountItems(*child);
        if (total >= MinListItems) {
            return total;
        }
    }
    return total;
}

bool CSimpleListStructureHypothesis::IsDoubtfulList(const CSimpleListNodeHypothesis& node)
{
    const auto& children = node.GetChildren();
    int numbered = 0;
    int bulleted = 0;
    for (int index = 0; index < children.Size(); ++index) {
        TSL_ASSERT(children[index] != nullptr);
        const CSimpleListNodeHypothesis& child = *children[index];
        // One well-numbered sub-list makes the whole list sure.
        if (!IsDoubtfulList(child)) {
            return false;
        }
        if (child.GetLineInfo() == nullptr) {
            continue;
        }
        const TextLayout::ISimpleListFinderData* data = DataOf(child);
        // An item without finder data counts with the bullets.
        if (data == nullptr || HasBulletOrNoMarker(*data)) {
            ++bulleted;
        }
        numbered += NumberingEvidence(node, index);
    }
    // More than half of the children: 2 of 3, 3 of 4. Children without a line raise this bar but
    // add nothing themselves. Items 1, 2, 3 give 1 + 2 + 2 = 5 against 2, so that list is sure; 1,
    // 3 give 1 + 1 = 2 against 2, which is just enough.
    const int half = children.Size() / 2 + 1;
    return numbered < half && bulleted < half;
}

// Compares the items under each parser type that both have, and only the last component may
// differ. From 2.1, 2.2 is next and increasing, 2.4 is only increasing, and 3.1 is neither. One
// type that finds the next number settles it; otherwise an increase under any common type counts.
void CSimpleListStructureHypothesis::CompareNeighbourItems(const TextLayout::ISimpleListFinderData* previous,
                                                           const TextLayout::ISimpleListFinderData* current,
                                                           bool& isNext, bool& isIncreasing)
{
    isNext = false;
    isIncreasing = false;
    const CParserTypeSet common = CommonParserTypes(previous, current);
    for (int type = 0; type < static_cast<int>(common.size()); ++type) {
        if (!common.test(type)) {
            continue;
        }
        const std::span<const int> before = ComponentsOf(previous, type);
        const std::span<const int> after = ComponentsOf(current, type);
        // The test for empty must come first, since the comparison below leaves out the last
        // component.
        if (before.empty() || before.size() != after.size() ||
            !std::equal(before.begin(), before.end() - 1, after.begin())) {
            continue;
        }
        if (after.back() > before.back()) {
            isIncreasing = true;
        }
        if (before.back() + 1 == after.back()) {
            isNext = true;
            return;
        }
    }
}

// Whether a direct child's marker is the item's own number with one more component, under the same
// parser type: 2 is continued by 2.1, but not by 3.1 or 2.1.1.
bool CSimpleListStructureHypothesis::HasNestedContinuation(const TextLayout::ISimpleListFinderData* item,
                                                           const CSimpleListNodeHypothesis& node)
{
    if (node.GetChildren().IsEmpty()) {
        return false;
    }
    const CParserTypeSet types = ParserTypesOf(item);
    for (const Tsl::CPtr<CSimpleListNodeHypothesis>& child : node.GetChildren()) {
        const TextLayout::ISimpleListFinderData* data = DataOf(*child);
        if (data == nullptr) {
            continue;
        }
        for (int index = 0; index < data->GetMarkerCount(); ++index) {
            const TextLayout::IListMarkerEntry& entry = data->GetMarker(index);
            const TEnumerationParserType type = GetMarkerParserType(&entry);
            // Lets through only types that the item has as well, which `ComponentsOf` relies on.
            if (type == EP_Unknown || !types.test(type)) {
                continue;
            }
            const std::span<const int> outer = ComponentsOf(item, type);
            const std::span<const int> inner = entry.GetComponents();
            if (!outer.empty() && outer.size() + 1 == inner.size() &&
                std::equal(outer.begin(), outer.end(), inner.begin())) {
                return true;
            }
        }
    }
    return false;
}

// With `keepsOpenList` the open list stays untested, while completed lists are tested in either
// case. The score stays as it was.
void CSimpleListStructureHypothesis::DropUnacceptableLists(bool keepsOpenList)
{
    if (openList != nullptr && !keepsOpenList && !IsAcceptableList(*this, *openList)) {
        openList = nullptr;
    }
    Tsl::CArray<Tsl::CPtr<CSimpleListNodeHypothesis>> completed = CompletedInOrder();
    // From the end, so that a deletion moves only entries already tested.
    for (int index = completed.Size() - 1; index >= 0; --index) {
        if (!IsAcceptableList(*this, *completed[index])) {
            completed.DeleteAt(index);
        }
    }
    SetCompleted(completed.Span());
}

bool IsAcceptableList(const CSimpleListStructureHypothesis& /*hypothesis*/, const CSimpleListNodeHypothesis& root)
{
    // Comes before the tests on size and numbering, so a saved item keeps its list even when it is
    // the only one in it.
    if (BeginsWithSavedItem(root)) {
        return true;
    }
    const int count = CSimpleListStructureHypothesis::CountItems(root);
    return count >= MinListItems &&
           (count >= MinSureListItems || !CSimpleListStructureHypothesis::IsDoubtfulList(root));
}

} // namespace Lumora
