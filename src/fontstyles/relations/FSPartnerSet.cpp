/*
 * Keeps a set of cluster ids in a hash table whose colliding ids are linked into chains. Add
 * reuses a free slot of the id's chain or places the id anew, growing the table through Rehash
 * when there is no room. Delete only frees the slot, so chains may contain gaps and lookups walk
 * on past them.
 */
#include "fontstyles/relations/FSPartnerSet.h"

namespace Lumora {

bool CFSPartnerSet::Add(std::uint32_t id)
{
    TSL_ASSERT(id < MaxId);
    const std::uint32_t slot = SlotOf(id);
    // One walk of the chain looks for the id and for its first free slot, where a new id goes.
    int freePosition = Tsl::NotFound;
    for (int position = FirstPosition(id); position != Tsl::NotFound; position = NextPosition(position)) {
        // The walk goes on after a free slot is found, since the id may sit further along the
        // chain; stopping early could store it twice.
        if (slots[position] == slot) {
            return false;
        }
        if (freePosition == Tsl::NotFound && !HoldsId(slots[position])) {
            freePosition = position;
        }
    }
    if (freePosition != Tsl::NotFound) {
        slots[freePosition] = slot;
        ++count;
        return true;
    }
    if (hashSize == 0) {
        Rehash(Tsl::FirstHashSize);
    }
    Tsl::PlaceOrGrow(
        count, hashSize, [&] { return TryPlace(slot); }, [this](int minHashSize) { Rehash(minHashSize); });
    // Counted only after placing, so a Rehash on the way sees the number of ids already in the
    // table.
    ++count;
    return true;
}

void CFSPartnerSet::Delete(std::uint32_t id)
{
    const int position = FindPosition(id);
    if (position != Tsl::NotFound) {
        slots[position] = FreeSlot;
        --count;
    }
}

void CFSPartnerSet::FreeAll() noexcept
{
    *this = CFSPartnerSet();
}

int CFSPartnerSet::FindPosition(std::uint32_t id) const
{
    const std::uint32_t slot = SlotOf(id);
    for (int position = FirstPosition(id); position != Tsl::NotFound; position = NextPosition(position)) {
        if (slots[position] == slot) {
            return position;
        }
    }
    return Tsl::NotFound;
}

bool CFSPartnerSet::TryPlace(std::uint32_t slot)
{
    return Tsl::TryPlaceInChain(
        slots, hashSize, FirstPosition(IdOf(slot)), slot, [this](int position) { return NextPosition(position); },
        [](std::uint32_t held) { return !HoldsId(held); }, LinkTo);
}

void CFSPartnerSet::Rehash(int minHashSize)
{
    if (count == 0) {
        // Nothing to place: the first size holds, with no overflow groups.
        slots.DeleteAll();
        hashSize = Tsl::UpperPrimeNumber(minHashSize - 1);
        slots.SetSize(hashSize);
        return;
    }
    // Chains depend on the table size, so each held id is placed again in a separate set. If one
    // does not fit, that attempt is dropped and a larger size tried; the current slots stay intact
    // until a whole rebuild succeeds.
    for (int size = Tsl::UpperPrimeNumber(minHashSize - 1);; size = Tsl::UpperPrimeNumber(size)) {
        CFSPartnerSet rebuilt;
        rebuilt.hashSize = size;
        rebuilt.slots.SetSize(size);
        bool isPlaced = true;
        for (int position = 0; isPlaced && position < slots.Size(); ++position) {
            isPlaced = !HoldsId(slots[position]) || rebuilt.TryPlace(slots[position]);
        }
        if (isPlaced) {
            slots = std::move(rebuilt.slots);
            hashSize = size;
            return;
        }
    }
}

} // namespace Lumora
