/*
 * Stores one checkmark by value for the block: the setter replaces it whole, and the getter hands
 * out a reference to the member, so a reference taken earlier shows later changes.
 */
#pragma once

#include "host/objects/blocks/Block.h"
#include "hostapi/blocks/CheckmarkBlock.h"

namespace Host {

class CCheckmarkBlock final
    : public CBlock<DocumentProcessing::ICheckmarkBlock, DocumentProcessing::BlockType::Checkmark> {
public:
    using CBlock::CBlock;

    const DocumentProcessing::CCheckmark& GetCheckmark() const override { return checkmark; }
    void SetCheckmark(const DocumentProcessing::CCheckmark& value) override { checkmark = value; }

private:
    DocumentProcessing::CCheckmark checkmark;
};

} // namespace Host
