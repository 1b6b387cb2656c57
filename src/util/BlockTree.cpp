/*
 * Walks the host's block tree depth first, in child order, to find, remove, collect or test
 * blocks. Each walk recurses into blocks whose type is Container and judges the others by identity
 * or type. Finding, removing and testing for an intersection stop at the first hit.
 */
#include "util/BlockTree.h"

#include "hostapi/image/Region.h"

#include <algorithm>

namespace Lumora {

using namespace DocumentProcessing;

namespace {

// The walks choose their path by block type, so a block of type Container must also implement
// IContainerBlock.
IContainerBlock& AsContainer(IBlock& block)
{
    auto* container = dynamic_cast<IContainerBlock*>(&block);
    TSL_ASSERT(container != nullptr);
    return *container;
}

} // namespace

bool IsContentBlock(const IBlock& block)
{
    const BlockType type = block.GetType();
    return type == BlockType::Text || type == BlockType::Table || type == BlockType::RasterPicture ||
           type == BlockType::Barcode;
}

IBlock* FindHostBlockById(const IContainerBlock& container, const CBlockId& id)
{
    for (const auto& child : container.GetChildren()) {
        if (child->GetType() == BlockType::Container) {
            if (IBlock* found = FindHostBlockById(AsContainer(*child), id)) {
                return found;
            }
        } else if (child->GetId() == id) {
            return child.Get();
        }
    }
    return nullptr;
}

bool RemoveBlockFromTree(IContainerBlock& container, const CBlockId& id)
{
    const BlockList children = container.GetChildren();
    for (int i = 0; i < std::ssize(children); ++i) {
        IBlock& child = *children[i];
        if (child.GetType() == BlockType::Container) {
            if (RemoveBlockFromTree(AsContainer(child), id)) {
                return true;
            }
        } else if (child.GetId() == id) {
            // The index still fits the container, because nothing has been removed before this
            // point and the walk ends right after it.
            container.RemoveChild(i);
            return true;
        }
    }
    return false;
}

Tsl::CObjectArray<const Image::IRegion> CollectHostLeafBlocks(const IBlock& block)
{
    Tsl::CObjectArray<const Image::IRegion> regions;
    if (block.GetType() == BlockType::Separator || block.GetType() == BlockType::SeparatorsBox) {
        // The array is given the block's own region, not a newly built one.
        regions.Add(&block.GetRegion());
    } else if (block.GetType() == BlockType::Container) {
        for (const auto& child : block.GetChildren()) {
            regions.AddArray(CollectHostLeafBlocks(*child));
        }
    }
    return regions;
}

bool AnyBlockIntersectsRegion(const IBlock& block, const CBlockIdSet& excluded, const Image::IRegion& region)
{
    TSL_ASSERT(!region.IsEmpty());
    // Tested before the descent, so that excluding a container rules out its whole subtree.
    if (excluded.Has(block.GetId())) {
        return false;
    }
    if (block.GetType() == BlockType::Container) {
        return std::ranges::any_of(
            block.GetChildren(), [&](const auto& child) { return AnyBlockIntersectsRegion(*child, excluded, region); });
    }
    // A separator never counts, even where it covers the region.
    return IsContentBlock(block) && block.GetRegion().Intersects(region);
}

} // namespace Lumora
