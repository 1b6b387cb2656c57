#pragma once

#include "tessil/Array.h"
#include "tessil/HashIndex.h"

#include <cstdint>
#include <iterator>

namespace Lumora {

/// The partners of one cluster in a relation table. It walks its ids in the order in which a `Tsl::CHashTable` of
/// the same ids walks them after the same additions and deletions, since the partner that wins among equal weights,
/// and with it every later merge, follows that order; but it keeps the ids in its slots, and the slots of a small
/// set in the set itself, where the hash table allocates a node for each id and its slots apart. Ids must lie below
/// `MaxId`.
class CFSPartnerSet {
public:
    static constexpr std::uint32_t MaxId = INT32_MAX;

    class CIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::uint32_t;
        using difference_type = std::ptrdiff_t;
        using reference = std::uint32_t;
        using pointer = void;

        CIterator() = default;
        CIterator(const std::uint32_t* slot, const std::uint32_t* end) : slot(slot), end(end) { SkipFree(); }

        std::uint32_t operator*() const { return IdOf(*slot); }
        CIterator& operator++()
        {
            ++slot;
            SkipFree();
            return *this;
        }
        CIterator operator++(int) { return std::exchange(*this, ++CIterator(*this)); }
        bool operator==(const CIterator& other) const { return slot == other.slot; }

    private:
        const std::uint32_t* slot = nullptr;
        const std::uint32_t* end = nullptr;

        void SkipFree()
        {
            while (slot != end && !HoldsId(*slot)) {
                ++slot;
            }
        }
    };

    int Size() const { return count; }
    bool IsEmpty() const { return count == 0; }
    bool Has(std::uint32_t id) const { return FindPosition(id) != Tsl::NotFound; }

    /// False, and nothing changes, when the id is there already.
    bool Add(std::uint32_t id);
    /// Nothing happens when the id is absent. The other ids stay where they are, so a walk can go on.
    void Delete(std::uint32_t id);
    /// As if never used, so that the next ids are walked as in a new set.
    void FreeAll() noexcept;

    CIterator begin() const { return {slots.begin(), slots.end()}; }
    CIterator end() const { return {slots.end(), slots.end()}; }

private:
    // The slots are chained as the hash table's index chains them.
    static constexpr int FirstSlotCount = Tsl::HashSlotLimit(Tsl::FirstHashSize);

    // A slot is free (0), a link to the overflow group at a position (odd), or an id (even).
    static constexpr std::uint32_t FreeSlot = 0;
    static bool HoldsId(std::uint32_t slot) { return slot != FreeSlot && slot % 2 == 0; }
    static std::uint32_t IdOf(std::uint32_t slot) { return slot / 2 - 1; }
    static std::uint32_t SlotOf(std::uint32_t id) { return (id + 1) * 2; }
    static bool IsLink(std::uint32_t slot) { return slot % 2 != 0; }
    static std::uint32_t LinkTo(int position) { return static_cast<std::uint32_t>(position) * 2 + 1; }

    Tsl::CArray<std::uint32_t, FirstSlotCount> slots;
    int hashSize = 0;
    int count = 0;

    int Resolve(int position) const
    {
        return IsLink(slots[position]) ? static_cast<int>(slots[position] / 2) : position;
    }
    int FirstPosition(std::uint32_t id) const
    {
        return hashSize == 0 ? Tsl::NotFound : Resolve(static_cast<int>(id % static_cast<std::uint32_t>(hashSize)));
    }
    int NextPosition(int position) const
    {
        return Tsl::EndsHashChain(position, hashSize) ? Tsl::NotFound : Resolve(position + 1);
    }
    int FindPosition(std::uint32_t id) const;
    bool TryPlace(std::uint32_t slot);
    void Rehash(int minHashSize);
};

} // namespace Lumora
