#pragma once

namespace Lumora {

class CFSCluster;

/// A test of whether a cluster takes part in a merge pass, as the leader of a group or as a candidate.
class CFSClustersFilterAbstract {
public:
    CFSClustersFilterAbstract() = default;
    CFSClustersFilterAbstract(const CFSClustersFilterAbstract&) = delete;
    CFSClustersFilterAbstract& operator=(const CFSClustersFilterAbstract&) = delete;
    virtual ~CFSClustersFilterAbstract() = default;

    virtual bool Accept(const CFSCluster& cluster) const = 0;
};

/// Clusters of at least so many graphical symbols.
class CFSClustersFilterByLength final : public CFSClustersFilterAbstract {
public:
    explicit CFSClustersFilterByLength(int minimumLength) : minimumLength(minimumLength) {}

    bool Accept(const CFSCluster& cluster) const override;

private:
    int minimumLength;
};

/// Clusters that dominate some paragraph, by the paragraph-dominant relations of their storage.
class CFSClustersFilterDominantsOnly final : public CFSClustersFilterAbstract {
public:
    bool Accept(const CFSCluster& cluster) const override;
};

/// Clusters with symbols of some PDF font style.
class CFSClustersFilterByPdf final : public CFSClustersFilterAbstract {
public:
    bool Accept(const CFSCluster& cluster) const override;
};

} // namespace Lumora
