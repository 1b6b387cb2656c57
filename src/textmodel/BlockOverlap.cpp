/*
 * Searches the block tree of the page for a block whose bounding rectangle meets that of the text.
 * Containers are descended into, and the search stops at the first hit.
 */
#include "textmodel/BlockOverlap.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "textmodel/IPreOutText.h"

#include <algorithm>

namespace Lumora {

namespace {

using DocumentProcessing::BlockType;
using DocumentProcessing::IBlock;

bool HasBlockOver(const IBlock& block, const Tsl::CRect& rect, const DocumentProcessing::CBlockId& ownId)
{
    switch (block.GetType()) {
    case BlockType::Separator:
        return false;
    case BlockType::Container: {
        // A container's own rectangle is not tested, since it may span the text without any child
        // touching it.
        const DocumentProcessing::BlockList children = block.GetChildren();
        return std::ranges::any_of(children,
                                   [&](const Tsl::CPtr<IBlock>& child) { return HasBlockOver(*child, rect, ownId); });
    }
    default:
        // The tree includes the text's own block, which would otherwise always match itself.
        return block.GetId() != ownId && block.GetRegion().GetBoundingRect().Intersects(rect);
    }
}

} // namespace

bool TextBlockIntersectsOtherBlocks(const IPreOutText& text)
{
    return HasBlockOver(text.GetPage().GetLayout().GetRoot(), text.GetRegion().GetBoundingRect(), text.GetIdentity());
}

} // namespace Lumora
