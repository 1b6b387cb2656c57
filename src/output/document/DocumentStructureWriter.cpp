/*
 * Brings the host document's sections into line with the primary sections of the batch. Write
 * first removes old reference bookmarks and fills the host structures of the loaded pages, since
 * the sections are then read back from those pages. The record of sections written earlier, where
 * there is one, tells how many leading host sections can stay; the rest are removed, built anew
 * and appended in order. That record and the host's list are cut and extended together, so they
 * keep the same length.
 */
#include "output/document/DocumentStructureWriter.h"

#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "layout/output/OutPageStructure.h"
#include "output/document/WrittenSections.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"

namespace Lumora {

using namespace TextLayout;

namespace {

// Several bookmarks of one paragraph may share a name; one deletion takes them all.
void RemoveParagraphBookmarks(IParagraph& paragraph, std::u16string_view prefix)
{
    // Runs backwards so that deletions do not shift the bookmarks still to be visited. The name is
    // copied first, as the deletion may destroy the bookmark it came from.
    for (int i = paragraph.GetBookmarkCount() - 1; i >= 0; --i) {
        const Tsl::CUnicodeString name = paragraph.GetBookmark(i).name;
        if (!std::u16string_view(name).starts_with(prefix)) {
            continue;
        }
        const int before = paragraph.GetBookmarkCount();
        paragraph.DeleteBookmarks(name);
        const int removed = before - paragraph.GetBookmarkCount();
        TSL_ASSERT(removed > 0);
        // All bookmarks of this name lie at i or below, since higher ones were already visited. If
        // two of five go at i = 4, i becomes 3 and the loop step makes it 2, the last of the three
        // left.
        i -= removed - 1;
    }
}

} // namespace

void RemoveBookmarksByPrefix(const CBriefPage& page, std::u16string_view prefix)
{
    if (!page.IsLoaded()) {
        return;
    }
    for (const CBriefText* text : page.GetTexts()) {
        IText* hostText = text->GetHostText();
        if (hostText == nullptr) {
            continue;
        }
        for (int i = 0; i < hostText->GetParagraphCount(); ++i) {
            RemoveParagraphBookmarks(hostText->GetParagraph(i), prefix);
        }
    }
}

// Only a reference and a span are kept, so the document and the array of primary sections must
// outlive the writer.
CDocumentStructureWriter::CDocumentStructureWriter(CBriefLineAllocator& document,
                                                   std::span<CDocumentPrimarySection* const> primarySections,
                                                   int lastPage, int reopenedPage)
    : document(document), primarySections(primarySections), lastPage(lastPage), reopenedPage(reopenedPage)
{
}

IDocumentStructure& CDocumentStructureWriter::HostStructure() const
{
    return document.GetDocumentStructure();
}

void CDocumentStructureWriter::Write()
{
    CWrittenSections* written = CWrittenSections::Of(document);
    // Without pages there is nothing to build, but sections from an earlier run must still go,
    // from the host and from the record alike.
    if (document.GetPageCount() == 0) {
        HostStructure().ClearSections();
        if (written != nullptr) {
            written->RemoveFrom(0);
        }
        return;
    }
    // Must precede WritePageStructures: run afterwards, it would delete the references that the
    // new frame groups need to find their anchors.
    for (const CBriefPage* page : document.GetPages()) {
        RemoveBookmarksByPrefix(*page, InsetReferencePrefix);
    }
    WritePageStructures();
    WriteHostSections(written);
}

// The sections kept are those of the first pages, so the host's sections stay in the order of the primary sections.
void CDocumentStructureWriter::WriteHostSections(CWrittenSections* written)
{
    // Stays 0 when there is no record, so that every primary section is then built and the host's
    // list is cleared.
    int firstPrimary = 0;
    const int keptCount =
        written != nullptr ? written->CountUnchanged(document, primarySections, lastPage, firstPrimary) : 0;
    BuildSections(firstPrimary);
    if (keptCount == 0) {
        HostStructure().ClearSections();
    } else {
        HostStructure().RemoveSectionsFrom(keptCount);
        // No null test is needed here: a count above zero can only have come from the record.
        written->BindFootnoteNames(keptCount, HostStructure());
    }
    if (written != nullptr) {
        // The record is cut to the same count before the loop appends to both, which keeps its
        // entries in step with the host's sections.
        written->RemoveFrom(keptCount);
    }
    for (const COutDocumentSection* section : sections) {
        IDocumentSection& hostSection = HostStructure().AddSection();
        section->Write(hostSection);
        if (written != nullptr) {
            written->Add(*section, hostSection, reopenedPage);
        }
    }
}

// The sections of the document are read from what the host's pages hold: the pages loaded now are written into
// theirs first, with fresh inset references, and the others keep what an earlier batch wrote.
void CDocumentStructureWriter::WritePageStructures()
{
    for (CBriefPage* page : document.GetPages()) {
        if (page->IsLoaded()) {
            COutPageStructure(*page).FillStreams(page->GetHostPageInfo());
        }
    }
}

void CDocumentStructureWriter::BuildSections(int firstPrimary)
{
    TSL_ASSERT(sections.IsEmpty());
    for (const CDocumentPrimarySection* primary : primarySections.subspan(firstPrimary)) {
        auto section = Tsl::MakeOwner<COutDocumentSection>(*this, *primary);
        // A primary section whose pages all lie beyond the last page takes none and gets no host
        // section in this run.
        if (section->TakePages()) {
            sections.Add(std::move(section));
        }
    }
}

} // namespace Lumora
