#pragma once

#include <span>

namespace Lumora {

class COldParagraphAlignmentInfo;
class CTextStreamItem;

/// The rule-based way to the alignment, justification and indents of the paragraphs of one stream item, which
/// needs no trained model: the shape of each paragraph's lines against the edge clusters of the item decides, and
/// similar paragraphs of the item share their decisions. The results go into the host paragraphs.
class COldParagraphHorizontalParamsProcessor {
public:
    static void Process(const CTextStreamItem& item);

private:
    /// Paragraphs whose fonts differ by this much, in the host's units, are not alike.
    static constexpr int MaxLinkedFontSizeDifference = 120;
    /// Right indents are made alike only among this many paragraphs at least.
    static constexpr int MinHarmonisedParagraphs = 3;

    static void LinkRecords(std::span<COldParagraphAlignmentInfo* const> records, std::span<const int> fontSizes);
};

} // namespace Lumora
