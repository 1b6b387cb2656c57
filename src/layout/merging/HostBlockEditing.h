#pragma once

#include "util/BlockTree.h"

#include <span>

namespace DocumentProcessing {
class ITextBlock;
}

/// Brings the host's blocks in line with text models that a correction has joined.
namespace Lumora {

class IPreOutText;

enum class BlockMerge {
    /// The lines of the two blocks were joined, so two blocks of a single line each still make a single line.
    SideBySide,
    OneBelowTheOther
};

/// The block that a text was made from. Not for the text of a table cell.
DocumentProcessing::ITextBlock& GetHostTextBlock(const IPreOutText& text);

/// Gives the target's block and page element the source's area, recognised lines and insets. The source's block stays
/// in the tree until the caller removes it.
void MergeHostTextBlocks(const IPreOutText& target, const IPreOutText& source, BlockMerge merge);

/// Squares the regions of the texts' blocks, except where that would run into another block.
void CreateHostRegionBlocks(std::span<IPreOutText* const> texts, const CBlockIdSet& excluded);

} // namespace Lumora
