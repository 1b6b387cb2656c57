/*
 * Carries the three indents between a paragraph and the calculations.
 */
#include "tabs/alignment/Indents.h"

#include <algorithm>

namespace Lumora {

CIndents CIndents::ReadFrom(const IPreOutParagraph& paragraph)
{
    return {paragraph.GetLeftIndent(), paragraph.GetRightIndent(), paragraph.GetFirstLineIndent()};
}

void CIndents::WriteTo(IPreOutParagraph& paragraph) const
{
    paragraph.SetLeftIndent(left);
    paragraph.SetRightIndent(right);
    paragraph.SetFirstLineIndent(firstLine);
}

// A left indent of 10 with a first-line indent of 20 becomes a left indent of 30.
CIndents CIndents::ReducedForSingleLine(PreOutAlignment alignment) const
{
    switch (alignment) {
    case PreOutAlignment::Left:
    case PreOutAlignment::Justified:
        return {.left = left + firstLine};
    case PreOutAlignment::Right:
        return {.right = right};
    case PreOutAlignment::Center:
        // Centring itself provides the part common to both sides: 30 and 50 become 0 and 20.
        return {.left = left - std::min(left, right), .right = right - std::min(left, right)};
    case PreOutAlignment::Undecided:
        break;
    }
    TSL_FAIL();
}

} // namespace Lumora
