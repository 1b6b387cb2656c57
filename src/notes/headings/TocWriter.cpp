/*
 * Carries the found contents entries and the headings they name into the host's written
 * paragraphs. The entries go first: each one styles its paragraph, marks its page number and gets
 * a link whose address is its label. Then the target areas get bookmarks under their labels, so
 * link and target meet by that text alone. Paragraphs of pages that are not loaded are passed over
 * on both sides.
 */
#include "hostapi/textlayout/Hyperlink.h"
#include "hostapi/textlayout/Paragraph.h"
#include "notes/headings/HeadingStyle.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/TocResults.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"

namespace Lumora {

void CTocItem::WriteToText(const CBriefLineAllocator& document) const
{
    const CBriefPage* page = document.FindBriefPage(pageId);
    TSL_ASSERT(page != nullptr);
    TSL_ASSERT(!page->IsBuiltFromLoadedPage() || IsCurrent());
    if (!page->IsLoaded() || firstLine == nullptr) {
        return;
    }
    // A paragraph that was split or joined after the entry was found is no longer the entry.
    const CBriefParagraph* paragraph = firstLine->GetParagraph();
    // The stored page number range counts characters of this paragraph, so its lines must be the
    // same: an entry found on 2 lines is dropped once its paragraph has 3.
    if (paragraph == nullptr || &paragraph->GetLine(0) != firstLine || paragraph->GetLineCount() != lineCount) {
        return;
    }
    TSL_ASSERT(paragraph->GetText().GetPage().GetPageValue() == pageId);
    TextLayout::IParagraph& host = GetHostParagraph(*paragraph);
    host.SetStyle(
        &FindOrAddStyle(document, TextLayout::ParagraphStyleKind::ContentsEntry, TextLayout::IParagraphStyle::NoLevel));
    // An empty range leaves the page number unmarked, while the style and the link are still
    // written.
    if (pageNumberEnd > pageNumberStart) {
        host.SetTextMark(TextLayout::CTextRange::Between(pageNumberStart, pageNumberEnd),
                         TextLayout::TextMarkKind::ContentsPageNumber, u"");
    }
    if (!label.IsEmpty()) {
        const auto link = Tsl::CreateObject<TextLayout::IHyperlink>(TextLayout::IHyperlink::ClassName);
        link->SetKind(TextLayout::HyperlinkKind::Document);
        link->SetAddress(label);
        host.SetHyperlink({0, host.GetLengthWithoutMark()}, link.Get());
    }
}

void CTocResults::WriteToText(const CBriefLineAllocator& document) const
{
    for (const CTocItem& item : items) {
        item.WriteToText(document);
    }
    for (const CTocArea& area : areas) {
        Tsl::CArray<CBriefLine*> lines;
        // The grouping takes an array of non-const lines, hence the cast.
        for (const CBriefLine* line : area.lines) {
            lines.Add(const_cast<CBriefLine*>(line));
        }
        Tsl::CArray<CBriefParagraph*> paragraphs;
        CBriefLineAllocator::GroupLinesByBlock(lines, paragraphs);
        // An area whose lines fall into several paragraphs puts the same label on each loaded one.
        for (const CBriefParagraph* paragraph : paragraphs) {
            if (!paragraph->GetText().GetPage().IsLoaded()) {
                continue;
            }
            TSL_ASSERT(!area.label.IsEmpty());
            TextLayout::IParagraph& host = GetHostParagraph(*paragraph);
            host.AddBookmark(area.label, {0, host.GetLengthWithoutMark()});
        }
    }
}

} // namespace Lumora
