#pragma once

#include "hostapi/blocks/SeparatorBlock.h"
#include "textmodel/IPreOutText.h"

#include <span>

namespace Lumora {

/// A page as the search for entry fields sees it: texts, rules and other blocks, in image pixels. It borrows them all.
class CFormPage {
public:
    CFormPage(DocumentProcessing::IPage& page, std::span<IPreOutText* const> texts);

    DocumentProcessing::IPage& HostPage() const { return page; }
    std::span<IPreOutText* const> Texts() const { return texts; }
    /// The texts that are not written in columns. No other gets a field.
    std::span<IPreOutText* const> HorizontalTexts() const { return horizontalTexts; }
    /// The mean over all letters, and the measure of every tolerance. NoXHeight when no word has one.
    int XHeight() const { return xHeight; }

    /// The tables and all blocks without children, those in tables and in boxes of rules too.
    std::span<const DocumentProcessing::IBlock* const> Blocks() const { return blocks; }
    std::span<const DocumentProcessing::ISeparatorBlock* const> Separators() const { return separators; }

    /// For the greater part; the pictures are taken a little larger than they are.
    bool IsInsidePictureOrBarcode(const Tsl::CRect& rect) const;
    /// It is enough that the left or the right side is.
    bool IsInsideTable(const Tsl::CRect& rect) const;
    /// Whether a solid rule runs down the whole height of the rectangle, through it or no farther off than given.
    bool IsRectCrossedByVerticalSeparator(const Tsl::CRect& rect, int maxDistance) const;

    /// The columns that the long texts stand in; 1 at least.
    int CountColumns() const;

private:
    DocumentProcessing::IPage& page;
    std::span<IPreOutText* const> texts;
    Tsl::CArray<IPreOutText*> horizontalTexts;
    int xHeight;
    Tsl::CArray<const DocumentProcessing::IBlock*> blocks;
    Tsl::CArray<const DocumentProcessing::ISeparatorBlock*> separators;
    Tsl::CArray<Tsl::CRect> pictureRects;
    Tsl::CArray<Tsl::CRect> tableRects;

    void CollectBlocks(const DocumentProcessing::IBlock& container);
    void AddBlock(const DocumentProcessing::IBlock& block);
};

} // namespace Lumora
