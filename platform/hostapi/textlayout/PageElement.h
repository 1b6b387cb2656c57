#pragma once

#include "hostapi/blocks/BlockId.h"
#include "tessil/Object.h"

namespace Image {
class IRegion;
}

namespace TextLayout {

/// What a flow of the document shows: a paragraph, or a page element that is no text.
class IDocumentElement : public virtual Tsl::IObject {};

/// An element can be cast to IText, ITextTable, ITextPicture or ITextBarcode, as its type says.
enum class PageElementType { Text, Table, Picture, Barcode };

/// What a layout block becomes in the document. Its regions are in image pixels, and it keeps copies of them.
class IPageElement : public virtual IDocumentElement {
public:
    virtual PageElementType GetType() const = 0;
    virtual const DocumentProcessing::CBlockId& GetBlockId() const = 0;

    /// The part of the image that the element was made from.
    virtual const Image::IRegion& GetRegion() const = 0;
    virtual void SetRegion(const Image::IRegion& region) = 0;
    /// The room that the element takes in the layout. It starts as the region, and is later fitted to a column.
    virtual const Image::IRegion& GetShape() const = 0;
    virtual void SetShape(const Image::IRegion& shape) = 0;

    /// The column of its section that the element was written into; 0 at first.
    virtual int GetColumn() const = 0;
    virtual void SetColumn(int column) = 0;
};

} // namespace TextLayout
