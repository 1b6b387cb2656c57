#include "host/objects/document/DocumentStructure.h"

#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentSection.h"
#include "host/objects/structure/PageStructure.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Host {

using namespace TextLayout;

CDocumentStructure::CDocumentStructure(CDocument& document)
    : owner(document),
      styles(Tsl::MakeObject<CStyleCollection>()),
      runningTitles(Tsl::MakeObject<CRunningTitleCollection>()),
      footnoteGroups(Tsl::MakeObject<CFootnoteGroupCollection>()),
      lists(Tsl::MakeObject<CListCollection>()),
      listFormats(Tsl::MakeObject<CListFormats>())
{
}

CDocumentStructure::~CDocumentStructure() = default;

int CDocumentStructure::GetPageCount() const
{
    return owner.GetPageCount();
}

IDocumentPage& CDocumentStructure::GetPage(int index) const
{
    return owner.GetPage(index);
}

IDocumentPage* CDocumentStructure::FindPage(DocumentProcessing::PageId id) const
{
    return owner.FindPage(id);
}

void CDocumentStructure::LoadPage(IDocumentPage& page)
{
    Tsl::CheckCast<CDocumentPage>(page).Load();
}

bool CDocumentStructure::UnloadPage(IDocumentPage& page)
{
    auto& documentPage = Tsl::CheckCast<CDocumentPage>(page);
    if (documentPage.IsBeingWritten()) {
        return false;
    }
    if (documentPage.IsLoaded()) {
        documentPage.Unload();
    }
    return true;
}

void CDocumentStructure::NotifyPageChanged(IDocumentPage& page)
{
    owner.MarkChanged(page.GetId());
}

void CDocumentStructure::SetStage(OutputStage newStage)
{
    stage = newStage;
    if (stage == OutputStage::ReadingOrder) {
        runningTitles->StowItems(owner.GetStowage());
    }
}

void CDocumentStructure::RemoveSectionsFrom(int index)
{
    TSL_ASSERT(index >= 0 && index <= sections.Size());
    sections.DeleteAt(index, sections.Size() - index);
}

IDocumentSection& CDocumentStructure::AddSection()
{
    return *sections.AddNew(Tsl::MakeObject<CDocumentSection>(*this));
}

void CDocumentStructure::RegisterReferenceName(std::u16string_view name)
{
    TSL_ASSERT(!name.empty());
    if (FindName(name) == Tsl::NotFound) {
        referenceNameIndex.emplace(std::u16string(name), referenceNames.Size());
        referenceNames.Add({Tsl::CUnicodeString(name), nullptr});
    }
}

void CDocumentStructure::BindReferenceName(std::u16string_view name, IDocumentFootnote& footnote)
{
    // Each name is registered once.
    const int entry = FindName(name);
    TSL_ASSERT(entry != Tsl::NotFound);
    referenceNames[entry].footnote = &footnote;
    Tsl::CheckCast<CDocumentFootnote>(footnote).AddReferenceName(name);
}

IDocumentFootnote* CDocumentStructure::FindFootnote(std::u16string_view name) const
{
    const int entry = FindName(name);
    return entry != Tsl::NotFound ? referenceNames[entry].footnote.Get() : nullptr;
}

IFootnoteGroup* CDocumentStructure::ResolveFootnoteGroup(const Tsl::CGuid& footnoteId) const
{
    if (footnoteId.IsNull()) {
        return nullptr;
    }
    if (groupsOfFootnotesChangeCount != FootnoteChangeCount()) {
        groupsOfFootnotesChangeCount = FootnoteChangeCount();
        UpdateFootnoteGroups();
    }
    const auto found = groupsOfFootnotes.find(footnoteId);
    return found != groupsOfFootnotes.end() ? found->second.front().group : nullptr;
}

// Pages that were added, removed or moved stand at an index with another structure, and are read again like pages
// whose footnotes changed.
void CDocumentStructure::UpdateFootnoteGroups() const
{
    const int pageCount = owner.GetPageCount();
    for (int i = pageCount; i < static_cast<int>(footnoteIdsOfPages.size()); ++i) {
        ForgetFootnoteGroups(i);
    }
    footnoteIdsOfPages.resize(pageCount);
    for (int i = 0; i < pageCount; ++i) {
        const CPageFootnoteIds& known = footnoteIdsOfPages[i];
        const IPageStructure& structure = owner.GetPage(i).GetStructure();
        const bool isSame = known.structure == &structure && known.versioned != nullptr &&
                            known.version == known.versioned->GetFootnoteVersion();
        if (!isSame) {
            ForgetFootnoteGroups(i);
            ReadFootnoteGroups(i);
        }
    }
}

// Each page keeps its footnotes with their groups, also while it is unloaded.
void CDocumentStructure::ReadFootnoteGroups(int pageIndex) const
{
    CPageFootnoteIds& known = footnoteIdsOfPages[pageIndex];
    const IPageStructure& structure = owner.GetPage(pageIndex).GetStructure();
    known.structure = &structure;
    known.versioned = dynamic_cast<const CPageStructure*>(&structure);
    // Read before the footnotes, so that a change while they are read shows next time.
    known.version = known.versioned != nullptr ? known.versioned->GetFootnoteVersion() : 0;
    for (const auto& section : structure.GetSections()) {
        for (const auto& footnote : section->GetFootnotes()) {
            if (footnote->GetGroup() == nullptr) {
                continue;
            }
            const Tsl::CGuid& id = footnote->GetPlacement().id;
            std::vector<CFootnoteSource>& sources = groupsOfFootnotes[id];
            const auto place =
                std::lower_bound(sources.begin(), sources.end(), pageIndex,
                                 [](const CFootnoteSource& source, int index) { return source.pageIndex < index; });
            // The first footnote of the identifier on the page gives its group.
            if (place == sources.end() || place->pageIndex != pageIndex) {
                sources.insert(place, {pageIndex, footnote->GetGroup()});
                known.ids.push_back(id);
            }
        }
    }
}

void CDocumentStructure::ForgetFootnoteGroups(int pageIndex) const
{
    CPageFootnoteIds& known = footnoteIdsOfPages[pageIndex];
    for (const Tsl::CGuid& id : known.ids) {
        const auto found = groupsOfFootnotes.find(id);
        TSL_ASSERT(found != groupsOfFootnotes.end());
        std::vector<CFootnoteSource>& sources = found->second;
        std::erase_if(sources, [&](const CFootnoteSource& source) { return source.pageIndex == pageIndex; });
        if (sources.empty()) {
            groupsOfFootnotes.erase(found);
        }
    }
    known = {};
}

void CDocumentStructure::Complete()
{
    ++completionCount;
    owner.ForgetChangesOfWrittenPages();
    // The chunk's walks are over, and its pages unloaded: the next walk makes its items from the pages as they are
    // then, so the items of every page of the document need not wait for it.
    for (const auto& section : sections) {
        Tsl::CheckCast<CDocumentSection>(*section).DropItemsOfFlows();
    }
    // The output wrote the templates of the chunk's titles; the next chunk's analysis reads them all again.
    runningTitles->StowItems(owner.GetStowage());
}

int CDocumentStructure::FindName(std::u16string_view name) const
{
    const auto found = referenceNameIndex.find(std::u16string(name));
    return found != referenceNameIndex.end() ? found->second : Tsl::NotFound;
}

Tsl::CPtr<IDocumentStructure> CDocumentStructureCreator::GetStructure(DocumentProcessing::IDocument& document) const
{
    auto& hostDocument = Tsl::CheckCast<CDocument>(document);
    hostDocument.UnloadAllPages();
    hostDocument.GetStructure().ForgetParagraphJoins();
    return Tsl::CPtr<IDocumentStructure>(&hostDocument.GetStructure());
}

bool CDocumentStructure::ContinuesParagraph(int pageIndex, const TextLayout::IText& text, int paragraphIndex) const
{
    if (pageIndex < 0 || pageIndex >= owner.GetPageCount()) {
        return false;
    }
    return IsParagraphJoined(owner.GetPage(pageIndex).GetId(), text.GetBlockId(), paragraphIndex);
}

void CDocumentStructure::AddParagraphJoin(DocumentProcessing::PageId pageId,
                                          const DocumentProcessing::CBlockId& blockId, int paragraphIndex)
{
    joins.insert(CParagraphJoin{pageId, blockId, paragraphIndex});
}

bool CDocumentStructure::IsParagraphJoined(DocumentProcessing::PageId pageId,
                                           const DocumentProcessing::CBlockId& blockId, int paragraphIndex) const
{
    return joins.contains(CParagraphJoin{pageId, blockId, paragraphIndex});
}

std::size_t CDocumentStructure::CParagraphJoinHash::operator()(const CParagraphJoin& join) const
{
    std::size_t hash = std::hash<int>()(join.pageId) * 1000003 ^ std::hash<int>()(join.paragraphIndex);
    for (const std::uint32_t word : join.blockId.words) {
        hash = hash * 1000003 ^ word;
    }
    return hash;
}

} // namespace Host
