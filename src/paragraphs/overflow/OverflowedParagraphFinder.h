#pragma once

#include "hostapi/textlayout/TextRange.h"
#include "output/corrections/HyphenationCorrector.h"
#include "paragraphs/overflow/ContinuedParagraphs.h"
#include "tessil/Geometry.h"

#include <optional>
#include <span>

namespace TextLayout {
class IDocumentFlow;
class IDocumentSection;
class IParagraph;
} // namespace TextLayout

namespace Lumora {

/// Joins the written paragraphs that a break cut in two: walks the flows of the host's document structure and takes
/// into each paragraph the next one when it continues it, by rules where both stand in one column of a page and by a
/// trained model across a page or column break. It is made for one batch whose pages are loaded, and run once; a pair
/// whose second paragraph begins on the earlier page or before was judged with an earlier chunk or batch.
class CDocumentOverflowedParagraphFinder {
public:
    explicit CDocumentOverflowedParagraphFinder(const CBriefLineAllocator& batch, const CEarlierPage& earlier = {});

    void Find();

private:
    /// Indents further apart than this belong to different paragraphs; closer than the second, to one (1/7200 inch).
    static constexpr int FarIndentDistance = 1000;
    static constexpr int NearIndentDistance = 500;
    /// A gap above the second paragraph of this many times the mean height of the lines at the gap parts them.
    static constexpr int LargeGapLineHeights = 3;
    /// The gaps between the lines of one paragraph differ by the ascenders and descenders that each line happens to
    /// have; an eighth of a line beyond the widest of them is still the paragraph's own spacing.
    static constexpr int LineGapVariationShare = 8;
    /// Where neither part has two lines to compare, ordinary leading stays well under half a line.
    static constexpr int LoneLineGapShare = 2;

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
    /// The gap where the two meet is wider than the lines of either keep between them.
    static bool HasParagraphGapAtJoin(const TextLayout::IParagraph& first, const TextLayout::IParagraph& second);
    /// The widest gap between two lines of the paragraph that follow each other on one page, in image pixels.
    static std::optional<int> WidestLineGap(const TextLayout::IParagraph& paragraph,
                                            std::span<const TextLayout::CTextRange> lines);
    static bool HasSameFontAtJoin(const TextLayout::IParagraph& first, int position,
                                  const TextLayout::IParagraph& second);
    /// The union of the image rectangles of the range's characters.
    static Tsl::CRect GetLineRangeRect(const TextLayout::IParagraph& paragraph, TextLayout::CTextRange range);
};

} // namespace Lumora
