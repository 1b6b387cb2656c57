/*
 * Holds what is particular to a picture on a page: whether it stands inline, its background colour
 * and its captions, which a caption list keeps. The region, shape and column come from the base
 * class.
 */
#pragma once

#include "host/objects/elements/Captions.h"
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

    std::span<const TextLayout::CCaption> GetCaptions() const override { return captions.Get(); }
    void ClearCaptions() override { captions.Clear(); }
    TextLayout::CCaption& AddCaption(int position, TextLayout::IText& text) override
    {
        return captions.Add(position, text);
    }

    // Returns to a picture that is not inline and has no defined background; captions, region,
    // shape and column stay as they are.
    void Reset() override
    {
        isInline = false;
        backgroundColor = Image::UndefinedColor;
    }

private:
    CCaptionList captions;
    bool isInline = false;
    Image::CColor backgroundColor;
};

} // namespace Host
