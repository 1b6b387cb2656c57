#pragma once

#include <cstdint>

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;
class CFSRelationTable;

/// A test of whether two clusters may become one. A merge pass asks every comparator it holds, the leader of the
/// group always first.
class CFSClustersComparatorAbstract {
public:
    CFSClustersComparatorAbstract() = default;
    CFSClustersComparatorAbstract(const CFSClustersComparatorAbstract&) = delete;
    CFSClustersComparatorAbstract& operator=(const CFSClustersComparatorAbstract&) = delete;
    virtual ~CFSClustersComparatorAbstract() = default;

    virtual bool Compare(const CFSCluster& first, const CFSCluster& second) const = 0;
};

/// The rules that no merge may break: never two clusters of earlier batches, never two writings, never other
/// attributes, and never two PDF fonts where both clusters mostly carry one.
class CFSClustersComparatorMandatory final : public CFSClustersComparatorAbstract {
public:
    bool Compare(const CFSCluster& first, const CFSCluster& second) const override;
};

/// Both clusters mostly carry PDF font data, and of the same font.
class CFSClustersComparatorByPdf final : public CFSClustersComparatorAbstract {
public:
    bool Compare(const CFSCluster& first, const CFSCluster& second) const override;
};

/// The clusters are related in one direction or the other, by at least a quarter, in a table that the comparator
/// borrows from their storage.
class CFSClustersComparatorByRelation final : public CFSClustersComparatorAbstract {
public:
    explicit CFSClustersComparatorByRelation(const CFSRelationTable& relations) : relations(relations) {}

    bool Compare(const CFSCluster& first, const CFSCluster& second) const override;

private:
    const CFSRelationTable& relations;
};

/// The trained pair model of one strictness level takes the two clusters for one formatting. Level 9 is the
/// strictest and 0 the loosest. The features of the pair are kept in the storage, which the comparator borrows.
class CFSClustersComparatorByClassifier final : public CFSClustersComparatorAbstract {
public:
    static constexpr std::uint32_t LevelCount = 10;

    CFSClustersComparatorByClassifier(CFSClustersStorage& storage, std::uint32_t level);

    bool Compare(const CFSCluster& first, const CFSCluster& second) const override;

private:
    CFSClustersStorage& storage;
    std::uint32_t level;
};

} // namespace Lumora
