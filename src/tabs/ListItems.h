#pragma once

#include "textmodel/IPreOutParagraph.h"

namespace Lumora {

/// The paragraph's first line is more likely than not to open a list item.
inline bool IsListItem(const IPreOutParagraph& paragraph)
{
    constexpr float EvenOdds = 0.5F;
    return paragraph.GetLine(0).GetListItemProbability() > EvenOdds;
}

} // namespace Lumora
