#pragma once

#include "hostapi/blocks/Block.h"
#include "output/writer/TextWriter.h"
#include "tessil/Map.h"
#include "tessil/PointerArray.h"

namespace TextLayout {
class IRecognizedText;
}

namespace Lumora {

/// The lists that the page operation works on, kept consistent with each other and with the host's block tree.
/// It owns the text writers, and through them the text models.
class CPageTexts {
public:
    CPageTexts(DocumentProcessing::IPage& page, std::span<DocumentProcessing::IBlock* const> blocks);

    /// The blocks that the host asked to have processed.
    std::span<DocumentProcessing::IBlock* const> Blocks() const { return blocks; }
    /// The recognised texts of the page's other text blocks.
    std::span<TextLayout::IRecognizedText* const> OtherTexts() const { return otherTexts; }
    /// One for each listed text block, and each cell of a listed table, that holds text.
    std::span<CTextWriter* const> Writers() const { return writers.Span(); }
    /// The writers' models, in the same order.
    std::span<IPreOutText* const> Models() const { return models; }

    void CollectOtherTexts();
    void BuildTextWriters(const ILumoraParams& params);
    /// Takes blocks that were merged into others out of every list and out of the page.
    void RemoveBlocks(std::span<const DocumentProcessing::CBlockId> removed);

private:
    DocumentProcessing::IPage& page;
    Tsl::CArray<DocumentProcessing::IBlock*> blocks;
    Tsl::CArray<TextLayout::IRecognizedText*> otherTexts;
    Tsl::CPointerArray<CTextWriter> writers;
    Tsl::CArray<IPreOutText*> models;

    void CollectOtherTexts(DocumentProcessing::BlockList children,
                           const Tsl::CHashTable<const DocumentProcessing::IBlock*>& listed);
    void AddWriter(const DocumentProcessing::IBlock* block, const DocumentProcessing::CTableCell* cell,
                   const ILumoraParams& params);
};

} // namespace Lumora
