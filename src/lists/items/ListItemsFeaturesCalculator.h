#pragma once

#include "hostapi/blocks/Block.h"
#include "lists/items/ListItemFeatures.h"

namespace Lumora {

class IPreOutParagraph;
class IPreOutText;

/// Describes the lines of one page for the list-item model.
class CListItemsFeaturesCalculator {
public:
    /// Takes all texts of the page and its top-level blocks, and keeps neither.
    CListItemsFeaturesCalculator(std::span<IPreOutText* const> texts, DocumentProcessing::BlockList blocks);

    /// The index counts from the paragraph's first line.
    CListItemFeatures CalcLineFeatures(const IPreOutParagraph& paragraph, int lineIndex) const;

private:
    void CountBlocks(DocumentProcessing::BlockList blocks);
    void CountMarks(const IPreOutText& text);

    CListItemFeatures::CPage page;
    Tsl::CArray<Tsl::CRect> pictures;
    Tsl::CArray<Tsl::CRect> tables;
};

} // namespace Lumora
