#pragma once

#include "hostapi/blocks/Block.h"
#include "lists/items/ListItemFeatures.h"

namespace Lumora {

class IPreOutText;

/// Describes the lines of one page for the list-item model.
class CListItemsFeaturesCalculator {
public:
    /// Takes all texts of the page and its top-level blocks, and keeps neither.
    CListItemsFeaturesCalculator(std::span<IPreOutText* const> texts, DocumentProcessing::BlockList blocks);

    /// A line that belongs to no paragraph is an internal error.
    CListItemFeatures CalcLineFeatures(const IPreOutText& text, int lineIndex) const;

private:
    CListItemFeatures::CPage page;
    Tsl::CArray<Tsl::CRect> pictures;
    Tsl::CArray<Tsl::CRect> tables;

    void CountBlocks(DocumentProcessing::BlockList blocks);
    void CountMarks(const IPreOutText& text);
};

} // namespace Lumora
