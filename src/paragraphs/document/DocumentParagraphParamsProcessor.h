#pragma once

#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CBriefLineAllocator;

/// Gives every paragraph of the loaded pages of a batch its space before and after, its alignment, justification and
/// indents, its tab stops and its shading, in the host paragraphs, after the output wrote the pages'
/// structure. It owns the text stream of the batch for as long as it lives.
class CDocumentParagraphParamsProcessor {
public:
    explicit CDocumentParagraphParamsProcessor(const CBriefLineAllocator& batch);

    void Process();

    std::span<CTextStreamItem* const> GetItems() const { return items.Span(); }

private:
    const CBriefLineAllocator& batch;
    Tsl::CPointerArray<CTextStreamItem> items;

    void CollectItems();
    void SetSpaces() const;
    void ProcessHorizontalParams();
    /// By the trained models, or by the rules when the options ask for them.
    void ProcessHorizontalParams(const CTextStreamItem& item) const;
    /// The cells that stand exactly above one another, each group as one item.
    Tsl::CPointerArray<CTextStreamItem> JoinTableCellItems() const;
    void SetColors() const;
};

} // namespace Lumora
