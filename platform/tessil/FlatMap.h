#pragma once

#include "tessil/Array.h"
#include "tessil/HashIndex.h"
#include "tessil/KeyTraits.h"

#include <iterator>
#include <utility>

namespace Tsl {

/// A hash map of unique keys that keeps its entries in its slots, where a `CMap` allocates a node for each entry and
/// points to it from a slot. It chains its slots as the map's index does, so that after the same additions and
/// deletions its walk meets the keys in the order in which a `CMap` of the same keys meets them; results that depend
/// on that order stay the same. Only for keys that are walked by hash. An entry moves when a later one is added.
template<class Key, class Value, class Traits = CKeyTraits<Key>>
class CFlatMap {
    static_assert(Traits::Order == WalkOrder::Slots, "a flat map walks by hash only");

public:
    using KeyView = typename Traits::View;

    struct CEntry {
        Key key{};
        Value value{};
    };

private:
    // A slot is free, holds an entry, or links to the overflow group at a position.
    struct CSlot {
        static constexpr std::uint32_t FreeTag = 0;
        static constexpr std::uint32_t EntryTag = 1;

        CEntry entry;
        std::uint32_t tag = FreeTag;

        static CSlot LinkTo(int position)
        {
            CSlot slot;
            slot.tag = static_cast<std::uint32_t>(position) + 2;
            return slot;
        }
        bool HoldsEntry() const { return tag == EntryTag; }
        bool IsLink() const { return tag > EntryTag; }
        int LinkTarget() const { return static_cast<int>(tag - 2); }
    };

public:
    class CIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CEntry;
        using difference_type = std::ptrdiff_t;
        using reference = const CEntry&;
        using pointer = const CEntry*;

        CIterator() = default;
        CIterator(const CSlot* slot, const CSlot* end) : slot(slot), end(end) { SkipEmpty(); }

        const CEntry& operator*() const { return slot->entry; }
        const CEntry* operator->() const { return &slot->entry; }
        CIterator& operator++()
        {
            ++slot;
            SkipEmpty();
            return *this;
        }
        CIterator operator++(int) { return std::exchange(*this, ++CIterator(*this)); }
        bool operator==(const CIterator& other) const { return slot == other.slot; }

    private:
        const CSlot* slot = nullptr;
        const CSlot* end = nullptr;

        void SkipEmpty()
        {
            while (slot != end && !slot->HoldsEntry()) {
                ++slot;
            }
        }
    };

    CFlatMap() = default;
    CFlatMap(const CFlatMap&) = default;
    CFlatMap& operator=(const CFlatMap&) = default;
    /// The map moved from is left empty, as a `CMap` is, rather than with a size and no slots.
    CFlatMap(CFlatMap&& other) noexcept
        : slots(std::move(other.slots)),
          hashSize(std::exchange(other.hashSize, 0)),
          count(std::exchange(other.count, 0))
    {
    }
    CFlatMap& operator=(CFlatMap&& other) noexcept
    {
        CFlatMap taken(std::move(other));
        slots = std::move(taken.slots);
        hashSize = taken.hashSize;
        count = taken.count;
        return *this;
    }
    ~CFlatMap() = default;

    int Size() const { return count; }
    bool IsEmpty() const { return count == 0; }
    bool Has(KeyView key) const { return FindPosition(key) != NotFound; }

    Value* Find(KeyView key)
    {
        const int position = FindPosition(key);
        return position != NotFound ? &slots[position].entry.value : nullptr;
    }
    const Value* Find(KeyView key) const { return const_cast<CFlatMap*>(this)->Find(key); }
    Value GetOr(KeyView key, Value fallback) const
    {
        const Value* value = Find(key);
        return value != nullptr ? *value : fallback;
    }

    /// The key must be absent.
    void Add(const Key& key, const Value& value)
    {
        CSlot slot;
        slot.entry = {key, value};
        slot.tag = CSlot::EntryTag;
        if (hashSize == 0) {
            Rehash(FirstHashSize);
        }
        PlaceOrGrow(
            count, hashSize, [&] { return TryPlace(slot); }, [this](int minHashSize) { Rehash(minHashSize); });
        ++count;
    }
    /// Returns the number of entries deleted, 0 or 1. The other entries stay where they are, so a walk can go on.
    int Delete(KeyView key)
    {
        const int position = FindPosition(key);
        if (position == NotFound) {
            return 0;
        }
        slots[position] = {};
        --count;
        return 1;
    }
    /// Keeps the hash size.
    void DeleteAll() noexcept
    {
        slots.SetSize(hashSize);
        slots.Fill({});
        count = 0;
    }

    CIterator begin() const { return {slots.begin(), slots.end()}; }
    CIterator end() const { return {slots.end(), slots.end()}; }

private:
    CArray<CSlot> slots;
    int hashSize = 0;
    int count = 0;

    static std::uint32_t HashOf(KeyView key) { return Traits::Hash(key); }
    int Resolve(int position) const { return slots[position].IsLink() ? slots[position].LinkTarget() : position; }
    int FirstPosition(std::uint32_t hash) const
    {
        return hashSize == 0 ? NotFound : Resolve(static_cast<int>(hash % static_cast<std::uint32_t>(hashSize)));
    }
    int NextPosition(int position) const
    {
        return EndsHashChain(position, hashSize) ? NotFound : Resolve(position + 1);
    }
    int FindPosition(KeyView key) const
    {
        for (int position = FirstPosition(HashOf(key)); position != NotFound; position = NextPosition(position)) {
            if (slots[position].HoldsEntry() && slots[position].entry.key == key) {
                return position;
            }
        }
        return NotFound;
    }
    bool TryPlace(const CSlot& slot)
    {
        return TryPlaceInChain(
            slots, hashSize, FirstPosition(HashOf(slot.entry.key)), slot,
            [this](int position) { return NextPosition(position); },
            [](const CSlot& held) { return !held.HoldsEntry(); }, CSlot::LinkTo);
    }
    void Rehash(int minHashSize)
    {
        for (int size = UpperPrimeNumber(minHashSize - 1);; size = UpperPrimeNumber(size)) {
            CFlatMap rebuilt;
            rebuilt.hashSize = size;
            rebuilt.slots.SetSize(size);
            bool isPlaced = true;
            for (int position = 0; isPlaced && position < slots.Size(); ++position) {
                isPlaced = !slots[position].HoldsEntry() || rebuilt.TryPlace(slots[position]);
            }
            if (isPlaced) {
                slots = std::move(rebuilt.slots);
                hashSize = size;
                return;
            }
        }
    }
};

} // namespace Tsl
