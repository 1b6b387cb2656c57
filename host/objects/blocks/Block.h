#pragma once

#include "hostapi/blocks/Block.h"
#include "tessil/Geometry.h"

namespace Host {

/// What blocks of all types have in common.
class CBlockState {
public:
    void SetBackgroundColor(Image::CColor color) { backgroundColor = color; }
    void SetMayBeBackground(bool value) { mayBeBackground = value; }
    void SetOrderNumber(int number) { orderNumber = number; }

protected:
    explicit CBlockState(const Tsl::CRect& rect);

    DocumentProcessing::CBlockId id;
    Tsl::CPtr<const Image::IRegion> region;
    Image::CColor backgroundColor = Image::NoColor;
    bool mayBeBackground = true;
    int orderNumber = DocumentProcessing::NoOrderNumber;
    Tsl::CObjectArray<DocumentProcessing::IBlock> children;

private:
    friend class CBlockLayout;
    friend struct CArchiveAccess;
};

/// Implements the part of a block's interface that all types share.
template<class Interface, DocumentProcessing::BlockType Type>
class CBlock : public Interface, public CBlockState {
public:
    explicit CBlock(const Tsl::CRect& rect = {}) : CBlockState(rect) {}

    const DocumentProcessing::CBlockId& GetId() const final { return id; }
    DocumentProcessing::BlockType GetType() const final { return Type; }
    const Image::IRegion& GetRegion() const final { return *region; }
    void SetRegion(const Image::IRegion& newRegion) final { region = newRegion.Copy(); }
    Image::CColor GetBackgroundColor() const final { return backgroundColor; }
    bool MayBeBackground() const final { return mayBeBackground; }
    int GetOrderNumber() const final { return orderNumber; }
    DocumentProcessing::BlockList GetChildren() const final { return children; }
};

} // namespace Host
