#pragma once

#include "tessil/Array.h"
#include "tessil/Map.h"

#include <cstdint>

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;
class CFSFoundRelations;
class CFSParagraph;

/// Relates every cluster of a storage to the clusters that dominate the paragraphs it has text in, each by the
/// share of its symbols there; a dominant is thus related to itself. It borrows the storage.
class CFSParagraphDominantRelationsFinder {
public:
    explicit CFSParagraphDominantRelationsFinder(CFSClustersStorage& storage) : storage(storage) {}

    void Find();

private:
    static constexpr std::uint32_t NoDominant = UINT32_MAX;

    /// The clusters met in a paragraph, with the symbols of each there, in the order met.
    struct CParagraphEntry {
        Tsl::CArray<std::uint32_t> clusterIds;
        Tsl::CArray<int> lengths;
        std::uint32_t dominantId = NoDominant;
    };

    CFSClustersStorage& storage;
    Tsl::CMap<const CFSParagraph*, CParagraphEntry> paragraphs;

    void CollectParagraphs();
    void ChooseDominants();
    void Relate(CFSFoundRelations& found) const;
};

} // namespace Lumora
