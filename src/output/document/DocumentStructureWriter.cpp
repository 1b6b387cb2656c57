#include "output/document/DocumentStructureWriter.h"

#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "layout/output/OutPageStructure.h"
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
    for (int i = paragraph.GetBookmarkCount() - 1; i >= 0; --i) {
        const Tsl::CUnicodeString name = paragraph.GetBookmark(i).name;
        if (!std::u16string_view(name).starts_with(prefix)) {
            continue;
        }
        const int before = paragraph.GetBookmarkCount();
        paragraph.DeleteBookmarks(name);
        const int removed = before - paragraph.GetBookmarkCount();
        TSL_ASSERT(removed > 0);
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

CDocumentStructureWriter::CDocumentStructureWriter(CBriefLineAllocator& document,
                                                   std::span<CDocumentPrimarySection* const> primarySections,
                                                   int lastPage)
    : document(document), primarySections(primarySections), lastPage(lastPage)
{
}

IDocumentStructure& CDocumentStructureWriter::HostStructure() const
{
    return document.GetDocumentStructure();
}

void CDocumentStructureWriter::Write()
{
    if (document.GetPageCount() == 0) {
        HostStructure().ClearSections();
        return;
    }
    for (const CBriefPage* page : document.GetPages()) {
        RemoveBookmarksByPrefix(*page, InsetReferencePrefix);
    }
    WritePageStructures();
    BuildSections();
    HostStructure().ClearSections();
    for (const COutDocumentSection* section : sections) {
        section->Write(HostStructure().AddSection());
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

void CDocumentStructureWriter::BuildSections()
{
    TSL_ASSERT(sections.IsEmpty());
    for (const CDocumentPrimarySection* primary : primarySections) {
        auto section = Tsl::MakeOwner<COutDocumentSection>(*this, *primary);
        if (section->TakePages()) {
            sections.Add(std::move(section));
        }
    }
}

} // namespace Lumora
