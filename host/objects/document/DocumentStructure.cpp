#include "host/objects/document/DocumentStructure.h"

#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentSection.h"
#include "host/objects/structure/PageStructure.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Errors.h"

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
    // The output asks for the footnotes of every earlier page in every chunk, so the pages are walked only once
    // between changes.
    if (groupsOfFootnotesChangeCount != FootnoteChangeCount()) {
        groupsOfFootnotes.clear();
        groupsOfFootnotesChangeCount = FootnoteChangeCount();
        // Each page keeps its footnotes with their groups, also while it is unloaded.
        for (int i = 0; i < owner.GetPageCount(); ++i) {
            for (const auto& section : owner.GetPage(i).GetStructure().GetSections()) {
                for (const auto& footnote : section->GetFootnotes()) {
                    if (footnote->GetGroup() != nullptr) {
                        groupsOfFootnotes.try_emplace(footnote->GetPlacement().id, footnote->GetGroup());
                    }
                }
            }
        }
    }
    const auto found = groupsOfFootnotes.find(footnoteId);
    return found != groupsOfFootnotes.end() ? found->second : nullptr;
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
