/*
 * Keeps the measured features of ordered pairs of ids, so (1, 2) and (2, 1) are separate entries.
 * One map leads from a pair to its entry, a second from each id to its pairs; Put fills both and
 * RemoveCluster empties both, so they must change together. Entries stay at their address within
 * their block, and released ones are reused before new ones are carved.
 */
#include "fontstyles/merge/FSPairFeaturesCache.h"

#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

CFSPairFeaturesCache::CFSPairFeaturesCache(std::size_t budgetBytes) : maxEntries(budgetBytes / EntryBytes) {}

CFSPairFeaturesCache::~CFSPairFeaturesCache() = default;

const CFSPairFeatures* CFSPairFeaturesCache::Find(std::uint32_t firstId, std::uint32_t secondId) const
{
    CFSPairFeatures* const* entry = entries.Find({firstId, secondId});
    return entry != nullptr ? *entry : nullptr;
}

bool CFSPairFeaturesCache::Put(std::uint32_t firstId, std::uint32_t secondId, const CFSPairFeatures& features)
{
    const CPair pair{firstId, secondId};
    if (CFSPairFeatures** entry = entries.Find(pair)) {
        **entry = features;
        return true;
    }
    // The budget limits new pairs only: a pair already held was replaced above, even in a full
    // cache.
    if (static_cast<std::size_t>(entries.Size()) >= maxEntries) {
        return false;
    }
    CFSPairFeatures* entry = TakeEntry();
    *entry = features;
    entries.Add(pair, entry);
    NotePair(firstId, pair);
    // A pair of an id with itself is listed once; a second listing would make RemoveCluster look
    // for an entry it had already deleted.
    if (secondId != firstId) {
        NotePair(secondId, pair);
    }
    return true;
}

void CFSPairFeaturesCache::RemoveCluster(std::uint32_t id)
{
    Tsl::CArray<CPair>* pairs = pairsById.Find(id);
    if (pairs == nullptr) {
        return;
    }
    // The list is moved out because deleting the id destroys it, and ForgetPair changes the same
    // map during the loop.
    const Tsl::CArray<CPair> taken = std::move(*pairs);
    pairsById.Delete(id);
    for (const CPair& pair : taken) {
        CFSPairFeatures* const* entry = entries.Find(pair);
        TSL_ASSERT(entry != nullptr);
        freeEntries.Add(*entry);
        entries.Delete(pair);
        const std::uint32_t partner = pair.firstId == id ? pair.secondId : pair.firstId;
        if (partner != id) {
            ForgetPair(partner, pair);
        }
    }
}

void CFSPairFeaturesCache::CopyTranslated(const CFSPairFeaturesCache& source,
                                          const Tsl::CMap<std::uint32_t, std::uint32_t>& ids)
{
    for (const auto& [pair, features] : source.entries) {
        const std::uint32_t* firstId = ids.Find(pair.firstId);
        const std::uint32_t* secondId = ids.Find(pair.secondId);
        if (firstId != nullptr && secondId != nullptr) {
            // The result is ignored: once the budget is reached, further new pairs are simply not
            // copied.
            Put(*firstId, *secondId, *features);
        }
    }
}

CFSPairFeatures* CFSPairFeaturesCache::TakeEntry()
{
    if (!freeEntries.IsEmpty()) {
        // A reused entry still holds the features of its former pair, which Put overwrites at
        // once.
        CFSPairFeatures* entry = freeEntries.Last();
        freeEntries.DeleteLast();
        return entry;
    }
    if (blocks.IsEmpty() || usedInLastBlock == blockSize) {
        constexpr int MaxBlockEntries = static_cast<int>(MaxBlockBytes / sizeof(CFSPairFeatures));
        // Blocks hold 16, 32, 64 and so on up to 2048 entries, then 2114 each, since 1 MiB holds
        // 2114 entries of 124 four-byte floats.
        blockSize = blocks.IsEmpty() ? FirstBlockEntries : std::min(2 * blockSize, MaxBlockEntries);
        blocks.Add(std::make_unique<CFSPairFeatures[]>(static_cast<std::size_t>(blockSize)));
        usedInLastBlock = 0;
    }
    return &blocks.Last()[usedInLastBlock++];
}

void CFSPairFeaturesCache::NotePair(std::uint32_t id, const CPair& pair)
{
    pairsById.GetOrAdd(id).Add(pair);
}

void CFSPairFeaturesCache::ForgetPair(std::uint32_t id, const CPair& pair)
{
    Tsl::CArray<CPair>& pairs = pairsById.Get(id);
    const int index = pairs.Find(pair);
    TSL_ASSERT(index != Tsl::NotFound);
    pairs.DeleteAt(index);
    if (pairs.IsEmpty()) {
        pairsById.Delete(id);
    }
}

} // namespace Lumora
