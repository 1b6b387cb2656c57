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

CIndents CIndents::ReducedForSingleLine(ParagraphAlignment alignment) const
{
    switch (alignment) {
    case ParagraphAlignment::Left:
    case ParagraphAlignment::Justified:
        return {.left = left + firstLine};
    case ParagraphAlignment::Right:
        return {.right = right};
    case ParagraphAlignment::Center:
        return {.left = left - std::min(left, right), .right = right - std::min(left, right)};
    case ParagraphAlignment::Undecided:
        break;
    }
    TSL_FAIL();
}

} // namespace Lumora
