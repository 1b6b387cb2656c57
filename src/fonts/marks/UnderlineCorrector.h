#pragma once

#include "hostapi/blocks/Block.h"
#include "tessil/Array.h"

#include <span>

namespace DocumentProcessing {
class IPage;
}

namespace Lumora {

class IPreOutLine;
class IPreOutText;

/// Reads the page's thin horizontal separators that run just under a line of text. One that is no longer than its line
/// underlines the letters above it; a longer one is a border, and takes away the underlining that the recogniser saw
/// in it. Either way, underscores that were read from the separator itself leave the text.
class CUnderlineCorrector {
public:
    CUnderlineCorrector(const DocumentProcessing::IPage& page, std::span<IPreOutText* const> texts);

    void Correct() const;

private:
    struct CRule {
        const Image::IRegion* region = nullptr;
        Tsl::CRect imageRect;
    };

    std::span<IPreOutText* const> texts;
    Tsl::CArray<CRule> rules;

    void CollectSeparators(DocumentProcessing::BlockList blocks);
    void CorrectText(IPreOutText& text, const CRule& rule) const;
    /// The rule is in the upright frame of the line's text.
    bool HasRuleBetween(const IPreOutLine& line, const Tsl::CRect& rule) const;
};

} // namespace Lumora
