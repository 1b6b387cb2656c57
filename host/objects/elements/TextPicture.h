#pragma once

#include "host/objects/elements/PageElement.h"
#include "hostapi/textlayout/TextPicture.h"

namespace Host {

class CTextPicture : public CPageElement<TextLayout::ITextPicture, TextLayout::PageElementType::Picture> {
public:
    using CPageElement::CPageElement;

    bool IsInline() const override { return isInline; }
    void SetInline(bool value) override { isInline = value; }
    Image::CColor GetBackgroundColor() const override { return backgroundColor; }
    void SetBackgroundColor(Image::CColor color) override { backgroundColor = color; }

    void Reset() override
    {
        isInline = false;
        backgroundColor = Image::UndefinedColor;
    }

private:
    bool isInline = false;
    Image::CColor backgroundColor;
};

} // namespace Host
