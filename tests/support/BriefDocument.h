#pragma once

#include "entry/document/PagePrivateStorage.h"
#include "fonts/pdf/FSSerializedPdfFontStylesStorage.h"
#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/document/FSDocumentLevelClusterizer.h"
#include "host/objects/Page.h"
#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/DocumentStructure.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "tessil/Ptr.h"

#include <memory>
#include <vector>

namespace Lumora {

/// A page of a document that holds a page after the page operation and can be taken away and given back, so that
/// the page model can be built, detached and attached again.
class CHeldPage final : public TextLayout::IDocumentPage {
public:
    CHeldPage(int index, Tsl::CPtr<Host::CPage> page);

    DocumentProcessing::PageId GetId() const override { return index; }
    int GetIndex() const override { return index; }
    bool TakesPart() const override { return true; }
    bool IsLoaded() const override { return isLoaded; }
    DocumentProcessing::IPage* GetPage() const override { return isLoaded ? page.Get() : nullptr; }
    void BeginWriteOut() override {}
    void EndWriteOut() override {}
    TextLayout::IPageStructure& GetStructure() const override { return page->GetStructure(); }
    TextLayout::IPageInfo& GetStoredPageInfo() const override { return *storedInfo; }
    Tsl::IPropertySet& GetNamedObjects() const override { return page->GetNamedObjects(); }
    TextLayout::IPdfOutline* GetPdfOutline() const override { return nullptr; }
    int GetSourcePageIndex() const override { return NoSourcePage; }

    Host::CPage& Content() const { return *page; }
    void SetLoaded(bool loaded) { isLoaded = loaded; }

private:
    int index;
    Tsl::CPtr<Host::CPage> page;
    Tsl::CPtr<TextLayout::IPageInfo> storedInfo;
    bool isLoaded = true;
};

/// The pages of a document, each after the page operation, with the batch of the page model built over them.
class CBriefDocumentOfPages {
public:
    /// The pages listed in `unloaded` are not loaded when their brief pages are built; `flags` are set in the
    /// parameters besides the default ones.
    explicit CBriefDocumentOfPages(const std::vector<Tsl::CPtr<Host::CPage>>& pages,
                                   const std::vector<int>& unloaded = {}, ProcessingFlags flags = {});
    ~CBriefDocumentOfPages();

    CHeldPage& HostPage(int index) const { return *pages[index]; }
    /// The sections that the document structure hands out; it has none at first.
    void SetSections(std::vector<Tsl::CPtr<TextLayout::IDocumentSection>> sections);
    CBriefLineAllocator& Batch() const { return *batch; }
    CBriefPage& Page(int index) const { return batch->GetPage(index); }
    /// What the document keeps of its font styles, empty at first.
    CFSStoredFontStyles StoredFontStyles() const { return {*storedClusters, *storedPdfFontStyles}; }

private:
    class CStructure;

    std::vector<Tsl::CPtr<CHeldPage>> pages;
    std::vector<std::unique_ptr<CPagePrivateStorage>> storages;
    Tsl::CPtr<CStructure> structure;
    Tsl::CPtr<ILumoraParams> params;
    std::unique_ptr<CBriefLineAllocator> batch;
    Tsl::CPtr<CFSSerializedClustersStorage> storedClusters = Tsl::MakeObject<CFSSerializedClustersStorage>();
    Tsl::CPtr<CFSSerializedPdfFontStylesStorage> storedPdfFontStyles =
        Tsl::MakeObject<CFSSerializedPdfFontStylesStorage>();
};

/// Runs the page operation on every block of the page.
Tsl::CPtr<Host::CPage> Analysed(Tsl::CPtr<Host::CPage> page);

} // namespace Lumora
