#pragma once

#include "hostapi/blocks/Block.h"
#include "tessil/Array.h"
#include "tessil/Map.h"

/// Searches in the host's tree of layout blocks. They descend into containers only, not into tables.
namespace Lumora {

using CBlockIdSet = Tsl::CHashTable<DocumentProcessing::CBlockId>;

/// A text, a table, a raster picture or a barcode: the blocks that get a page element.
bool IsContentBlock(const DocumentProcessing::IBlock& block);

/// The block with the identity, or null. A container is never the answer.
DocumentProcessing::IBlock* FindHostBlockById(const DocumentProcessing::IContainerBlock& container,
                                              const DocumentProcessing::CBlockId& id);

/// Takes the block out of its container. False when the tree does not hold it.
bool RemoveBlockFromTree(DocumentProcessing::IContainerBlock& container, const DocumentProcessing::CBlockId& id);

/// The regions of the separators and separator boxes in and below the block.
Tsl::CObjectArray<const Image::IRegion> CollectHostLeafBlocks(const DocumentProcessing::IBlock& block);

/// Whether a content block in or below the block shares a pixel with the region, which must not be empty.
/// An excluded block does not count, nor does anything inside it.
bool AnyBlockIntersectsRegion(const DocumentProcessing::IBlock& block, const CBlockIdSet& excluded,
                              const Image::IRegion& region);

} // namespace Lumora
