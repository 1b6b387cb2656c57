#pragma once

#include "hostapi/blocks/Block.h"

namespace DocumentProcessing {

/// A photograph or a drawing.
class IRasterPictureBlock : public IBlock {
public:
    /// The picture may become an object in the line of text that it lies in.
    virtual bool MayBeInline() const = 0;
};

} // namespace DocumentProcessing
