#pragma once

#include "hostapi/blocks/Block.h"

namespace Lumora {

class IPreOutText;

/// Estimates for every line of a page how likely it is to begin a list item. The first line that is classified loads
/// the model for the whole process.
class CListItemsClassifier {
public:
    /// Takes all texts of the page, split into paragraphs, and its top-level blocks. The results are left in the lines.
    static void ClassifyPage(std::span<IPreOutText* const> texts, DocumentProcessing::BlockList blocks);
};

} // namespace Lumora
