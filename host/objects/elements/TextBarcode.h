/*
 * Pairs a barcode element with a text of its own, made under the same block id at construction;
 * GetText hands it out for change even from a const barcode.
 */
#pragma once

#include "host/objects/elements/PageElement.h"
#include "host/objects/text/Text.h"
#include "hostapi/textlayout/TextBarcode.h"

namespace Host {

class CTextBarcode : public CPageElement<TextLayout::ITextBarcode, TextLayout::PageElementType::Barcode> {
public:
    explicit CTextBarcode(const DocumentProcessing::CBlockId& id) : CPageElement(id), text(Tsl::MakeObject<CText>(id))
    {
    }

    TextLayout::IText& GetText() const override { return *text; }

private:
    Tsl::CPtr<CText> text;
};

} // namespace Host
