/*
 * Writes a decided heading into the host document by giving each of its paragraphs a style for its
 * level and a bookmark with the heading's label. The result's lines are first grouped into
 * paragraphs, and each is then looked up in the host text.
 */
#include "pagemodel/results/HeadingResult.h"

#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/Text.h"
#include "notes/headings/HeadingStyle.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "util/DefaultStyle.h"

namespace Lumora {

TextLayout::IParagraphStyle& FindOrAddStyle(const CBriefLineAllocator& document, TextLayout::ParagraphStyleKind kind,
                                            int level)
{
    // The first argument selects the overload that takes the style collection, so this call does
    // not recurse.
    return Lumora::FindOrAddStyle(document.GetDocumentStructure().GetStyles(), kind, level);
}

// The same index is used on both sides, so the host text must be divided into paragraphs exactly
// as the page model is.
TextLayout::IParagraph& GetHostParagraph(const CBriefParagraph& paragraph)
{
    TextLayout::IText* hostText = paragraph.GetText().GetHostText();
    TSL_ASSERT(hostText != nullptr && paragraph.GetIndex() < hostText->GetParagraphCount());
    return hostText->GetParagraph(paragraph.GetIndex());
}

void CHeadingResult::WriteToText(const CBriefLineAllocator& document) const
{
    Tsl::CArray<CBriefParagraph*> paragraphs;
    CBriefLineAllocator::GroupLinesByBlock(lines, paragraphs);
    const TextLayout::ParagraphStyleKind kind =
        isNumerator ? TextLayout::ParagraphStyleKind::HeadingNumbering : TextLayout::ParagraphStyleKind::Heading;
    for (const CBriefParagraph* paragraph : paragraphs) {
        if (!paragraph->GetText().GetPage().IsLoaded()) {
            continue;
        }
        TextLayout::IParagraph& host = GetHostParagraph(*paragraph);
        host.SetStyle(&FindOrAddStyle(document, kind, level));
        // The range ends before the paragraph mark. Paragraphs of one heading share the label.
        host.AddBookmark(label, {0, host.GetLengthWithoutMark()});
    }
}

} // namespace Lumora
