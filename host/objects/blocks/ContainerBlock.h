#pragma once

#include "host/objects/blocks/Block.h"

namespace Host {

/// A group of blocks. It is filled before it joins a page, which then gives identities to all of them.
class CContainerBlock final
    : public CBlock<DocumentProcessing::IContainerBlock, DocumentProcessing::BlockType::Container> {
public:
    using CBlock::CBlock;

    void AddChild(Tsl::CPtr<DocumentProcessing::IBlock> block)
    {
        TSL_ASSERT(block != nullptr);
        children.Add(std::move(block));
    }
    void RemoveChild(int index) override { children.DeleteAt(index); }
};

} // namespace Host
