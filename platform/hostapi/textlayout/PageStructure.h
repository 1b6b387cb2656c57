#pragma once

#include "hostapi/blocks/BlockId.h"
#include "hostapi/blocks/Orientation.h"
#include "hostapi/image/Color.h"
#include "hostapi/textlayout/Margins.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"

#include <span>
#include <string_view>

namespace Image {
class IRegion;
}

namespace TextLayout {

class IPageElement;

/// Page elements that are read one after another. They stay in the store as well.
class IElementStream : public virtual Tsl::IObject {
public:
    virtual std::span<const Tsl::CPtr<IPageElement>> GetElements() const = 0;
    virtual void AddElement(IPageElement& element) = 0;

    /// The room that the stream takes on the page, in 1/7200 inch; empty at first.
    virtual const Image::IRegion& GetRegion() const = 0;
    virtual void AddRegion(const Image::IRegion& region) = 0;

    /// How the stream's texts lie on the page.
    virtual DocumentProcessing::CTextOrientation GetOrientation() const = 0;
    virtual void SetOrientation(const DocumentProcessing::CTextOrientation& orientation) = 0;
};

/// A horizontal band of a page with one arrangement of columns. Rectangles are in 1/7200 inch.
class IPageSection : public virtual Tsl::IObject {
public:
    virtual Tsl::CRect GetRect() const = 0;

    /// From left to right; a new section has none.
    virtual std::span<const Tsl::CRect> GetColumns() const = 0;
    virtual void AddColumn(const Tsl::CRect& rect) = 0;
    /// The one stream that runs through all the columns; empty at first.
    virtual IElementStream& GetColumnStream() const = 0;
};

enum class PaperSize { A3, A4, A5, Letter, Legal, Custom };

struct CPageFormat {
    PaperSize paperSize = PaperSize::Custom;
    bool isLandscape = false;

    friend bool operator==(const CPageFormat&, const CPageFormat&) = default;
};

/// How the elements of a page are laid out. The page owns the structure, and the structure owns its sections.
class IPageStructure : public virtual Tsl::IObject {
public:
    /// Makes the structure like a new one, but for the reading order and the label. The elements stay in the store.
    virtual void Reset() = 0;

    /// The sheet of paper, in 1/7200 inch from the top left corner of the image.
    virtual Tsl::CRect GetPageRect() const = 0;
    virtual CPageFormat GetPageFormat() const = 0;
    virtual void SetPageRect(const Tsl::CRect& rect, CPageFormat format) = 0;
    virtual CPageMargins GetMargins() const = 0;
    virtual void SetMargins(const CPageMargins& margins) = 0;
    /// The page begins after a hard break, rather than because the one before is full.
    virtual bool HasPageBreak() const = 0;
    virtual void SetPageBreak(bool hasPageBreak) = 0;

    virtual Image::CColor GetBackgroundColor() const = 0;
    virtual void SetBackgroundColor(Image::CColor color) = 0;
    /// What the page's source file calls it, such as "iv"; may be empty.
    virtual std::u16string_view GetPageLabel() const = 0;
    virtual void SetPageLabel(std::u16string_view label) = 0;

    /// From top to bottom.
    virtual std::span<const Tsl::CPtr<IPageSection>> GetSections() const = 0;
    virtual IPageSection& AddSection(const Tsl::CRect& rect) = 0;

    /// The blocks that have elements, without those of table cells.
    virtual std::span<const DocumentProcessing::CBlockId> GetReadingOrder() const = 0;
    virtual void SetReadingOrder(std::span<const DocumentProcessing::CBlockId> blockIds) = 0;
};

} // namespace TextLayout
