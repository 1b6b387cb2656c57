#pragma once

#include "hostapi/textlayout/Captions.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Array.h"

namespace Host {

/// The captions of a picture or a table of the reference host, kept as they are given.
class CCaptionList {
public:
    std::span<const TextLayout::CCaption> Get() const { return captions.Span(); }
    void Clear() { captions.DeleteAll(); }
    TextLayout::CCaption& Add(int position, TextLayout::IText& text)
    {
        return captions.AddNew(TextLayout::CCaption{position, Tsl::CPtr<TextLayout::IText>(&text), {}});
    }

private:
    Tsl::CArray<TextLayout::CCaption> captions;
};

} // namespace Host
