#pragma once

#include "tessil/Geometry.h"
#include "tessil/Object.h"

namespace Tsl {
class IPropertySet;
}
namespace Image {
struct CPageImage;
}
namespace TextLayout {
class IElementStore;
class IPageStructure;
} // namespace TextLayout

namespace DocumentProcessing {

class IBlockLayout;

/// What the host took the page for. In the last three, the place of a block says more than the flow of text.
enum class PageKind { Ordinary = 0, Form = 3, Spreadsheet = 4, Slide = 10 };

/// A recognised page: the input of the page operation and the home of all its results. It owns the objects that it
/// hands out. One thread works on a page at a time.
class IPage : public virtual Tsl::IObject {
public:
    /// The page has an image, and the rest of its operations may be used.
    virtual bool IsValid() const = 0;
    virtual PageKind GetKind() const = 0;

    /// In dots per inch.
    virtual int GetResolution() const = 0;
    /// In pixels.
    virtual Tsl::CSize GetImageSize() const = 0;
    /// The image was taken with a camera, so its colours and strokes are not to be trusted.
    virtual bool IsPhoto() const = 0;
    /// The image was rendered from a file, so its colours are exact.
    virtual bool IsSynthetic() const = 0;
    virtual const Image::CPageImage& GetImage() const = 0;

    virtual IBlockLayout& GetLayout() const = 0;
    /// The texts and page elements of the blocks, and the paragraph styles.
    virtual TextLayout::IElementStore& GetElementStore() const = 0;
    virtual TextLayout::IPageStructure& GetStructure() const = 0;
    /// Named objects that are saved with the page.
    virtual Tsl::IPropertySet& GetNamedObjects() const = 0;
};

} // namespace DocumentProcessing
