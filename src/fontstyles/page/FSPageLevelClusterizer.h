#pragma once

namespace Lumora {

class CFSClustersStorage;
class CFSSerializedClustersStorage;
class CFSText;
class CFSTextsBatch;

/// The schedule by which the font-style clusters of a batch are born, related and merged. It works bottom-up: the
/// characters of every line become its first clusters, which are merged within the line, then within the paragraph,
/// the text, the block and the page, each scope with its own fresh relations; the page's clusters then learn the
/// page's structure and their families and merge once more. Last, the clusters of every page meet those that the
/// document stored of earlier batches in one batch storage and merge there with ever looser models. Every storage
/// that it makes has the batch as its owner and lives only for its scope.
class CFSPageLevelClusterizer {
public:
    /// The whole batch, into an empty batch storage, which is opened from the document's stored clusters first.
    static void ClusterBatch(CFSTextsBatch& batch, CFSClustersStorage& batchStorage,
                             CFSSerializedClustersStorage& storedClusters);
    /// One page, into an empty storage of the page's batch.
    static void ClusterPage(const CFSText& page, CFSClustersStorage& pageStorage);
    /// The bottom-up part of a page: from its lines up to its merges across blocks.
    static void CreateInitialClusters(const CFSText& page, CFSClustersStorage& pageStorage);
};

} // namespace Lumora
