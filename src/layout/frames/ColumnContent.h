#pragma once

#include "pagemodel/BriefPageElement.h"
#include "tessil/Geometry.h"
#include "util/RectOverlap.h"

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

} // namespace Lumora
