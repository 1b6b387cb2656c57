#pragma once

#include "hostapi/blocks/Block.h"

#include <span>

namespace DocumentProcessing {
class IBarcodeBlock;
class IPage;
class ITableBlock;
} // namespace DocumentProcessing
namespace TextLayout {
class IElementStore;
class IPageElement;
class ITextBarcode;
class ITextPicture;
class ITextTable;
} // namespace TextLayout

namespace Lumora {

class ILumoraParams;
class IPreOutText;

/// Makes the page elements of a page's tables, pictures and barcodes from their blocks. The texts of text blocks are
/// left to the text writers.
class CNonTextualPageElementsBuilder {
public:
    CNonTextualPageElementsBuilder(DocumentProcessing::IPage& page, const ILumoraParams& params);

    /// Builds the elements of the blocks and of all blocks inside them. A block of a type that has no element loses
    /// the one it had.
    void BuildFromContainer(DocumentProcessing::BlockList children) const;

    /// For when the texts have been written: puts those of table cells into their cells, with their background colours.
    void AddBlockElements(std::span<IPreOutText* const> texts) const;

private:
    DocumentProcessing::IPage& page;
    const ILumoraParams& params;
    TextLayout::IElementStore& store;

    TextLayout::IPageElement* CreateElement(const DocumentProcessing::IBlock& block) const;

    TextLayout::ITextTable& BuildTable(const DocumentProcessing::ITableBlock& block) const;
    void SetTableGrid(const DocumentProcessing::ITableBlock& block, TextLayout::ITextTable& table) const;
    void AddTableCells(const DocumentProcessing::ITableBlock& block, TextLayout::ITextTable& table) const;
    static void SetTableBorders(const DocumentProcessing::ITableBlock& block, TextLayout::ITextTable& table);

    TextLayout::ITextPicture& BuildPicture(const DocumentProcessing::IBlock& block) const;

    TextLayout::ITextBarcode& BuildBarcode(const DocumentProcessing::IBarcodeBlock& block) const;
    void WriteBarcodeText(const DocumentProcessing::IBarcodeBlock& block, TextLayout::ITextBarcode& barcode) const;
};

} // namespace Lumora
