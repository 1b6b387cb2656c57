#pragma once

#include "host/objects/archive/StowedPart.h"
#include "host/objects/document/PageStore.h"
#include "hostapi/document/Document.h"
#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/Outline.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"

#include <memory>
#include <unordered_map>

namespace Tsl {
class IPropertySet;
}
namespace TextLayout {
class IPageInfo;
class IPageStructure;
} // namespace TextLayout

namespace Host {

class CDocument;
class CDocumentStructure;
class CPage;

/// A page of an in-memory document. It owns what answers while the page is unloaded, and the document's page store
/// holds the content meanwhile.
class CDocumentPage final : public TextLayout::IDocumentPage {
public:
    using PageId = DocumentProcessing::PageId;

    CDocumentPage(CDocument& owner, PageId pageId, Tsl::CPtr<CPage> content);
    ~CDocumentPage() override;

    PageId GetId() const override { return id; }
    int GetIndex() const override;
    bool TakesPart() const override { return takesPart; }
    bool IsLoaded() const override { return page != nullptr; }
    DocumentProcessing::IPage* GetPage() const override;
    void BeginWriteOut() override;
    void EndWriteOut() override;

    TextLayout::IPageStructure& GetStructure() const override { return *structure; }
    TextLayout::IPageInfo& GetStoredPageInfo() const override { return *storedPageInfo; }
    Tsl::IPropertySet& GetNamedObjects() const override { return *namedObjects; }
    TextLayout::IPdfOutline* GetPdfOutline() const override { return pdfOutline.Get(); }
    int GetSourcePageIndex() const override { return sourcePageIndex; }

    void SetTakesPart(bool value) { takesPart = value; }
    void SetPdfSource(Tsl::CPtr<TextLayout::IPdfOutline> outline, int pageIndex);
    bool IsBeingWritten() const { return isBeingWritten; }
    /// Whether the document operation has written the page since the last call, which it forgets.
    bool TakeWrittenMark();

    /// The loaded content, to read; an internal error while the page is unloaded. Changes go through EditContent, or
    /// the next unload may drop them.
    const CPage& GetContent() const;
    /// The loaded content, for the host to change; the page counts as changed afterwards.
    CPage& EditContent();

    void Load();
    void Unload();
    /// The page store forgets the page; loaded content stays with the page.
    void LeaveDocument();

private:
    friend struct CArchiveAccess;
    friend class CDocument;

    CDocument& owner;
    PageId id;
    bool takesPart = true;
    bool isBeingWritten = false;
    bool wasWritten = false;
    /// Whether the loaded content may differ from what the page store holds of it: it has been opened for write-out,
    /// edited or reported changed since it was loaded, or the store never had it.
    bool hasEdits = true;
    /// Null while the page is unloaded.
    Tsl::CPtr<CPage> page;
    Tsl::CPtr<TextLayout::IPageStructure> structure;
    Tsl::CPtr<TextLayout::IPageInfo> storedPageInfo;
    Tsl::CPtr<Tsl::IPropertySet> namedObjects;
    Tsl::CPtr<TextLayout::IPdfOutline> pdfOutline;
    int sourcePageIndex = NoSourcePage;
    void Adopt(CPage& content);
    void NoteEdit() { hasEdits = true; }
};

/// A document in memory: pages in order, each with an identity that no other page of the document ever has, the
/// named objects that outlive every call, and the structure that the document operation works on.
///
///     const auto document = Tsl::MakeObject<CDocument>();
///     document->AddPage(Tsl::MakeObject<CPage>(Tsl::CSize{2480, 3508}, 300));
///     lumorizer->ProcessDocument(document.Get(), ...);
///
/// Pages are added loaded; the document structure unloads them as the document operation goes. A page that is added,
/// edited through EditContent or reported changed by the library counts as changed until the document operation has
/// written it and completed its output.
class CDocument final : public DocumentProcessing::IDocument {
public:
    using PageId = DocumentProcessing::PageId;

    explicit CDocument(Tsl::CPtr<IPageStore> pageStore = Tsl::MakeObject<CPageStoreInMemory>());
    ~CDocument() override;

    Tsl::IPropertySet& GetNamedObjects() const override { return *namedObjects; }
    Tsl::CArray<PageId> GetPageIds() const override;
    Tsl::CArray<PageId> GetChangedPageIds() const override;

    int GetPageCount() const { return pages.Size(); }
    /// An internal error for a bad index.
    CDocumentPage& GetPage(int index) const;
    /// Null when no page has the identity.
    CDocumentPage* FindPage(PageId id) const;
    int IndexOf(const CDocumentPage& page) const;

    /// At the end when the index is omitted. The page's blocks keep their identities.
    CDocumentPage& AddPage(Tsl::CPtr<CPage> content, int index = -1);
    /// A new page whose blocks take their identities from the page's.
    CDocumentPage& AddNewPage(Tsl::CSize size, int dotsPerInch, int index = -1);
    /// The page is dropped with all it kept.
    void RemovePage(int index);
    void MovePage(int from, int to);

    void MarkChanged(PageId id);
    /// A page read back from a saved document takes the identity that it had there.
    void RenumberPage(CDocumentPage& page, PageId id);
    /// Before a document operation: it expects to load every page that it reads.
    void UnloadAllPages();
    /// The document operation has completed the output of the pages that it wrote since the last time: they no
    /// longer count as changed.
    void ForgetChangesOfWrittenPages();

    CDocumentStructure& GetStructure() const { return *structure; }
    IPageStore& GetPageStore() const { return *pageStore; }
    /// Where the structures of unloaded pages put away the parts that no one reads while the page is out.
    const std::shared_ptr<CStowage>& GetStowage() const { return stowage; }

private:
    friend struct CArchiveAccess;

    Tsl::CPtr<Tsl::IPropertySet> namedObjects;
    Tsl::CObjectArray<CDocumentPage> pages;
    /// The same pages by identity, for the lookups that every batch makes; never walked.
    std::unordered_map<PageId, CDocumentPage*> pagesById;
    Tsl::CArray<PageId> changedPages;
    PageId nextPageId = 1;
    Tsl::CPtr<IPageStore> pageStore;
    Tsl::CPtr<CDocumentStructure> structure;
    std::shared_ptr<CStowage> stowage;
};

} // namespace Host
