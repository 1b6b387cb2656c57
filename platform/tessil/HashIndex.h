#pragma once

#include "tessil/Array.h"

#include <cstdint>

namespace Tsl {

/// The smallest prime above `value` in the library's table of hash sizes.
int UpperPrimeNumber(int value);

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
        const bool endsChain = position < hashSize || (position - hashSize + 1) % GroupSize == 0;
        return endsChain ? NotFound : Resolve(position + 1);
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
    static constexpr int GroupSize = 4;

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
