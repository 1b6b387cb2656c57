/*
 * Adds to the common block one flag, whether a raster picture may be inline, which stays true
 * until a caller clears it; a filled picture needs nothing beyond the common block.
 */
#pragma once

#include "host/objects/blocks/Block.h"
#include "hostapi/blocks/RasterPictureBlock.h"

namespace Host {

class CRasterPictureBlock final
    : public CBlock<DocumentProcessing::IRasterPictureBlock, DocumentProcessing::BlockType::RasterPicture> {
public:
    using CBlock::CBlock;

    bool MayBeInline() const override { return mayBeInline; }
    void SetMayBeInline(bool value) { mayBeInline = value; }

private:
    bool mayBeInline = true;
};

using CFilledPictureBlock = CBlock<DocumentProcessing::IBlock, DocumentProcessing::BlockType::FilledPicture>;

} // namespace Host
