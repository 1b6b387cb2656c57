#pragma once

#include "tools/typeset/text/ParagraphFormat.h"
#include "tools/typeset/text/PrintedLine.h"

namespace Typeset {

class CTypeCase;

/// A line that is set but not yet on a page. Its coordinates are from the left of the column and its own top.
struct CSlug {
    /// A blank line has no words.
    CPrintedLine line;
    /// From its top to the next line's, in pixels.
    double height = 0;
    /// The index of the first character of the text that is not on this line or an earlier one.
    int textEnd = 0;
    /// How far the text would reach without alignment, from the start side of the column.
    double naturalEnd = 0;
};

/// Breaks the text into lines and places their letters. An empty text gives no lines.
std::vector<CSlug> SetParagraph(const CStyledText& text, const CParagraphFormat& format, CTypeCase& typeCase);

double TotalHeight(const std::vector<CSlug>& slugs);

/// Stacks the slugs downwards from a point and adds those that are not blank to the lines.
void Stack(const std::vector<CSlug>& slugs, double left, double top, std::vector<CPrintedLine>& lines);

} // namespace Typeset
