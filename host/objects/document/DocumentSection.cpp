/*
 * Collects page elements into flows and turns them into items when someone walks a flow. A flow
 * stores page indices and block identities, not pointers; GetFirstItem makes the items from the
 * pages that are loaded, and makes them again once a page has been loaded or unloaded or a text's
 * paragraphs have changed. JoinWithNext merges two neighbouring paragraphs and records the join in
 * the document structure, so that a later rebuild repeats it. Sections, frames and footnotes own
 * the flows, and a section answers for its flows together.
 */
#include "host/objects/document/DocumentSection.h"

#include "host/objects/Page.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/objects/document/FlowParagraph.h"
#include "host/objects/image/Region.h"
#include "host/objects/text/Text.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Host {

using namespace TextLayout;

void CDocumentFlow::AddElement(int pageIndex, IPageElement& element, int streamValue, IPageElement* anchor)
{
    // Each chunk of the output writes the flows again from the first page, whose elements the page's structure keeps
    // while it is unloaded; the flow holds only their identities.
    CDocumentPage& page = structure.GetDocument().GetPage(pageIndex);
    TSL_ASSERT(!element.GetBlockId().IsNull());
    TSL_ASSERT(!page.IsLoaded() || page.GetContent().GetElementStore().FindElement(element.GetBlockId()) == &element);
    const CFlowElement entry{pageIndex, element.GetBlockId(), streamValue,
                             anchor != nullptr ? anchor->GetBlockId() : DocumentProcessing::CBlockId{}};
    // An element that comes again changes nothing: the stream value and the anchor of its first
    // arrival stay.
    if (!IsNewElement(pageIndex, entry.blockId)) {
        return;
    }
    elements.Add(entry);
    hasItems = false;
    // A negative first index means that the flow has no elements yet.
    firstPageIndex = firstPageIndex < 0 ? pageIndex : std::min(firstPageIndex, pageIndex);
    lastPageIndex = std::max(lastPageIndex, pageIndex);
}

// While the elements come page after page, those of the page are the last ones, and a later page has none yet; once
// an element of an earlier page came, the flow tells them by a set.
bool CDocumentFlow::IsNewElement(int pageIndex, const DocumentProcessing::CBlockId& blockId)
{
    // After elements on pages 0, 0 and 1, another one for page 1 is compared with the last entry
    // only, and one for page 2 with none. One for page 0 breaks the order, and from then on the
    // set decides.
    if (areElementsInPageOrder && pageIndex >= lastPageIndex) {
        if (pageIndex > lastPageIndex) {
            return true;
        }
        for (int index = elements.Size() - 1; index >= 0 && elements[index].pageIndex == pageIndex; --index) {
            if (elements[index].blockId == blockId) {
                return false;
            }
        }
        return true;
    }
    areElementsInPageOrder = false;
    // The set can be missing long after the order was broken, because DropItems frees it; it is
    // then filled again from the elements.
    if (!addedElements) {
        addedElements.emplace();
        addedElements->reserve(elements.Size());
        for (const CFlowElement& other : elements) {
            addedElements->emplace(other.pageIndex, other.blockId);
        }
    }
    // A new key enters the set here and AddElement appends the element right after, which keeps
    // the two in step.
    return addedElements->emplace(pageIndex, blockId).second;
}

std::size_t CDocumentFlow::CElementKeyHash::operator()(const std::pair<int, DocumentProcessing::CBlockId>& key) const
{
    std::size_t hash = std::hash<int>()(key.first);
    for (const std::uint32_t word : key.second.words) {
        // The multiplication binds tighter than the exclusive or: a hash of 2 and a word of 5 give
        // 2000006 ^ 5 = 2000003.
        hash = hash * 1000003 ^ word;
    }
    return hash;
}

IFlowItem* CDocumentFlow::GetFirstItem() const
{
    // The order of the tests matters: AreItemsStale reads an entry of pagesLoaded and
    // textRevisions for every element, and after AddElement those arrays are shorter until the
    // items are made again.
    if (!hasItems || AreItemsStale()) {
        MakeItems();
    }
    return items.IsEmpty() ? nullptr : items[0].Get();
}

// Steps through the list as it stands and does not look for changes, so a walk picks them up only
// when it starts again at GetFirstItem. The item must belong to the current list.
IFlowItem* CDocumentFlow::GetNextItem(const IFlowItem& item) const
{
    const auto& flowItem = Tsl::CheckCast<const CFlowItem>(item);
    const int next = flowItem.position + 1;
    TSL_ASSERT(items.IsValidIndex(flowItem.position) && items[flowItem.position].Get() == &flowItem);
    return next < items.Size() ? items[next].Get() : nullptr;
}

bool CDocumentFlow::AreItemsStale() const
{
    const CDocument& document = structure.GetDocument();
    for (int i = 0; i < elements.Size(); ++i) {
        const int pageIndex = elements[i].pageIndex;
        const bool isLoaded = pageIndex < document.GetPageCount() && document.GetPage(pageIndex).IsLoaded();
        if (isLoaded != pagesLoaded[i] || TextRevisionOf(elements[i]) != textRevisions[i]) {
            return true;
        }
    }
    return false;
}

// The result is -1 for a page that is out of range or unloaded, for an element that is gone and
// for one that is no text; such an entry becomes stale only when its page's loaded state or its
// revision changes.
int CDocumentFlow::TextRevisionOf(const CFlowElement& entry) const
{
    const CDocument& document = structure.GetDocument();
    if (entry.pageIndex >= document.GetPageCount() || !document.GetPage(entry.pageIndex).IsLoaded()) {
        return -1;
    }
    const auto* text = dynamic_cast<const CText*>(
        document.GetPage(entry.pageIndex).GetContent().GetElementStore().FindElement(entry.blockId));
    return text != nullptr ? text->GetParagraphsRevision() : -1;
}

void CDocumentFlow::MakeItems() const
{
    items.DeleteAll();
    pagesLoaded.DeleteAll();
    textRevisions.DeleteAll();
    for (const CFlowElement& entry : elements) {
        AddItemsOf(entry);
    }
    // Positions are given only now, as items do not match elements one to one: a text can yield
    // several, while joins and unloaded pages yield fewer.
    for (int i = 0; i < items.Size(); ++i) {
        items[i]->position = i;
    }
    hasItems = true;
}

void CDocumentFlow::AddItemsOf(const CFlowElement& entry) const
{
    const CDocument& document = structure.GetDocument();
    const bool isLoaded = entry.pageIndex < document.GetPageCount() && document.GetPage(entry.pageIndex).IsLoaded();
    // Both arrays get their entry before any of the returns below, so that their indices stay
    // those of the elements.
    pagesLoaded.Add(isLoaded);
    textRevisions.Add(TextRevisionOf(entry));
    FlowItemFlags flags{};
    if (!entry.anchorBlockId.IsNull()) {
        flags |= FlowItemFlag::Anchored;
    }
    if (!isLoaded) {
        // Nothing of an unloaded page can be read, so the elements that follow one another on it with the same flags
        // tell a walk no more than one item of them; the main flow of a long document has a dozen on every page.
        flags |= FlowItemFlag::PageNotLoaded;
        // Three plain elements in a row on unloaded page 4 make one item; if the middle one is
        // anchored, the flags differ and they make three.
        if (items.IsEmpty() || items.Last()->GetElement() != nullptr ||
            items.Last()->GetPageIndex() != entry.pageIndex || items.Last()->GetFlags() != flags) {
            items.Add(Tsl::MakeObject<CFlowItem>(nullptr, flags, entry.pageIndex));
        }
        return;
    }
    IPageElement* element = document.GetPage(entry.pageIndex).GetContent().GetElementStore().FindElement(entry.blockId);
    if (element == nullptr) {
        // The page no longer has the element: the flow shows nothing of it.
        return;
    }
    auto* text = dynamic_cast<IText*>(element);
    if (text == nullptr) {
        items.Add(Tsl::MakeObject<CFlowItem>(Tsl::CPtr<IDocumentElement>(element), flags, entry.pageIndex));
        return;
    }
    // A text gives one item for each paragraph, less those that are joined to the one before, and
    // none if it has no paragraphs.
    for (int i = 0; i < text->GetParagraphCount(); ++i) {
        AddParagraphItem(entry.pageIndex, *text, i, flags);
    }
}

void CDocumentFlow::AddParagraphItem(int pageIndex, IText& text, int paragraphIndex, FlowItemFlags flags) const
{
    const auto paragraph =
        Tsl::MakeObject<CFlowParagraph>(const_cast<CDocumentFlow&>(*this), &text.GetParagraph(paragraphIndex));
    const DocumentProcessing::PageId pageId = structure.GetDocument().GetPage(pageIndex).GetId();
    // Repeats the joins that JoinWithNext recorded. The paragraph before must still end with a
    // mark; if it no longer does, or the item before is no paragraph, this one gets an item of its
    // own.
    if (!items.IsEmpty() && structure.IsParagraphJoined(pageId, text.GetBlockId(), paragraphIndex)) {
        auto* previous = dynamic_cast<CFlowParagraph*>(items.Last()->GetElement());
        if (previous != nullptr && previous->EndsWithMark()) {
            previous->Absorb(*paragraph);
            return;
        }
    }
    const auto& item = items.AddNew(Tsl::MakeObject<CFlowItem>(paragraph, flags, pageIndex));
    // The item is made around the paragraph, so the paragraph can learn of its item only
    // afterwards.
    paragraph->SetItem(item.Get());
}

// Gives back the memory of everything that can be derived again. The elements stay, and the next
// GetFirstItem makes the items from them.
void CDocumentFlow::DropItems()
{
    items.FreeBuffer();
    pagesLoaded.FreeBuffer();
    textRevisions.FreeBuffer();
    hasItems = false;
    elements.SetBufferSize(elements.Size());
    addedElements.reset();
}

// Returns false and changes nothing when the item is the last, when either neighbour is not a
// paragraph, as on an unloaded page, or when the first does not end with a mark.
bool CDocumentFlow::JoinWithNext(const CFlowItem& item)
{
    const int next = item.position + 1;
    TSL_ASSERT(items.IsValidIndex(item.position) && items[item.position].Get() == &item);
    if (next == items.Size()) {
        return false;
    }
    auto* paragraph = dynamic_cast<CFlowParagraph*>(item.GetElement());
    auto* following = dynamic_cast<CFlowParagraph*>(items[next]->GetElement());
    if (paragraph == nullptr || following == nullptr || !paragraph->EndsWithMark()) {
        return false;
    }
    // The first piece names the following paragraph even if that one has absorbed others; their
    // joins were recorded when they were made.
    const CTextPiece piece = following->GetTextPiece(0);
    TSL_ASSERT(piece.text != nullptr);
    structure.AddParagraphJoin(structure.GetDocument().GetPage(items[next]->GetPageIndex()).GetId(),
                               piece.text->GetBlockId(), piece.paragraphIndex);
    paragraph->Absorb(*following);
    // The item goes only after its page index and its paragraph have been used above. The items
    // behind it move up by one, and GetNextItem relies on their positions, hence the loop.
    items.DeleteAt(next);
    for (int i = next; i < items.Size(); ++i) {
        items[i]->position = i;
    }
    return true;
}

CDocumentFrame::CDocumentFrame(CDocumentStructure& owner)
    : flow(Tsl::MakeObject<CDocumentFlow>(owner)), region(Tsl::MakeObject<CRegion>())
{
}

void CDocumentFrame::SetRegion(const Image::IRegion& newRegion)
{
    region->Assign(newRegion);
}

CDocumentFrameGroup::CDocumentFrameGroup(CDocumentStructure& owner)
    : structure(owner), region(Tsl::MakeObject<CRegion>())
{
}

void CDocumentFrameGroup::SetRegion(const Image::IRegion& newRegion)
{
    region->Assign(newRegion);
}

IDocumentFrame& CDocumentFrameGroup::AddFrame()
{
    return *frames.AddNew(Tsl::MakeObject<CDocumentFrame>(structure));
}

CDocumentFootnote::CDocumentFootnote(CDocumentStructure& owner) : flow(Tsl::MakeObject<CDocumentFlow>(owner)) {}

void CDocumentFootnote::AddReferenceName(std::u16string_view name)
{
    // Each name is kept once, in the order of first arrival.
    if (!referenceNames.Has(name)) {
        referenceNames.Add(Tsl::CUnicodeString(name));
    }
}

// Visits the main flow if there is one, then the frames' flows group by group, then the footnotes'
// flows.
template<typename Action>
void CDocumentSection::ForEachFlow(const Action& action) const
{
    if (mainFlow != nullptr) {
        action(*mainFlow);
    }
    for (const auto& group : frameGroups) {
        for (const auto& frame : group->GetFrames()) {
            action(Tsl::CheckCast<CDocumentFlow>(frame->GetFlow()));
        }
    }
    for (const auto& footnote : footnotes) {
        action(Tsl::CheckCast<CDocumentFlow>(footnote->GetFlow()));
    }
}

int CDocumentSection::GetFirstPageIndex() const
{
    int first = -1;
    ForEachFlow([&first](CDocumentFlow& flow) {
        const int flowFirst = flow.GetFirstPageIndex();
        // Flows without elements report a negative index and must not take part: for -1, 3 and 1
        // the answer is 1, where a plain minimum would give -1. The result is -1 when no flow has
        // elements.
        if (flowFirst >= 0) {
            first = first < 0 ? flowFirst : std::min(first, flowFirst);
        }
    });
    return first;
}

int CDocumentSection::GetLastPageIndex() const
{
    int last = -1;
    // Here a negative index needs no test, as it cannot win the maximum against a real page.
    ForEachFlow([&last](CDocumentFlow& flow) { last = std::max(last, flow.GetLastPageIndex()); });
    return last;
}

void CDocumentSection::DropItemsOfFlows()
{
    ForEachFlow([](CDocumentFlow& flow) { flow.DropItems(); });
}

// The main flow is made at the first request; until then the section has none, and the walks over
// its flows leave it out.
IDocumentFlow& CDocumentSection::EditMainFlow()
{
    if (mainFlow == nullptr) {
        mainFlow = Tsl::MakeObject<CDocumentFlow>(structure);
    }
    return *mainFlow;
}

IDocumentFrameGroup& CDocumentSection::AddFrameGroup()
{
    return *frameGroups.AddNew(Tsl::MakeObject<CDocumentFrameGroup>(structure));
}

IDocumentFootnote& CDocumentSection::AddFootnote()
{
    return *footnotes.AddNew(Tsl::MakeObject<CDocumentFootnote>(structure));
}

// The pointers are borrowed: the section's frames and footnotes go on owning the flows.
Tsl::CArray<IDocumentFlow*> CDocumentSection::GetFurtherFlows() const
{
    Tsl::CArray<IDocumentFlow*> flows;
    for (const auto& group : frameGroups) {
        for (const auto& frame : group->GetFrames()) {
            flows.Add(&frame->GetFlow());
        }
    }
    for (const auto& footnote : footnotes) {
        flows.Add(&footnote->GetFlow());
    }
    return flows;
}

Tsl::CArray<IDocumentFlow*> CDocumentSection::GetAllFlows() const
{
    Tsl::CArray<IDocumentFlow*> flows;
    if (mainFlow != nullptr) {
        flows.Add(mainFlow.Get());
    }
    flows.AddArray(GetFurtherFlows().Span());
    return flows;
}

} // namespace Host
