#pragma once

#include "pagemodel/BriefPageElement.h"
#include "tessil/Geometry.h"

namespace Lumora {

class CBriefLine;
class CBriefText;

/// A text element whose text has at least one paragraph.
bool HasParagraphs(const CBriefPageElement& element);

/// Neither turned nor mirrored.
bool IsUpright(const CBriefText& text);

/// The text of a text element, which must stand upright: the structure finder keeps turned and mirrored text out of
/// the columns, so anything else is an internal error.
const CBriefText& GetUprightText(const CBriefPageElement& element);

/// The rectangle of a line's letters on the page image, in pixels and in 1/7200 inch.
Tsl::CRect GetLineImageRect(const CBriefLine& line);
Tsl::CRect GetLineRect7200(const CBriefLine& line);

/// The two spans share more than an edge along one axis; the rectangles need not be otherwise non-empty.
constexpr bool OverlapHorizontally(const Tsl::CRect& first, const Tsl::CRect& second)
{
    return first.left < second.right && second.left < first.right;
}

constexpr bool OverlapVertically(const Tsl::CRect& first, const Tsl::CRect& second)
{
    return first.top < second.bottom && second.top < first.bottom;
}

} // namespace Lumora
