/*
 * Keeps the text, table, picture and barcode elements of one page by the id of their block.
 * AttachToPage walks the block tree and sees to it that each text block meant to have text has an
 * element with a region and an orientation. The Create methods replace whatever element the block
 * had. JoinDocument passes the page id and the document's styles on to the texts already there,
 * and texts made later take the id from the store.
 */
#include "host/objects/elements/ElementStore.h"

#include "host/objects/elements/TextBarcode.h"
#include "host/objects/elements/TextPicture.h"
#include "host/objects/elements/TextTable.h"
#include "host/objects/text/ParagraphStyle.h"
#include "host/objects/text/Text.h"
#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/blocks/TextBlock.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"

#include <type_traits>

namespace Host {

using namespace DocumentProcessing;
using namespace TextLayout;

// Starts with a style collection of its own, which JoinDocument exchanges for the document's.
CElementStore::CElementStore() : CElementStore(Tsl::MakeObject<CStyleCollection>()) {}

CElementStore::CElementStore(Tsl::CPtr<IStyleCollection> documentStyles) : styles(std::move(documentStyles)) {}

template<class Element>
Element& CElementStore::Create(const CBlockId& blockId)
{
    TSL_ASSERT(!blockId.IsNull());
    const auto element = Tsl::MakeObject<Element>(blockId);
    if constexpr (std::is_same_v<Element, CText>) {
        element->SetPageId(pageId);
    }
    // Replaces an element of whatever type the block had, so FindElement no longer leads to the
    // earlier one.
    elements.insert_or_assign(element->GetBlockId(), element);
    return *element;
}

void CElementStore::AttachToPage(const IPage& page)
{
    CreateMissingTexts(page.GetLayout().GetRoot());
}

IPageElement* CElementStore::FindElement(const CBlockId& blockId) const
{
    const auto found = elements.find(blockId);
    return found == elements.end() ? nullptr : found->second.Get();
}

IText* CElementStore::FindText(const CBlockId& blockId) const
{
    return dynamic_cast<IText*>(FindElement(blockId));
}

IText& CElementStore::GetOrCreateText(const CBlockId& blockId)
{
    IText* text = FindText(blockId);
    // FindText also gives null for an element that is not a text, and such an element is replaced
    // here.
    return text != nullptr ? *text : Create<CText>(blockId);
}

ITextTable& CElementStore::CreateTable(const CBlockId& blockId)
{
    return Create<CTextTable>(blockId);
}

ITextPicture& CElementStore::CreatePicture(const CBlockId& blockId)
{
    return Create<CTextPicture>(blockId);
}

ITextBarcode& CElementStore::CreateBarcode(const CBlockId& blockId)
{
    return Create<CTextBarcode>(blockId);
}

IText& CElementStore::MoveParagraphs(const CBlockId& fromBlockId, int firstParagraph, const CBlockId& toBlockId)
{
    auto* source = dynamic_cast<CText*>(FindElement(fromBlockId));
    TSL_ASSERT(source != nullptr && fromBlockId != toBlockId);
    // At least one paragraph stays and at least one moves: of three paragraphs, the move may start
    // at 1 or 2.
    TSL_ASSERT(0 < firstParagraph && firstParagraph < source->GetParagraphCount());
    auto& target = Tsl::CheckCast<CText>(GetOrCreateText(toBlockId));
    source->MoveParagraphsTo(firstParagraph, target);
    return target;
}

void CElementStore::JoinDocument(PageId id, Tsl::CPtr<IStyleCollection> documentStyles)
{
    TSL_ASSERT(documentStyles != nullptr);
    IParagraphStyle* oldDefault = styles != nullptr ? &styles->GetDefaultStyle() : nullptr;
    IParagraphStyle& newDefault = documentStyles->GetDefaultStyle();
    pageId = id;
    for (const auto& [blockId, element] : elements) {
        auto* text = dynamic_cast<CText*>(element.Get());
        if (text == nullptr) {
            continue;
        }
        text->SetPageId(id);
        for (int i = 0; i < text->GetParagraphCount(); ++i) {
            IParagraph& paragraph = text->GetParagraph(i);
            // The default style is recognised by its address. Paragraphs that point to another
            // style keep it, and without an old collection none is changed.
            if (oldDefault != nullptr && paragraph.GetStyle() == oldDefault) {
                paragraph.SetStyle(&newDefault);
            }
        }
    }
    // Comes last because oldDefault points into the old collection, which may be released here.
    styles = std::move(documentStyles);
}

void CElementStore::CreateMissingTexts(const IBlock& block)
{
    for (const auto& child : block.GetChildren()) {
        CreateMissingTexts(*child);
    }
    if (block.GetType() != BlockType::Text) {
        return;
    }
    const CTextOrientation orientation = Tsl::CheckCast<const ITextBlock>(block).GetProperties().orientation;
    if (orientation.direction == WritingDirection::NoText) {
        return;
    }
    IText& text = GetOrCreateText(block.GetId());
    // A text that already has a region keeps it along with its shape and orientation, so attaching
    // again does not undo them.
    if (!text.GetRegion().IsEmpty()) {
        return;
    }
    // A block that is never analysed still needs a place and an orientation.
    text.SetRegion(block.GetRegion());
    text.SetShape(block.GetRegion());
    // The properties are read, changed in one field and written back, so the others keep their
    // values.
    CRecognizedTextProperties properties = text.GetRecognizedText().GetProperties();
    properties.orientation = orientation;
    text.GetRecognizedText().SetProperties(properties);
}

} // namespace Host
