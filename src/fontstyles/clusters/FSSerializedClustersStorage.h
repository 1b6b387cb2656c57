#pragma once

#include "pagemodel/results/FSFormattings.h"
#include "pagemodel/results/FSSymbolStatistics.h"
#include "tessil/Array.h"
#include "tessil/Map.h"
#include "tessil/Object.h"
#include "tessil/PointerArray.h"
#include "tessil/Rational.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Lumora {

/// A font-style cluster as the document keeps it between batches and calls: its statistics and its formatting,
/// with its letters counted by the host's page identifiers, so that the record outlives the numbering of batches.
struct CFSSerializedCluster {
    static constexpr int HeightClassCount = 5;
    /// Writing codes run from 0, undefined, to 7, hieroglyphs.
    static constexpr int MaxWriting = 7;

    std::uint32_t id = UINT32_MAX;
    std::uint32_t styleFlags = 0;
    int writing = 0;
    /// Index of a style in the document's PDF font styles -> letters that carry it.
    Tsl::CMap<std::uint32_t, std::uint32_t> pdfStyleCounts;
    Tsl::CMap<char16_t, std::uint32_t> charCounts;
    CFSSymbolStatistics symbolStatistics;
    std::array<std::uint32_t, HeightClassCount> heightClassCounts{};
    /// Page identifier -> letters of the cluster on that page; never empty, and the letters are never 0 in all.
    Tsl::CMap<std::uint32_t, std::uint32_t> pageSymbolCounts;
    int resolution = 0;
    int meanBlackArea = 0;
    int meanBinarizationThreshold = 0;
    std::uint32_t lineCount = 0;
    std::uint32_t textCount = 0;
    /// Without the variants of parts of the text.
    CFSFormatting formatting = MakeStoredFormatting();

    /// Plain, with three families of unknown class and the default size.
    static CFSFormatting MakeStoredFormatting();

    /// Cuts the record down to the letters on the given pages and rescales its counts by the share that remains,
    /// which it returns; no count falls below 1. A share of 0 or 1 changes nothing.
    Tsl::rational KeepPages(const Tsl::CHashTable<int>& pages);

    void Serialize(Tsl::CArchive& archive);
};

/// A relation of some kind between two stored clusters, named by their ids.
struct CFSSerializedRelation {
    /// Kinds run from 0 to 24.
    static constexpr int KindCount = 25;

    std::uint32_t clusterA = UINT32_MAX;
    std::uint32_t clusterB = UINT32_MAX;
    int kind = 0;
    Tsl::rational weight = 0;

    void Serialize(Tsl::CArchive& archive);
};

/// The font-style clusters of every page of a document seen so far, with their relations, kept among the document's
/// named objects from one batch to the next and from one call to the next. Every relation names clusters of the
/// storage, and no two clusters share an id.
class CFSSerializedClustersStorage final : public Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.FSSerializedClustersStorage.v25";
    /// The storage's name among the named objects of a document.
    static constexpr std::u16string_view DocumentObjectName = u"Lumora.FSClusters.v3";
    /// The first id of the clusters that a batch writes; the others follow in order.
    static constexpr std::uint32_t FirstStoredId = 1000000000;

    const Tsl::CPointerArray<CFSSerializedCluster>& Clusters() const { return clusters; }
    Tsl::CPointerArray<CFSSerializedCluster>& Clusters() { return clusters; }
    const Tsl::CArray<CFSSerializedRelation>& Relations() const { return relations; }
    Tsl::CArray<CFSSerializedRelation>& Relations() { return relations; }

    void DeleteAll();
    /// Keeps the share of every cluster that lies on the given pages: a cluster with no letters left goes, with
    /// every relation that names it. Without pages everything goes.
    void KeepPages(const Tsl::CHashTable<int>& pages);

    /// A cluster array that an older writer left with holes loads without them.
    void Serialize(Tsl::CArchive& archive) override;

private:
    Tsl::CPointerArray<CFSSerializedCluster> clusters;
    Tsl::CArray<CFSSerializedRelation> relations;

    void SerializeClusters(Tsl::CArchive& archive);
    /// Raises "ERR_BAD_ARCHIVE" for two clusters of one id or a relation that names no cluster.
    void CheckLoaded(const Tsl::CArchive& archive) const;
};

} // namespace Lumora
