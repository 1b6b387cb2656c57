#pragma once

#include "hostapi/image/Color.h"
#include "hostapi/textlayout/Captions.h"
#include "hostapi/textlayout/PageElement.h"

namespace TextLayout {

/// A picture of the document: the part of the page image under its region.
class ITextPicture : public IPageElement, public ICaptionContainer {
public:
    /// An object character of some paragraph stands for the picture, so it has no place of its own on the page.
    virtual bool IsInline() const = 0;
    virtual void SetInline(bool isInline) = 0;

    virtual Image::CColor GetBackgroundColor() const = 0;
    virtual void SetBackgroundColor(Image::CColor color) = 0;

    /// Makes the picture like a new one, but for its regions: not inline, and with an undefined colour.
    virtual void Reset() = 0;
};

} // namespace TextLayout
