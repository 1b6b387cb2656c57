#pragma once

#include "host/objects/blocks/Block.h"
#include "hostapi/blocks/BarcodeBlock.h"

#include <vector>

namespace Host {

class CBarcodeBlock final : public CBlock<DocumentProcessing::IBarcodeBlock, DocumentProcessing::BlockType::Barcode> {
public:
    CBarcodeBlock(const Tsl::CRect& rect, std::vector<DocumentProcessing::CBarcodeChar> decodedChars)
        : CBlock(rect), chars(std::move(decodedChars))
    {
    }

    std::span<const DocumentProcessing::CBarcodeChar> GetDecodedChars() const override { return chars; }

private:
    std::vector<DocumentProcessing::CBarcodeChar> chars;
};

} // namespace Host
