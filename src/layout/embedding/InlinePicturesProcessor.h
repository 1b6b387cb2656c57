#pragma once

#include "hostapi/blocks/Block.h"

#include <span>

namespace Lumora {

class IPreOutText;

/// Makes the small pictures that stand in a line of text, or in a table cell, travel with that text: each becomes an
/// object between two words, or on a line of its own. It borrows the texts, which must have their paragraphs.
class CInlinePicturesProcessor {
public:
    explicit CInlinePicturesProcessor(std::span<IPreOutText* const> texts) : texts(texts) {}

    /// Does not look into tables.
    void ProcessBlockTree(DocumentProcessing::BlockList blocks) const;

private:
    IPreOutText* FindBlockText(const Image::IRegion& picture) const;
    void InsertPictureIntoTable(const DocumentProcessing::IBlock& picture) const;

    const std::span<IPreOutText* const> texts;
};

} // namespace Lumora
