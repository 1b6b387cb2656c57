#pragma once

#include "tessil/Geometry.h"
#include "tessil/Object.h"

#include <string_view>

namespace DocumentProcessing {
class IPage;
}

namespace TextLayout {

/// The little that must be known about a page while it is not loaded. It can be saved among a page's named objects.
class IPageInfo : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"TextLayout.PageInfo";
    static constexpr int NoPageNumber = -1;

    /// Both take over everything but the page numbering: the number, its kind and whether it was found.
    virtual void ReadPage(const DocumentProcessing::IPage& page) = 0;
    virtual void CopyFrom(const IPageInfo& other) = 0;

    /// The printed number, or NoPageNumber.
    virtual int GetPageNumber() const = 0;
    virtual void SetPageNumber(int number) = 0;
    /// How the printed number is written, in the document operation's codes (Arabic digits, Roman numerals); 0 until
    /// it tells one.
    virtual int GetNumberingKind() const = 0;
    virtual void SetNumberingKind(int kind) = 0;
    /// The number was read from the page's running titles, rather than counted from the page's place.
    virtual bool IsPageNumberFound() const = 0;
    virtual void SetPageNumberFound(bool found) = 0;

    /// In dots per inch; 0 when unknown.
    virtual int GetResolution() const = 0;
    virtual bool IsPhoto() const = 0;
    virtual bool IsSynthetic() const = 0;
    /// In pixels.
    virtual Tsl::CSize GetImageSize() const = 0;
    /// The bounds of the blocks that have page elements, in pixels.
    virtual Tsl::CRect GetContentRect() const = 0;
};

} // namespace TextLayout
