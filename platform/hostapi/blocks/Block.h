#pragma once

#include "hostapi/blocks/BlockId.h"
#include "hostapi/image/Color.h"
#include "hostapi/image/Region.h"
#include "tessil/Object.h"

#include <span>

namespace DocumentProcessing {

/// Each type but FilledPicture has an interface of its own that its blocks can be cast to.
enum class BlockType {
    Container,
    Text,
    Table,
    RasterPicture,
    /// An area of one colour: the block's background colour.
    FilledPicture,
    Separator,
    SeparatorsBox,
    Barcode,
    Checkmark
};

/// The order number of a block that the host has not placed in a reading order.
constexpr int NoOrderNumber = -1;

class IBlock;
/// A view of a block's children, valid until a child is added or removed.
using BlockList = std::span<const Tsl::CPtr<IBlock>>;

/// An area that the host's segmentation found on a page, in image pixels. The page's layout owns it.
class IBlock : public virtual Tsl::IObject {
public:
    /// Null until the block joins a layout.
    virtual const CBlockId& GetId() const = 0;
    virtual BlockType GetType() const = 0;

    /// SetRegion puts another object in its place, so whoever holds this one keeps the old shape.
    virtual const Image::IRegion& GetRegion() const = 0;
    /// The block keeps a copy.
    virtual void SetRegion(const Image::IRegion& region) = 0;

    virtual Image::CColor GetBackgroundColor() const = 0;
    /// False for a picture that stays in the foreground whatever text lies over it.
    virtual bool MayBeBackground() const = 0;
    /// The block's place in a reading order that the host insists on, or NoOrderNumber.
    virtual int GetOrderNumber() const = 0;

    /// The blocks of a container, the content blocks of a table's cells or the separators of a box; else empty.
    virtual BlockList GetChildren() const = 0;
};

/// A group of blocks with no content of its own.
class IContainerBlock : public IBlock {
public:
    virtual void RemoveChild(int index) = 0;
};

} // namespace DocumentProcessing
