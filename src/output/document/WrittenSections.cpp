/*
 * Remembers the host sections written so far, so that the next chunk of output can leave the
 * leading unchanged ones in place and write only the rest. Entries stand in the same order as the
 * host's sections, and the map of reference names points back to them by index. Once the unchanged
 * run is counted, the footnote names must be bound again before the later entries are removed,
 * because the binding reads those entries. Sections written after that are added at the end, which
 * keeps both the entries and the name lists in order.
 */
#include "output/document/WrittenSections.h"

#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/PageStructure.h"
#include "output/document/OutDocumentSection.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

using namespace TextLayout;

// Counts the leading pages only and stops at the first one past the last page, so it relies on
// ascending page indexes: pages 3, 4 and 7 with last page 5 give 2.
int CountTakenPages(const CDocumentPrimarySection& primary, int lastPage)
{
    int count = 0;
    while (count < primary.pages.Size() && primary.pages[count].pageIndex <= lastPage) {
        ++count;
    }
    return count;
}

CWrittenSections* CWrittenSections::Of(const CBriefLineAllocator& document)
{
    CBatchCarryOver* carryOver = document.GetCarryOver();
    if (carryOver == nullptr) {
        return nullptr;
    }
    // Made on first use and kept in the carry-over, so later calls get the same record.
    if (carryOver->writtenSections == nullptr) {
        carryOver->writtenSections = Tsl::MakeOwner<CWrittenSections>();
    }
    return &Tsl::CheckCast<CWrittenSections>(*carryOver->writtenSections);
}

int CWrittenSections::CountUnchanged(const CBriefLineAllocator& document,
                                     std::span<CDocumentPrimarySection* const> primarySections, int lastPage,
                                     int& firstPrimary) const
{
    const std::span<const Tsl::CPtr<IDocumentSection>> hostSections = document.GetDocumentStructure().GetSections();
    int count = 0;
    firstPrimary = 0;
    for (; firstPrimary < static_cast<int>(primarySections.size()); ++firstPrimary) {
        const CDocumentPrimarySection& primary = *primarySections[firstPrimary];
        const int takenCount = CountTakenPages(primary, lastPage);
        if (takenCount == 0) {
            // Writes no section.
            continue;
        }
        // The bounds are tested before either list is indexed. The host's list is compared too, so
        // an entry counts only while the host still has that very section in that place. Take
        // primary sections A, B and C, where B has no pages yet: if A is unchanged and C is not,
        // the result is 1 and `firstPrimary` is 2.
        if (count == entries.Size() || count == static_cast<int>(hostSections.size()) ||
            hostSections[count].Get() != entries[count]->hostSection.Get() ||
            !IsUnchanged(*entries[count], document, primary, takenCount)) {
            break;
        }
        ++count;
    }
    return count;
}

// Every input of the section's write is the same: the primary section, the page sections that it takes, which no
// loaded page rewrote, and the group that the host gives each stored footnote.
bool CWrittenSections::IsUnchanged(const CEntry& entry, const CBriefLineAllocator& document,
                                   const CDocumentPrimarySection& primary, int takenCount)
{
    // The page count matters even if the primary section is equal: a section written with three
    // pages that now takes four has to be written again.
    if (!entry.isSettled || entry.pageSections.Size() != takenCount || !(entry.primary == primary)) {
        return false;
    }
    for (int i = 0; i < takenCount; ++i) {
        const CSectionPageReference& reference = primary.pages[i];
        if (reference.pageIndex < 0 || reference.pageIndex >= document.GetPageCount()) {
            return false;
        }
        const CBriefPage& page = document.GetPage(reference.pageIndex);
        const IPageStructure* structure = page.GetHostLayout();
        if (page.IsLoaded() || structure == nullptr) {
            return false;
        }
        const std::span<const Tsl::CPtr<IPageSection>> sections = structure->GetSections();
        // Page sections are compared by identity, so a replaced one counts as changed even if its
        // content is the same.
        if (reference.sectionIndex < 0 || reference.sectionIndex >= static_cast<int>(sections.size()) ||
            sections[reference.sectionIndex].Get() != entry.pageSections[i].Get()) {
            return false;
        }
    }
    // Identifiers and host footnotes are paired by index below, so their counts must agree first.
    const std::span<const Tsl::CPtr<IDocumentFootnote>> footnotes = entry.hostSection->GetFootnotes();
    if (static_cast<int>(footnotes.size()) != entry.footnoteIds.Size()) {
        return false;
    }
    const IDocumentStructure& structure = document.GetDocumentStructure();
    for (int i = 0; i < entry.footnoteIds.Size(); ++i) {
        // The identifier is resolved anew, since it may by now lead to a group other than the one
        // in the written anchor.
        if (structure.ResolveFootnoteGroup(entry.footnoteIds[i]) != footnotes[i]->GetAnchor().group.Get()) {
            return false;
        }
    }
    return true;
}

void CWrittenSections::BindFootnoteNames(int count, IDocumentStructure& structure) const
{
    TSL_ASSERT(count <= entries.Size());
    for (int i = count; i < entries.Size(); ++i) {
        for (const Tsl::CPtr<IDocumentFootnote>& footnote : entries[i]->hostSection->GetFootnotes()) {
            for (const Tsl::CUnicodeString& name : footnote->GetReferenceNames()) {
                // The names are read from the host's footnotes at this moment, so each must be one
                // that Add recorded.
                const auto found = bearers.find(std::u16string(name.View()));
                TSL_ASSERT(found != bearers.end());
                const std::span<const CNameBearer> named = found->second.Span();
                // Bearers stand in ascending order of entry, so the backward search meets the last
                // kept one first. For a name borne by entries 0, 2 and 5, a count of 4 binds it to
                // the footnote of entry 2. A name that no kept section bears is left alone.
                const auto last = std::find_if(named.rbegin(), named.rend(),
                                               [count](const CNameBearer& bearer) { return bearer.entry < count; });
                if (last != named.rend()) {
                    structure.BindReferenceName(name, *last->footnote);
                }
            }
        }
    }
}

void CWrittenSections::RemoveFrom(int index)
{
    TSL_ASSERT(index >= 0);
    while (entries.Size() > index) {
        for (const Tsl::CPtr<IDocumentFootnote>& footnote : entries.Last()->hostSection->GetFootnotes()) {
            for (const Tsl::CUnicodeString& name : footnote->GetReferenceNames()) {
                // Two footnotes of the section may bear one name, whose bearers the first let go.
                const auto found = bearers.find(std::u16string(name.View()));
                if (found == bearers.end()) {
                    continue;
                }
                Tsl::CArray<CNameBearer>& named = found->second;
                // Add appends in order of entry, so the bearers to forget are all at the end. One
                // visit drops them for every removed entry, not just for the one at hand.
                while (!named.IsEmpty() && named.Last().entry >= index) {
                    named.DeleteLast();
                }
                if (named.IsEmpty()) {
                    bearers.erase(found);
                }
            }
        }
        // The entry goes last, because its host section supplies the names for the loop above.
        entries.DeleteLast();
    }
}

void CWrittenSections::Add(const COutDocumentSection& section, IDocumentSection& hostSection, int reopenedPage)
{
    auto& entry = entries.AddNew();
    entry.hostSection = &hostSection;
    entry.primary = section.Primary();
    entry.isSettled = true;
    for (const COutPageSectionReference& pageSection : section.PageSections()) {
        entry.pageSections.Add(Tsl::CPtr<IPageSection>(pageSection.section));
        // An unsettled section is still recorded, as the entries must match the host's sections
        // one for one; IsUnchanged then refuses it, so it is written again.
        if (pageSection.page->IsLoaded() || pageSection.page->GetPageIndex() == reopenedPage) {
            entry.isSettled = false;
        }
    }
    for (const COutFootnoteDocumentStream* footnote : section.Footnotes()) {
        entry.footnoteIds.Add(footnote->GetFirstPart().GetPlacement().id);
    }
    for (const Tsl::CPtr<IDocumentFootnote>& footnote : hostSection.GetFootnotes()) {
        for (const Tsl::CUnicodeString& name : footnote->GetReferenceNames()) {
            // The index is that of the entry just added, which is higher than any before it and so
            // keeps the list sorted for BindFootnoteNames and RemoveFrom.
            bearers[std::u16string(name.View())].Add({entries.Size() - 1, footnote.Get()});
        }
    }
}

} // namespace Lumora
