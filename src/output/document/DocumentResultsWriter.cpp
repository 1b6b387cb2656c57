/*
 * Writes the results of a document in a fixed order: page structure, line spacing, headings,
 * contents, footnotes and boxed texts. Pages that are not loaded are passed over for the first
 * two, while old bookmarks are removed from all pages.
 */
#include "output/document/DocumentResultsWriter.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "output/document/DocumentStructureWriter.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/HeadingResult.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

void WriteLineSpacing(const CBriefPage& page)
{
    for (const CBriefText* text : page.GetTexts()) {
        TextLayout::IText* hostText = text->GetHostText();
        // Each text of a loaded page must have its host text by now. Paragraphs are matched to
        // those of the host by index.
        TSL_ASSERT(hostText != nullptr);
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            paragraph->GetParams().WriteToHost(hostText->GetParagraph(paragraph->GetIndex()));
        }
    }
}

} // namespace

void WriteDocumentResults(const CDocumentResults& results)
{
    const CBriefLineAllocator& document = results.GetOwner();
    for (const CBriefPage* page : document.GetPages()) {
        if (page->IsLoaded()) {
            TSL_ASSERT(page->GetPrimaryStructure() != nullptr);
            page->GetPrimaryStructure()->WriteToHost();
        }
    }
    // A loop of its own, so that every loaded page has written its structure before any spacing
    // goes out.
    for (const CBriefPage* page : document.GetPages()) {
        if (page->IsLoaded()) {
            WriteLineSpacing(*page);
        }
    }
    // Headings of an earlier run that are found no more lose their marks too.
    for (const CBriefPage* page : document.GetPages()) {
        // The removal goes over all pages before the first heading is written. Done later, it
        // would also take away new bookmarks with this prefix.
        RemoveBookmarksByPrefix(*page, HeadingBookmarkPrefix);
    }
    for (const CHeadingResult* heading : results.GetHeadingResults()) {
        heading->WriteToText(document);
    }
    // Contents entries and their targets are labelled anew on every run, so the old targets lose their marks first.
    for (const CBriefPage* page : document.GetPages()) {
        RemoveBookmarksByPrefix(*page, TocLabelPrefix);
    }
    results.GetTocResults().WriteToText(document);
    for (const CFootNoteGroup* group : results.GetFootNoteGroups()) {
        for (const CFootNote* footNote : group->GetFootNotes()) {
            footNote->WriteToText();
        }
    }
    results.GetBoxedTextResults().WriteToText();
}

} // namespace Lumora
