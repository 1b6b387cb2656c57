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
    void SetRegion(const Image::IRegion& newRegion) override
    {
        StopSharing();
        region->Assign(newRegion);
    }
    const Image::IRegion& GetShape() const override { return *shape; }
    void SetShape(const Image::IRegion& newShape) override
    {
        StopSharing();
        shape->Assign(newShape);
    }
    int GetColumn() const override { return column; }
    void SetColumn(int newColumn) override { column = newColumn; }

    /// Lets the shape be the region's object when the two hold the same pixels, until either is set. The shells of an
    /// unloaded page's elements stay in memory as long as the document, and a shape mostly is the region.
    void ShareEqualShape()
    {
        if (shape != region && Tsl::CheckCast<const CRegion>(*shape).IsEqual(Tsl::CheckCast<const CRegion>(*region))) {
            shape = region;
        }
    }

private:
    DocumentProcessing::CBlockId blockId;
    Tsl::CPtr<Image::IRegion> region = Tsl::MakeObject<CRegion>();
    Tsl::CPtr<Image::IRegion> shape = Tsl::MakeObject<CRegion>();
    int column = 0;

    void StopSharing()
    {
        if (shape == region) {
            shape = region->Copy();
        }
    }
};

} // namespace Host
