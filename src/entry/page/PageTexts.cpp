#include "entry/page/PageTexts.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/blocks/TableBlock.h"
#include "hostapi/blocks/TextBlock.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "textmodel/IPreOutText.h"
#include "util/BlockTree.h"

#include <algorithm>

namespace Lumora {

using namespace DocumentProcessing;

CPageTexts::CPageTexts(IPage& page, std::span<IBlock* const> blocks) : page(page), blocks(blocks) {}

void CPageTexts::CollectOtherTexts()
{
    Tsl::CHashTable<const IBlock*> listed;
    for (const IBlock* block : blocks) {
        listed.Add(block);
    }
    CollectOtherTexts(page.GetLayout().GetRoot().GetChildren(), listed);
}

void CPageTexts::CollectOtherTexts(BlockList children, const Tsl::CHashTable<const IBlock*>& listed)
{
    for (const auto& block : children) {
        if (listed.Has(block.Get())) {
            continue;
        }
        if (block->GetType() == BlockType::Text) {
            const TextLayout::IText* text = page.GetElementStore().FindText(block->GetId());
            if (text == nullptr) {
                continue;
            }
            otherTexts.Add(&text->GetRecognizedText());
        }
        CollectOtherTexts(block->GetChildren(), listed);
    }
}

void CPageTexts::BuildTextWriters(const ILumoraParams& params)
{
    TSL_ASSERT(writers.IsEmpty());
    for (const IBlock* block : blocks) {
        if (const auto* table = dynamic_cast<const ITableBlock*>(block)) {
            for (const CTableCell& cell : table->GetCells()) {
                AddWriter(cell.block, &cell, params);
            }
        } else {
            AddWriter(block, nullptr, params);
        }
    }
}

void CPageTexts::AddWriter(const IBlock* block, const CTableCell* cell, const ILumoraParams& params)
{
    const auto* textBlock = dynamic_cast<const ITextBlock*>(block);
    if (textBlock == nullptr) {
        return;
    }
    if (textBlock->GetProperties().orientation.direction == WritingDirection::NoText) {
        TSL_ASSERT(textBlock->GetRecognitionResult().lines.IsEmpty());
        return;
    }
    models.Add(&writers.AddNew(page, *textBlock, cell, params).GetModel());
}

void CPageTexts::RemoveBlocks(std::span<const CBlockId> removed)
{
    const auto isRemoved = [removed](const CBlockId& id) { return std::ranges::find(removed, id) != removed.end(); };
    blocks.DeleteIf([&](const IBlock* block) { return isRemoved(block->GetId()); });
    otherTexts.DeleteIf([&](const TextLayout::IRecognizedText* text) { return isRemoved(text->GetBlockId()); });
    models.DeleteIf([&](const IPreOutText* model) { return isRemoved(model->GetIdentity()); });
    writers.DeleteIf([&](const CTextWriter* writer) { return isRemoved(writer->GetModel().GetIdentity()); });

    for (const CBlockId& id : removed) {
        const bool wasInTree = RemoveBlockFromTree(page.GetLayout().GetRoot(), id);
        TSL_ASSERT(wasInTree);
    }
}

} // namespace Lumora
