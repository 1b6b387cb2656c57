#pragma once

#include "fontstyles/merge/FSPairFeatureInfo.h"
#include "tessil/Array.h"
#include "tessil/Map.h"

#include <cstdint>
#include <memory>

namespace Lumora {

/// The pair features of the clusters of one storage, by the ids of the pair, so that a pair is measured once however
/// often it is compared. Ids are never reused, so an entry never describes another pair. Entries are carved from
/// blocks that double in size up to a limit. It keeps entries up to a budget of bytes; past it, a pair is measured
/// again whenever it is compared, which gives the same features. The storage owns it; only the thread that clusters
/// the storage uses it.
class CFSPairFeaturesCache {
public:
    /// The bytes that the kept entries may take in one storage, some 127,000 pairs. The batch of 40 pages of a manual
    /// keeps under 6,000; a batch of 64 scanned pages may reach the budget, and then measures the pairs beyond it
    /// again, at little cost in time. A scope of thousands of clusters that refuse to merge would otherwise keep
    /// nearly all its pairs, half of n squared, which for 20,000 clusters is 100 GB.
    static constexpr std::size_t DefaultBudgetBytes = std::size_t{64} << 20;
    /// What a kept entry is counted as: its features, and its pair of ids in the table and under each of the two.
    static constexpr std::size_t EntryBytes =
        sizeof(CFSPairFeatures) + sizeof(CFSPairFeatures*) + 3 * 2 * sizeof(std::uint32_t);

    explicit CFSPairFeaturesCache(std::size_t budgetBytes = DefaultBudgetBytes);
    CFSPairFeaturesCache(const CFSPairFeaturesCache&) = delete;
    CFSPairFeaturesCache& operator=(const CFSPairFeaturesCache&) = delete;
    ~CFSPairFeaturesCache();

    int Size() const { return entries.Size(); }
    /// Null when the pair has not been measured.
    const CFSPairFeatures* Find(std::uint32_t firstId, std::uint32_t secondId) const;
    /// Replaces an entry of the same pair. False when a new pair would exceed the budget and is not kept.
    bool Put(std::uint32_t firstId, std::uint32_t secondId, const CFSPairFeatures& features);
    /// Drops every entry of a pair that holds the id.
    void RemoveCluster(std::uint32_t id);
    /// Takes every entry of another cache whose two ids the map translates, under the translated ids.
    void CopyTranslated(const CFSPairFeaturesCache& source, const Tsl::CMap<std::uint32_t, std::uint32_t>& ids);

private:
    /// The first block holds this many entries, and each further block twice as many as the one before ...
    static constexpr int FirstBlockEntries = 16;
    /// ... until a block would take more bytes than this.
    static constexpr std::size_t MaxBlockBytes = 1 << 20;

    struct CPair {
        std::uint32_t firstId = 0;
        std::uint32_t secondId = 0;

        std::uint32_t HashKey() const { return (firstId << 5) + secondId; }
        friend bool operator==(const CPair&, const CPair&) = default;
    };

    std::size_t maxEntries;
    Tsl::CMap<CPair, CFSPairFeatures*> entries;
    /// The pairs of each id that has entries, for dropping them with its cluster.
    Tsl::CMap<std::uint32_t, Tsl::CArray<CPair>> pairsById;
    Tsl::CArray<std::unique_ptr<CFSPairFeatures[]>> blocks;
    int blockSize = 0;
    int usedInLastBlock = 0;
    Tsl::CArray<CFSPairFeatures*> freeEntries;

    CFSPairFeatures* TakeEntry();
    void NotePair(std::uint32_t id, const CPair& pair);
    void ForgetPair(std::uint32_t id, const CPair& pair);
};

} // namespace Lumora
