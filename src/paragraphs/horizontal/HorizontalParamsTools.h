#pragma once

#include "hostapi/textlayout/TextRange.h"
#include "tessil/Array.h"

#include <span>

namespace Lumora {

class CTextStreamItem;
class CTextStreamParagraph;

/// The edges that decided a paragraph's alignment, for the snap of its last tab stop: cluster means in 1/7200 inch.
struct CBodyEdges {
    int left = 0;
    int right = 0;
};

/// The width of the first word of a host line, in 1/7200 inch in the item's frame; 0 for none.
int GetLineFirstWordWidth(const CTextStreamParagraph& paragraph, TextLayout::CTextRange range);

/// The rounded mean font size of the paragraph's characters, as their formattings give it; 0 for none.
int GetParagraphMeanFontSize(const CTextStreamParagraph& paragraph);

/// A contents line ends with a tab to the page number; its last stop goes to the right edge of its body.
void SnapLastTabStop(const CTextStreamParagraph& paragraph, bool isCentred, const CBodyEdges& body);

/// A left-aligned paragraph takes the smaller right indent of a neighbour of its size when no line of it would have
/// taken the first word of the next. `fontSizes` is by record, as `paragraphs`.
void HarmoniseRightIndents(const CTextStreamItem& item, std::span<const CTextStreamParagraph* const> paragraphs,
                           std::span<const int> fontSizes);

/// The one-line paragraphs that fill a single column's width keep no indent on their end side.
void ResetSingleColumnIndents(const CTextStreamItem& item);

} // namespace Lumora
