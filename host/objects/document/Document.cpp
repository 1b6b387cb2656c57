/*
 * Keeps the pages of an in-memory document and moves their content between memory and the page
 * store. A page holds its content only while it is loaded, whereas its structure, named objects
 * and stored page info stay with it throughout. Load and Unload swap the content, and hasEdits
 * decides whether the store is told to keep it anew or as unchanged. MarkChanged lists a page in
 * changedPages; after BeginWriteOut and EndWriteOut, ForgetChangesOfWrittenPages takes it off the
 * list.
 */
#include "host/objects/document/Document.h"

#include "host/objects/Page.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/objects/structure/PageInfo.h"
#include "host/objects/structure/PageStructure.h"
#include "hostapi/textlayout/PageStructure.h"
#include "tessil/Errors.h"
#include "tessil/PropertySetImpl.h"

#include <utility>

namespace Host {

using namespace TextLayout;
using DocumentProcessing::PageId;

CDocumentPage::CDocumentPage(CDocument& document, PageId pageId, Tsl::CPtr<CPage> content)
    : owner(document), id(pageId), page(std::move(content)), storedPageInfo(Tsl::MakeObject<CPageInfo>())
{
    TSL_ASSERT(page != nullptr);
    // Held here as well as by the content, so that both can still be reached after Unload gives
    // the content away.
    structure = &page->GetStructure();
    namedObjects = &page->GetNamedObjects();
    Adopt(*page);
}

CDocumentPage::~CDocumentPage() = default;

int CDocumentPage::GetIndex() const
{
    return owner.IndexOf(*this);
}

DocumentProcessing::IPage* CDocumentPage::GetPage() const
{
    return page.Get();
}

void CDocumentPage::BeginWriteOut()
{
    TSL_ASSERT(IsLoaded() && !isBeingWritten);
    isBeingWritten = true;
    // The content can be changed while it is open for writing, so the next Unload passes it to
    // Keep, not to KeepUnchanged.
    hasEdits = true;
}

void CDocumentPage::EndWriteOut()
{
    TSL_ASSERT(isBeingWritten);
    isBeingWritten = false;
    wasWritten = true;
}

bool CDocumentPage::TakeWrittenMark()
{
    // Reads the mark and clears it in one step, so a second call returns false until the page is
    // written again.
    return std::exchange(wasWritten, false);
}

void CDocumentPage::SetPdfSource(Tsl::CPtr<IPdfOutline> outline, int pageIndex)
{
    TSL_ASSERT((outline == nullptr) == (pageIndex == NoSourcePage) && pageIndex >= NoSourcePage);
    pdfOutline = std::move(outline);
    sourcePageIndex = pageIndex;
}

const CPage& CDocumentPage::GetContent() const
{
    TSL_ASSERT(page != nullptr);
    return *page;
}

CPage& CDocumentPage::EditContent()
{
    TSL_ASSERT(page != nullptr);
    // MarkChanged also sets hasEdits, without which Unload would report the content as unchanged.
    owner.MarkChanged(id);
    return *page;
}

void CDocumentPage::Load()
{
    if (page != nullptr) {
        return;
    }
    Tsl::CPtr<CPage> restored = owner.GetPageStore().Restore(id);
    TSL_ASSERT(restored != nullptr);
    // The restored content takes over the structure and named objects that stayed with the page,
    // so references to them remain good; Adopt asserts that they are the same objects.
    restored->TakeResidentParts(structure, namedObjects);
    page = std::move(restored);
    Adopt(*page);
    hasEdits = false;
}

void CDocumentPage::Unload()
{
    TSL_ASSERT(page != nullptr && !isBeingWritten);
    // What the document operation reads of an unloaded page must be as fresh as the page.
    const int pageNumber = storedPageInfo->GetPageNumber();
    // ReadPage takes the info from the content, so the page number that the stored info had is put
    // back afterwards.
    storedPageInfo->ReadPage(*page);
    storedPageInfo->SetPageNumber(pageNumber);
    // Archiving a page costs as much as analysing parts of it, and most loads only read.
    if (hasEdits) {
        owner.GetPageStore().Keep(id, std::move(page));
    } else {
        owner.GetPageStore().KeepUnchanged(id, std::move(page));
    }
    // The document operation reads the sections of unloaded pages, but not their outline or their running titles'
    // texts.
    if (auto* pageStructure = dynamic_cast<CPageStructure*>(structure.Get())) {
        pageStructure->StowUnreadParts(owner.GetStowage());
        pageStructure->DropSpareRoom();
    }
}

void CDocumentPage::LeaveDocument()
{
    // A loaded page may have left what it was restored from in the store.
    owner.GetPageStore().Forget(id);
}

void CDocumentPage::Adopt(CPage& content)
{
    TSL_ASSERT(&content.GetStructure() == structure.Get() && &content.GetNamedObjects() == namedObjects.Get());
    content.JoinDocument(id, &owner.GetStructure().GetStyles());
    const int pageNumber = storedPageInfo->GetPageNumber();
    storedPageInfo->ReadPage(content);
    storedPageInfo->SetPageNumber(pageNumber);
}

CDocument::CDocument(Tsl::CPtr<IPageStore> store)
    : namedObjects(Tsl::MakeObject<Tsl::CPropertySetImpl>()), pageStore(std::move(store))
{
    TSL_ASSERT(pageStore != nullptr);
    stowage = std::make_shared<CStowage>(pageStore->KeepsPagesOnDisk());
    structure = Tsl::MakeObject<CDocumentStructure>(*this);
}

CDocument::~CDocument()
{
    // Each page asks the store through its owner to forget it, so this has to happen while the
    // document's members still exist.
    for (const auto& page : pages) {
        page->LeaveDocument();
    }
}

Tsl::CArray<PageId> CDocument::GetPageIds() const
{
    Tsl::CArray<PageId> ids;
    for (const auto& page : pages) {
        ids.Add(page->GetId());
    }
    return ids;
}

// The identities come in page order, not in the order in which the pages changed.
Tsl::CArray<PageId> CDocument::GetChangedPageIds() const
{
    Tsl::CArray<PageId> ids;
    for (const auto& page : pages) {
        if (changedPages.Has(page->GetId())) {
            ids.Add(page->GetId());
        }
    }
    return ids;
}

CDocumentPage& CDocument::GetPage(int index) const
{
    TSL_ASSERT(pages.IsValidIndex(index));
    return *pages[index];
}

CDocumentPage* CDocument::FindPage(PageId id) const
{
    const auto found = pagesById.find(id);
    return found != pagesById.end() ? found->second : nullptr;
}

int CDocument::IndexOf(const CDocumentPage& page) const
{
    for (int i = 0; i < pages.Size(); ++i) {
        if (pages[i].Get() == &page) {
            return i;
        }
    }
    return Tsl::NotFound;
}

CDocumentPage& CDocument::AddPage(Tsl::CPtr<CPage> content, int index)
{
    // Any negative index appends, as does an index equal to the page count.
    const int at = index < 0 ? pages.Size() : index;
    TSL_ASSERT(at <= pages.Size());
    const PageId id = nextPageId++;
    pages.InsertAt(Tsl::MakeObject<CDocumentPage>(*this, id, std::move(content)), at);
    pagesById.emplace(id, pages[at].Get());
    // Comes after the page is entered in pagesById, since MarkChanged looks it up there and
    // asserts that it is found.
    MarkChanged(id);
    NoteFootnoteChange();
    return *pages[at];
}

CDocumentPage& CDocument::AddNewPage(Tsl::CSize size, int dotsPerInch, int index)
{
    // The page's identity is what makes the identities of its blocks unique in the document.
    return AddPage(Tsl::MakeObject<CPage>(size, dotsPerInch, nextPageId), index);
}

void CDocument::ForgetChangesOfWrittenPages()
{
    // A page that changed but has not been written stays in the list, and so does an identity that
    // no page has.
    changedPages.DeleteIf([this](PageId id) {
        CDocumentPage* page = FindPage(id);
        return page != nullptr && page->TakeWrittenMark();
    });
}

void CDocument::RemovePage(int index)
{
    CDocumentPage& page = GetPage(index);
    page.LeaveDocument();
    changedPages.DeleteIf([id = page.GetId()](PageId changed) { return changed == id; });
    pagesById.erase(page.GetId());
    // Must come last: the reference taken above points to the page that the array owns.
    pages.DeleteAt(index);
    NoteFootnoteChange();
}

void CDocument::MovePage(int from, int to)
{
    TSL_ASSERT(pages.IsValidIndex(from) && pages.IsValidIndex(to));
    // This pointer keeps the page alive between the removal and the insertion. The target is the
    // index after the move: with pages A, B, C, moving 0 to 2 gives B, C, A.
    Tsl::CPtr<CDocumentPage> page = pages[from];
    pages.DeleteAt(from);
    pages.InsertAt(std::move(page), to);
    NoteFootnoteChange();
}

void CDocument::UnloadAllPages()
{
    for (const auto& page : pages) {
        if (page->IsLoaded()) {
            page->Unload();
        }
    }
}

void CDocument::RenumberPage(CDocumentPage& page, PageId id)
{
    TSL_ASSERT(FindPage(page.GetId()) == &page && (id == page.GetId() || FindPage(id) == nullptr));
    pagesById.erase(page.GetId());
    changedPages.DeleteIf([old = page.GetId()](PageId changed) { return changed == old; });
    // What the store has of a loaded page lies under the old identity, so it is dropped, and the
    // content counts as edited so that the next Unload keeps it under the new one.
    if (page.IsLoaded()) {
        pageStore->Forget(page.GetId());
        page.NoteEdit();
    }
    page.id = id;
    pagesById.emplace(id, &page);
}

void CDocument::MarkChanged(PageId id)
{
    // The identity must belong to a page of the document. It enters the list once, however often
    // the page is reported.
    CDocumentPage* page = FindPage(id);
    TSL_ASSERT(page != nullptr);
    page->NoteEdit();
    if (!changedPages.Has(id)) {
        changedPages.Add(id);
    }
}

} // namespace Host
