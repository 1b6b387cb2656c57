#include "paragraphs/overflow/ContinuedParagraphs.h"

#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "output/corrections/HyphenationCorrector.h"
#include "output/document/DocumentStructureWriter.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

CContinuedParagraphs::CContinuedParagraphs(const CBriefLineAllocator& batch, const CEarlierPage& earlier)
    : batch(batch), firstNewPage(earlier.firstNewPage)
{
    for (const CBriefPage* page : batch.GetPages()) {
        if (page->IsLoaded()) {
            MapElements(*page);
        }
    }
    if (earlier.rebuilt != nullptr) {
        TSL_ASSERT(earlier.rebuilt->IsLoaded() && earlier.rebuilt->GetPageIndex() < firstNewPage);
        MapElements(*earlier.rebuilt);
    }
}

void CContinuedParagraphs::MapElements(const CBriefPage& page)
{
    for (CBriefPageElement* element : page.GetElements()) {
        TSL_ASSERT(element->GetHostElement() != nullptr);
        if (const auto* text = dynamic_cast<const TextLayout::IText*>(element->GetHostElement())) {
            elements.Set(text, element);
        }
    }
}

CBriefPageElement& CContinuedParagraphs::ElementOf(const TextLayout::IText& text) const
{
    CBriefPageElement* const* element = elements.Find(&text);
    TSL_ASSERT(element != nullptr && *element != nullptr && IsTextElement(**element));
    return **element;
}

CBriefParagraph* CContinuedParagraphs::FindBriefParagraph(const TextLayout::IParagraph& paragraph, int position) const
{
    TSL_ASSERT(0 <= position && position < paragraph.GetLength());
    const TextLayout::CTextPiece piece = paragraph.GetTextPiece(position);
    if (piece.text == nullptr) {
        return nullptr;
    }
    const CBriefText* text = ElementOf(*piece.text).GetText();
    TSL_ASSERT(text != nullptr);
    if (piece.paragraphIndex < 0 || piece.paragraphIndex >= text->GetParagraphCount()) {
        return nullptr;
    }
    return &text->GetParagraph(piece.paragraphIndex);
}

std::optional<int> CContinuedParagraphs::PageIndexOf(const TextLayout::IParagraph& paragraph, int position) const
{
    const CBriefPage* page = batch.FindBriefPage(paragraph.GetPageId(position));
    if (page == nullptr) {
        return std::nullopt;
    }
    return page->GetPageIndex();
}

// A flow shows the elements of a page that is not loaded as items that no join and no chain takes, so a section that
// reaches no loaded page has nothing to join: every chunk writes the sections of all pages so far, and the items of
// every one would be made only to be passed over.
void CContinuedParagraphs::ForEachFlow(
    const std::function<void(const TextLayout::IDocumentSection&, const TextLayout::IDocumentFlow&)>& action) const
{
    for (const Tsl::CPtr<TextLayout::IDocumentSection>& section : batch.GetDocumentStructure().GetSections()) {
        if (!ReachesLoadedPage(*section)) {
            continue;
        }
        if (const TextLayout::IDocumentFlow* flow = section->GetMainFlow()) {
            action(*section, *flow);
        }
        for (const TextLayout::IDocumentFlow* flow : section->GetFurtherFlows()) {
            action(*section, *flow);
        }
    }
}

bool CContinuedParagraphs::ReachesLoadedPage(const TextLayout::IDocumentSection& section) const
{
    const TextLayout::IDocumentStructure& structure = batch.GetDocumentStructure();
    const int first = std::max(section.GetFirstPageIndex(), 0);
    const int last = std::min(section.GetLastPageIndex(), structure.GetPageCount() - 1);
    for (int index = first; index <= last; ++index) {
        if (structure.GetPage(index).IsLoaded()) {
            return true;
        }
    }
    return false;
}

// A frame group anchored in the second paragraph stands between the two where the paragraphs are on different pages
// or columns, or where the group keeps its place against its anchor.
bool CContinuedParagraphs::HasFrameReferenceBreak(const TextLayout::IDocumentSection& section,
                                                  const TextLayout::IParagraph& first,
                                                  const TextLayout::IParagraph& second)
{
    for (int index = 0; index < second.GetBookmarkCount(); ++index) {
        const Tsl::CUnicodeString& name = second.GetBookmark(index).name;
        if (!std::u16string_view(name).starts_with(InsetReferencePrefix)) {
            continue;
        }
        if (first.GetPageId(0) != second.GetPageId(0) || first.GetColumn(0) != second.GetColumn(0)) {
            return true;
        }
        for (const Tsl::CPtr<TextLayout::IDocumentFrameGroup>& group : section.GetFrameGroups()) {
            const TextLayout::CFrameGroupProperties& properties = group->GetProperties();
            if (properties.referenceName == name && properties.anchorOffset != TextLayout::NoOffset) {
                return true;
            }
        }
    }
    return false;
}

// The longer piece tells the alignment; the joined paragraph keeps the indents and the space above of the first and
// the space below of the second.
void CContinuedParagraphs::Join(CHyphenationCorrector& corrector, TextLayout::IParagraph& first,
                                TextLayout::IParagraph& second)
{
    corrector.JoinParagraphs(first, second);
    TextLayout::CParagraphParams& firstParams = first.GetParams();
    TextLayout::CParagraphParams& secondParams = second.GetParams();
    if (first.GetLineCount() <= second.GetLineCount()) {
        firstParams.alignment = secondParams.alignment;
    } else {
        secondParams.alignment = firstParams.alignment;
    }
    secondParams.leftIndent = firstParams.leftIndent;
    secondParams.rightIndent = firstParams.rightIndent;
    secondParams.spaceBefore = firstParams.spaceBefore;
    firstParams.spaceAfter = secondParams.spaceAfter;
    const bool isJoined = first.JoinWithNext();
    TSL_ASSERT(isJoined);
}

} // namespace Lumora
