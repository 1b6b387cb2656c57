#pragma once

#include "fontstyles/relations/FSRelationTable.h"
#include "tessil/Rational.h"

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;
struct CFSPdfFontStyle;
struct CFSFeaturePair;

/// Finds, for every cluster of a page storage that may be a variant of another (bold, italic, small capitals,
/// shifted script), the cluster it is most likely a variant of, and relates the two with weight 1. A subclass tells
/// the candidates and how strongly another cluster qualifies as a candidate's parent. It borrows the storage.
class CFSBasePairRelationsFinder {
public:
    CFSBasePairRelationsFinder(CFSClustersStorage& storage, FSRelationKind kind) : storage(storage), kind(kind) {}
    CFSBasePairRelationsFinder(const CFSBasePairRelationsFinder&) = delete;
    CFSBasePairRelationsFinder& operator=(const CFSBasePairRelationsFinder&) = delete;
    virtual ~CFSBasePairRelationsFinder() = default;

    /// Enables the kind and relates each candidate to the first cluster of the largest positive weight.
    void FindRelations();

protected:
    /// The least weight of letters behind a thickness or a height that the tests rely on.
    static constexpr int MinFeatureWeight = 31;

    CFSClustersStorage& storage;

    virtual bool IsCandidate(const CFSCluster& cluster) const = 0;
    /// 0 when the other cluster does not qualify at all.
    virtual Tsl::rational GetPairWeight(const CFSCluster& candidate, const CFSCluster& other) const = 0;

    /// The weight of the relation from the candidate to the other cluster in a kind that is already known.
    Tsl::rational Weight(FSRelationKind relationKind, const CFSCluster& candidate, const CFSCluster& other) const;
    /// Both have most of their letters in PDF font styles; each then has a dominant style.
    static bool AreBothPdfStyled(const CFSCluster& first, const CFSCluster& second);
    static const CFSPdfFontStyle& DominantStyle(const CFSCluster& cluster);
    /// The two clusters carry the same of the given style flags.
    static bool AgreeInStyle(const CFSCluster& first, const CFSCluster& second, std::uint32_t flags);
    /// The letters of the two are about as high, by the heights of their classes and of their common characters.
    static bool HaveCompatibleHeights(const CFSCluster& first, const CFSCluster& second);
    static bool IsReliable(const CFSFeaturePair& feature);
    /// first / max(second, 1) lies in [low, high].
    static bool IsRatioWithin(int first, int second, Tsl::rational low, Tsl::rational high);

private:
    FSRelationKind kind;
};

} // namespace Lumora
