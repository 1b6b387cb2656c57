#pragma once

#include "hostapi/blocks/Block.h"

#include <span>

namespace Lumora {

class IPreOutText;

/// Makes the small pictures that stand in a line of text, or in a table cell, travel with that text: each becomes an
/// object between two words, or on a line of its own. The texts must have their paragraphs.
class CInlinePicturesProcessor {
public:
    /// Takes the pictures among the blocks and below them, except those in tables.
    static void ProcessBlockTree(std::span<IPreOutText* const> texts, DocumentProcessing::BlockList blocks);
};

} // namespace Lumora
