#pragma once

#include "lumora/LumoraParams.h"
#include "tessil/Ptr.h"

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CFSClustersStorage;
class CFSFontsManager;
class CFSSerializedClustersStorage;
class CFSSerializedPdfFontStylesStorage;
class CFSTextsBatch;

/// What the document keeps of its font styles from one batch and one call to the next: the clusters with their
/// relations, and the PDF font styles that their characters refer to.
struct CFSStoredFontStyles {
    CFSSerializedClustersStorage& clusters;
    CFSSerializedPdfFontStylesStorage& pdfFontStyles;
};

/// The entry of font-style clustering in the document pass: it turns each page that the pass builds into its
/// font-style text, collects the texts in batches of up to 64 pages with text, and when a batch is full, or the
/// last page has come, gives every character of the batch its formatting in the page model. It works only in the
/// modes that find the fonts of the whole document, and then owns the document's fonts manager, which every batch
/// reads. Each batch starts from what the document stored of the batches before it and leaves its own clusters
/// there. It borrows the page model's batch and the stored objects, which must outlive it.
class CFSDocumentLevelClusterizer {
public:
    CFSDocumentLevelClusterizer(CBriefLineAllocator& document, const CFSStoredFontStyles& stored);
    CFSDocumentLevelClusterizer(const CFSDocumentLevelClusterizer&) = delete;
    CFSDocumentLevelClusterizer& operator=(const CFSDocumentLevelClusterizer&) = delete;
    ~CFSDocumentLevelClusterizer();

    /// Called for every page of the document in order, while the page's texts are attached.
    void AddPage(const CBriefPage& page);

private:
    /// The batch is clustered once this many of its pages have text, which bounds the memory of long documents.
    static constexpr int PagesPerBatch = 64;

    CBriefLineAllocator& document;
    CFSStoredFontStyles stored;
    FontDetectionMode mode;
    bool isActive;
    /// Null unless active.
    Tsl::CPtrOwner<CFSFontsManager> fontsManager;
    Tsl::CPtrOwner<CFSTextsBatch> batch;

    void Run();
    /// The clusters of the batch, with those that the document stored of earlier batches, in a new batch storage.
    Tsl::CPtrOwner<CFSClustersStorage> ClusterBatch() const;
    void FindFormattings(CFSClustersStorage& storage) const;
    void StorePdfFontStyles() const;
};

} // namespace Lumora
