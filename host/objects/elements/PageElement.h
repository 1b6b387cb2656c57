#pragma once

#include "host/objects/image/Region.h"
#include "hostapi/textlayout/PageElement.h"

namespace Host {

/// What all page elements have in common, under the interface of one type of them.
template<class Interface, TextLayout::PageElementType Type>
class CPageElement : public Interface {
public:
    explicit CPageElement(const DocumentProcessing::CBlockId& id) : blockId(id) {}
    CPageElement(const CPageElement&) = delete;
    CPageElement& operator=(const CPageElement&) = delete;

    TextLayout::PageElementType GetType() const override { return Type; }
    const DocumentProcessing::CBlockId& GetBlockId() const override { return blockId; }

    const Image::IRegion& GetRegion() const override { return *region; }
    void SetRegion(const Image::IRegion& newRegion) override { region->Assign(newRegion); }
    const Image::IRegion& GetShape() const override { return *shape; }
    void SetShape(const Image::IRegion& newShape) override { shape->Assign(newShape); }
    int GetColumn() const override { return column; }
    void SetColumn(int newColumn) override { column = newColumn; }

private:
    DocumentProcessing::CBlockId blockId;
    Tsl::CPtr<Image::IRegion> region = Tsl::MakeObject<CRegion>();
    Tsl::CPtr<Image::IRegion> shape = Tsl::MakeObject<CRegion>();
    int column = 0;
};

} // namespace Host
