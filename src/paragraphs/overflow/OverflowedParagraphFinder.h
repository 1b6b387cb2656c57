#pragma once

#include "hostapi/textlayout/TextRange.h"
#include "output/corrections/HyphenationCorrector.h"
#include "paragraphs/overflow/ContinuedParagraphs.h"
#include "tessil/Geometry.h"

namespace TextLayout {
class IDocumentFlow;
class IDocumentSection;
class IParagraph;
} // namespace TextLayout

namespace Lumora {

/// Joins the written paragraphs that a break cut in two: walks the flows of the host's document structure and takes
/// into each paragraph the next one when it continues it, by rules where both stand in one column of a page and by a
/// trained model across a page or column break. It is made for one batch whose pages are loaded, and run once.
class CDocumentOverflowedParagraphFinder {
public:
    explicit CDocumentOverflowedParagraphFinder(const CBriefLineAllocator& batch);

    void Find();

private:
    /// Indents further apart than this belong to different paragraphs; closer than the second, to one (1/7200 inch).
    static constexpr int FarIndentDistance = 1000;
    static constexpr int NearIndentDistance = 500;
    /// A gap above the second paragraph of this many times the mean height of the lines at the gap parts them.
    static constexpr int LargeGapLineHeights = 3;

    CContinuedParagraphs paragraphs;
    CHyphenationCorrector corrector;

    void ProcessFlow(const TextLayout::IDocumentSection& section, const TextLayout::IDocumentFlow& flow);
    bool CanContinue(const TextLayout::IDocumentSection& section, const TextLayout::IParagraph& first,
                     const TextLayout::IParagraph& second) const;
    bool IsContinuation(const TextLayout::IParagraph& first, const TextLayout::IParagraph& second) const;
    bool IsContinuationByRules(const TextLayout::IParagraph& first, const TextLayout::IParagraph& second) const;
    bool IsContinuationByClassifier(const TextLayout::IParagraph& first, const TextLayout::IParagraph& second) const;
    /// Both parts of one text element that was split, where the text goes on.
    bool IsSplitElementContinuation(const TextLayout::IParagraph& first, const TextLayout::IParagraph& second) const;

    static bool IsSameTextPiece(const TextLayout::IParagraph& first, const TextLayout::IParagraph& second);
    static bool HasLargeGapBefore(const TextLayout::IParagraph& first, const TextLayout::IParagraph& second);
    static bool HasSameFontAtJoin(const TextLayout::IParagraph& first, int position,
                                  const TextLayout::IParagraph& second);
    /// The union of the image rectangles of the range's characters.
    static Tsl::CRect GetLineRangeRect(const TextLayout::IParagraph& paragraph, TextLayout::CTextRange range);
};

} // namespace Lumora
