#include "tessil/HashIndex.h"

#include <algorithm>

namespace Tsl {

namespace {

// The largest prime below each power of two. Walk orders depend on this table.
constexpr int Primes[] = {3,        7,         13,        31,        61,        127,     251,      509,
                          1021,     2039,      4093,      8191,      16381,     32749,   65521,    131071,
                          262139,   524287,    1048573,   2097143,   4194301,   8388593, 16777213, 33554393,
                          67108859, 134217689, 268435399, 536870909, 1073741789};

} // namespace

int UpperPrimeNumber(int value)
{
    const int* prime = std::ranges::upper_bound(Primes, value);
    TSL_ASSERT(prime != std::end(Primes));
    return *prime;
}

void CHashIndex::Insert(CHashNode& node)
{
    if (hashSize == 0) {
        Rehash(FirstHashSize);
    }
    if (order == WalkOrder::Insertion) {
        ReserveInsertion();
    }
    PlaceOrGrow(
        count, hashSize, [&] { return TryPlace(node); }, [this](int minHashSize) { Rehash(minHashSize); });
    ++count;
    if (order == WalkOrder::Insertion) {
        node.insertionIndex = insertions.Size();
        insertions.AddNew(&node);
    }
}

void CHashIndex::Remove(const CHashNode& node)
{
    int position = FirstPosition(node.hash);
    while (NodeAt(position) != &node) {
        position = NextPosition(position);
    }
    RemoveAt(position);
}

void CHashIndex::RemoveAt(int position)
{
    const CHashNode* node = NodeAt(position);
    TSL_ASSERT(node != nullptr);
    if (order == WalkOrder::Insertion) {
        insertions[node->insertionIndex] = {};
    }
    slots[position] = {};
    --count;
}

void CHashIndex::DeleteAll() noexcept
{
    slots.SetSize(hashSize);
    slots.Fill({});
    insertions.DeleteAll();
    count = 0;
}

bool CHashIndex::TryPlace(CHashNode& node)
{
    return TryPlaceInChain(
        slots, hashSize, FirstPosition(node.hash), CSlot(&node),
        [this](int position) { return NextPosition(position); }, [](CSlot slot) { return slot.Node() == nullptr; },
        CSlot::LinkTo);
}

void CHashIndex::Rehash(int minHashSize)
{
    for (int size = UpperPrimeNumber(minHashSize - 1);; size = UpperPrimeNumber(size)) {
        CHashIndex rebuilt(WalkOrder::Slots);
        rebuilt.hashSize = size;
        rebuilt.slots.SetSize(size);
        if (std::ranges::all_of(slots, [&](CSlot slot) { return !slot.Node() || rebuilt.TryPlace(*slot.Node()); })) {
            slots = std::move(rebuilt.slots);
            hashSize = size;
            return;
        }
    }
}

void CHashIndex::ReserveInsertion()
{
    if (insertions.Size() > 2 * count) {
        insertions.DeleteIf([](CSlot slot) { return slot.Node() == nullptr; });
        for (int i = 0; i < insertions.Size(); ++i) {
            insertions[i].Node()->insertionIndex = i;
        }
    }
    insertions.Grow(insertions.Size() + 1);
}

} // namespace Tsl
