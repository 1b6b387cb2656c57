#pragma once

#include "tessil/Array.h"

#include <cstdint>
#include <utility>

namespace Tsl {

/// The smallest prime above `value` in the library's table of hash sizes.
int UpperPrimeNumber(int value);

/// Hash slots chained as `CHashIndex` chains them: a prime number of primary slots, and behind them room for overflow
/// groups of this many slots, up to half as many slots again. Whatever keeps its slots so walks them in the same order
/// after the same insertions and deletions.
constexpr int HashGroupSize = 4;
/// The primary slots of the first placement. Walk orders depend on it.
constexpr int FirstHashSize = 31;

/// The primary slots and all the overflow room of a hash size.
constexpr int HashSlotLimit(int hashSize)
{
    return hashSize + (hashSize / 2 + HashGroupSize - 1) / HashGroupSize * HashGroupSize;
}

/// Whether a chain ends at a position: a primary slot ends its chain, and so does the last slot of an overflow group
/// (which holds a link when the chain goes on).
constexpr bool EndsHashChain(int position, int hashSize)
{
    return position < hashSize || (position - hashSize + 1) % HashGroupSize == 0;
}

/// Places an entry by `tryPlace` in a table of `hashSize` slots that holds `count` entries: where the chains are full,
/// the table is rebuilt at its own size once if deletions have left its overflow groups mostly empty, then grown by
/// `rehash` to the next prime size until the entry fits. Every hash table of the library grows by these steps, which
/// decide where its entries lie and so the order of a walk. `hashSize` is read again after each rebuild.
template<class TryPlace, class Rehash>
void PlaceOrGrow(int count, const int& hashSize, TryPlace tryPlace, Rehash rehash)
{
    bool isPlaced = tryPlace();
    if (!isPlaced && count + 1 < hashSize / 4) {
        rehash(hashSize);
        isPlaced = tryPlace();
    }
    while (!isPlaced) {
        rehash(UpperPrimeNumber(hashSize));
        isPlaced = tryPlace();
    }
}

/// Puts `entry` into the first slot of its chain that `isFree` accepts, the chain's positions being `first` and then
/// `next` of each until `NotFound`. A full chain gets a new overflow group: the chain's last entry moves to the group's
/// first slot, `entry` goes to its second, and the old place becomes `linkTo(group)`. False, and nothing changes, when
/// there is no room for another group; the caller then rehashes.
template<class Slots, class Entry, class Next, class IsFree, class LinkTo>
bool TryPlaceInChain(Slots& slots, int hashSize, int first, Entry entry, Next next, IsFree isFree, LinkTo linkTo)
{
    int chainEnd = NotFound;
    for (int position = first; position != NotFound; position = next(position)) {
        if (isFree(slots[position])) {
            slots[position] = entry;
            return true;
        }
        chainEnd = position;
    }
    const int group = slots.Size();
    if (group + HashGroupSize > HashSlotLimit(hashSize)) {
        return false;
    }
    slots.SetSize(group + HashGroupSize);
    slots[group] = std::exchange(slots[chainEnd], linkTo(group));
    slots[group + 1] = entry;
    return true;
}

enum class WalkOrder {
    /// Primary slots by hash modulo the hash size, then the overflow groups as they were added.
    Slots,
    /// For hashes that differ from run to run, such as those of addresses.
    Insertion
};

/// What the index needs to know of an entry of a map or a hash table.
struct CHashNode {
    std::uint32_t hash = 0;
    int insertionIndex = 0;
};

/// The index behind `CMap` and `CHashTable`: a prime number of primary slots, followed by overflow groups of four that
/// colliding entries are chained through. It points to the nodes and never owns or moves them.
class CHashIndex {
public:
    /// Empty, a node, or a link to an overflow group.
    class CSlot {
    public:
        CSlot() = default;
        explicit CSlot(CHashNode* node) : bits(reinterpret_cast<std::uintptr_t>(node)) {}
        static CSlot LinkTo(int position)
        {
            CSlot slot;
            slot.bits = static_cast<std::uintptr_t>(position) * 2 + 1;
            return slot;
        }

        bool IsLink() const { return bits % 2 != 0; }
        int LinkTarget() const { return static_cast<int>(bits / 2); }
        CHashNode* Node() const { return IsLink() ? nullptr : reinterpret_cast<CHashNode*>(bits); }

    private:
        std::uintptr_t bits = 0;
    };

    explicit CHashIndex(WalkOrder order) noexcept : order(order) {}

    int Count() const { return count; }
    /// Holds each node once, between slots without one.
    std::span<const CSlot> Walk() const { return order == WalkOrder::Slots ? slots.Span() : insertions.Span(); }

    /// The positions of a hash's chain, ended by `NotFound`.
    int FirstPosition(std::uint32_t hash) const
    {
        return hashSize == 0 ? NotFound : Resolve(static_cast<int>(hash % static_cast<std::uint32_t>(hashSize)));
    }
    int NextPosition(int position) const
    {
        return EndsHashChain(position, hashSize) ? NotFound : Resolve(position + 1);
    }
    CHashNode* NodeAt(int position) const { return slots[position].Node(); }

    void Insert(CHashNode& node);
    /// Leaves the other nodes where they are, so a walk can go on.
    void Remove(const CHashNode& node);
    /// The same for the node at a position of its chain.
    void RemoveAt(int position);
    /// Keeps the hash size.
    void DeleteAll() noexcept;

    /// A copy of this index that points to `clone(node)` in place of every node.
    template<class Clone>
    CHashIndex CloneWith(Clone clone) const
    {
        CHashIndex copy = *this;
        for (CSlot& slot : copy.slots) {
            if (const CHashNode* node = slot.Node()) {
                slot = CSlot(clone(*node));
                if (order == WalkOrder::Insertion) {
                    copy.insertions[node->insertionIndex] = slot;
                }
            }
        }
        return copy;
    }

private:
    int Resolve(int position) const { return slots[position].IsLink() ? slots[position].LinkTarget() : position; }
    bool TryPlace(CHashNode& node);
    void Rehash(int minHashSize);
    void ReserveInsertion();

    CArray<CSlot> slots;
    CArray<CSlot> insertions;
    int hashSize = 0;
    int count = 0;
    WalkOrder order;
};

} // namespace Tsl
