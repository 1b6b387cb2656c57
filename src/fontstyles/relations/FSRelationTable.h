#pragma once

#include "fontstyles/relations/FSPartnerSet.h"
#include "tessil/Array.h"
#include "tessil/FlatMap.h"
#include "tessil/Map.h"
#include "tessil/Rational.h"

#include <cstdint>
#include <span>

namespace Lumora {

class CFSCluster;
class CFSSerializedClustersStorage;

/// What a relation between two font-style clusters says of where their text meets. The values are stored with the
/// document's clusters and must not change.
enum class FSRelationKind : int {
    /// No finder computes it.
    None = 0,
    /// A run of each touches the other in one line, neither at a tab; in both directions.
    InlineContact = 1,
    /// A run of the second ends where a run of the first begins.
    InlineContactOnLeft = 2,
    /// A run of the first ends where a run of the second begins.
    InlineContactOnRight = 3,
    /// The two follow each other in the run order of one text; in both directions.
    InterlineContact = 4,
    CommonLine = 5,
    CommonParagraph = 6,
    CommonBlock = 7,
    CommonTableRow = 8,
    CommonTableColumn = 9,
    CommonTableColumnWithoutHeader = 10,
    CommonTableHeaderRow = 11,
    /// The second is the regular member of a family whose bold member is the first.
    BoldParent = 12,
    ItalicParent = 13,
    SmallCapsParent = 14,
    SubSuperScriptParent = 15,
    Unused16 = 16,
    Unused17 = 17,
    /// The first has text in paragraphs that the second dominates; a self relation marks a paragraph dominant.
    ParagraphDominant = 18,
    /// Enabled beside the paragraph dominants; nothing is ever added to it.
    ParagraphDominantSpare = 19,
    /// The second has the most symbols of the first's page; a self relation included.
    PageDominant = 20,
    Header = 21,
    Footer = 22,
    PageNumberInHeader = 23,
    PageNumberInFooter = 24
};

/// The number of relation kinds, which is also the kind of a table that its storage has not numbered yet.
inline constexpr int FSRelationKindCount = 25;

/// A directed relation: (a, b) and (b, a) are two relations, and (a, a) is allowed. The weight lies in [0, 1].
struct CFSRelation {
    std::uint32_t firstId = 0;
    std::uint32_t secondId = 0;
    Tsl::rational weight = 0;
};

/// The partner of a cluster with the largest weight; `NoPartner` with weight 0 when it has none.
struct CFSRelationPartner {
    static constexpr std::uint32_t NoPartner = UINT32_MAX;

    std::uint32_t id = NoPartner;
    Tsl::rational weight = 0;

    bool Exists() const { return id != NoPartner; }
};

/// The relations of one kind between the clusters of a storage, by cluster ids, with the partners of every first and
/// every second id so that a cluster's relations are walked without scanning the table. Weights are exact so that
/// shares sum to exactly 1 and the cap at 1 holds. A clusters storage owns 25 of them, numbered by kind.
class CFSRelationTable {
public:
    /// Two cluster ids as one key.
    struct CPair {
        std::uint32_t firstId = 0;
        std::uint32_t secondId = 0;

        std::uint32_t HashKey() const { return (firstId << 5) + secondId; }
        friend bool operator==(const CPair&, const CPair&) = default;
    };
    using CPartners = CFSPartnerSet;

    CFSRelationTable() = default;
    CFSRelationTable(const CFSRelationTable&) = delete;
    CFSRelationTable& operator=(const CFSRelationTable&) = delete;

    /// The kind, or `FSRelationKindCount` before the storage numbers the table.
    int Kind() const { return kind; }
    /// Numbers a table once, right after its storage is built.
    void Number(FSRelationKind tableKind);
    /// The kind has been computed for this storage.
    bool IsEnabled() const { return enabled; }
    int Size() const { return weights.Size(); }
    bool IsEmpty() const { return weights.IsEmpty(); }
    const Tsl::CFlatMap<CPair, Tsl::rational>& Weights() const { return weights; }
    /// The second ids of a first id; null when it has none.
    const CPartners* FindForward(std::uint32_t firstId) const { return forward.Find(firstId); }
    /// The first ids of a second id; null when it has none.
    const CPartners* FindBackward(std::uint32_t secondId) const { return backward.Find(secondId); }

    /// Marks the kind computed; once, before anything is added.
    void Enable();
    /// A new pair takes the weight; an existing one the sum, capped at 1.
    void Add(const CFSRelation& relation);
    /// Replaces the weight of the pair.
    void Set(std::uint32_t firstId, std::uint32_t secondId, Tsl::rational weight);
    /// 0 when the pair is absent.
    Tsl::rational GetWeight(std::uint32_t firstId, std::uint32_t secondId) const;
    /// The pair weighs at least a quarter.
    bool Has(std::uint32_t firstId, std::uint32_t secondId) const;
    /// Of equal weights, the partner met first wins.
    CFSRelationPartner GetStrongestPartner(std::uint32_t firstId) const;
    /// The sum over the partners common to both of the smaller of their two weights.
    Tsl::rational GetCommonWeight(std::uint32_t firstId, std::uint32_t secondId) const;
    /// Appends a relation for each partner of the id.
    void CollectPartners(std::uint32_t firstId, Tsl::CArray<CFSRelation>& relations) const;
    /// Deletes the pair if present; the partner sets keep it where told to, for a caller that walks them.
    void Remove(std::uint32_t firstId, std::uint32_t secondId, bool keepForward, bool keepBackward);

    /// Moves the relations of clusters that have been merged into a new cluster: those towards them keep their
    /// weights, those from them are weighted by each one's share of the new cluster's symbols.
    void TransferOnMerge(std::span<const CFSCluster* const> merged, const CFSCluster* newCluster);
    /// Takes every relation of a table of the same kind with its ids translated, and enables the kind.
    void CopyTranslated(const CFSRelationTable& source, const Tsl::CMap<std::uint32_t, std::uint32_t>& ids);
    /// Every relation is in both partner sets, every partner has its relation, and every weight lies in [0, 1].
    void CheckConsistency() const;
    /// Appends every relation under the stored ids of its clusters.
    void WriteSerialized(const Tsl::CMap<std::uint32_t, std::uint32_t>& storedIds,
                         CFSSerializedClustersStorage& stored) const;
    /// Empty and disabled again.
    void Clear();

private:
    int kind = FSRelationKindCount;
    Tsl::CFlatMap<CPair, Tsl::rational> weights;
    Tsl::CMap<std::uint32_t, CPartners> forward;
    Tsl::CMap<std::uint32_t, CPartners> backward;
    bool enabled = false;

    /// A pair that the table does not hold yet.
    void Insert(std::uint32_t firstId, std::uint32_t secondId, Tsl::rational weight);
    static void AddPartner(Tsl::CMap<std::uint32_t, CPartners>& sets, std::uint32_t key, std::uint32_t partner);
    /// Deletes the pair if present, and its partner from the set of the first id or from that of the second. A set
    /// that this empties stays under its key, as new: a merge gives every partner of the merged clusters the new
    /// cluster at once, so the key would only leave the map of sets to come back.
    void RemoveOnMerge(std::uint32_t firstId, std::uint32_t secondId, bool fromForward);
    static void RemovePartner(Tsl::CMap<std::uint32_t, CPartners>& sets, std::uint32_t key, std::uint32_t partner);
};

} // namespace Lumora
