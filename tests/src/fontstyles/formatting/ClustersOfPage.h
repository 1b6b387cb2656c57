#pragma once

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/text/FSCharWriting.h"
#include "fontstyles/text/FSText.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/results/FSCluster.h"
#include "tests/support/BriefDocument.h"

#include <memory>
#include <vector>

namespace Lumora {

/// The font-style clusters of a page after the page operation, cut by lines: cluster k holds the lines from the
/// k-th given start to the next one. They are European and carry no style; the storage holds them, with their
/// places. Only one can be alive at a time, as the page model builds one batch at a time.
class CClustersOfPage {
public:
    CClustersOfPage(Tsl::CPtr<Host::CPage> page, const std::vector<int>& firstLines)
        : document(std::vector{Analysed(std::move(page))}), batch(document.Batch().GetDocumentStructure())
    {
        batch.AddPage(document.Page(0));
        storage = std::make_unique<CFSClustersStorage>(batch);
        const std::span<CFSLine* const> lines = batch.Lines();
        for (std::size_t index = 0; index < firstLines.size(); ++index) {
            const std::size_t end = index + 1 < firstLines.size() ? firstLines[index + 1] : lines.size();
            const CFSTextRanges ranges =
                CFSTextRanges::AllText(lines.subspan(firstLines[index], end - firstLines[index]));
            Add(Tsl::MakeOwner<CFSCluster>(*storage, storage->TakeNextId(), Tsl::CFlags<FSClusterStyleFlag>{},
                                           static_cast<int>(FSWriting::European), ranges));
        }
    }

    /// A cluster that stands for a record that the document stored; the record must outlive the storage.
    CFSCluster& AddStored(const CFSSerializedCluster& record)
    {
        return Add(Tsl::MakeOwner<CFSCluster>(*storage, storage->TakeNextId(), record));
    }

    /// In the order in which they were made.
    CFSCluster& Cluster(int index) const { return *clusters[index]; }
    CFSClustersStorage& Storage() const { return *storage; }
    const ILumoraParams& DocumentParams() const { return document.Batch().GetParams(); }

private:
    CBriefDocumentOfPages document;
    CFSTextsBatch batch;
    std::unique_ptr<CFSClustersStorage> storage;
    std::vector<CFSCluster*> clusters;

    CFSCluster& Add(Tsl::CPtrOwner<CFSCluster> cluster)
    {
        CFSCluster& added = storage->AddCluster(std::move(cluster));
        storage->Placement().AddCluster(added);
        clusters.push_back(&added);
        return added;
    }
};

} // namespace Lumora
