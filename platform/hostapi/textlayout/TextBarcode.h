#pragma once

#include "hostapi/textlayout/PageElement.h"

namespace TextLayout {

class IText;

class ITextBarcode : public IPageElement {
public:
    /// The decoded text. The barcode owns it, and it is no element of the store.
    virtual IText& GetText() const = 0;
};

} // namespace TextLayout
