#pragma once

#include "hostapi/blocks/Block.h"
#include "tessil/Geometry.h"

namespace DocumentProcessing {

enum class SeparatorStyle { Unknown = -1, Solid, Dotted };

/// A straight rule, in image pixels. It may be skewed.
class ISeparatorBlock : public IBlock {
public:
    /// The left end of a horizontal rule, the top end of a vertical one.
    virtual Tsl::CPoint GetStart() const = 0;
    virtual Tsl::CPoint GetEnd() const = 0;
    virtual int GetThickness() const = 0;
    virtual SeparatorStyle GetStyle() const = 0;
    /// The separator is a strip of blank paper, not a printed rule.
    virtual bool IsWhite() const = 0;
};

/// Rules that make up a frame or a ruling together.
class ISeparatorsBoxBlock : public IBlock {
public:
    virtual int GetSeparatorCount() const = 0;
    virtual const ISeparatorBlock& GetSeparator(int index) const = 0;
};

} // namespace DocumentProcessing
