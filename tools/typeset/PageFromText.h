#pragma once

#include "tools/typeset/PageBuilder.h"

namespace Typeset {

/// Where PageFromText puts its block: one inch from the top and from the left.
constexpr Tsl::CPoint TextCorner(300, 300);

/// A page of one text block that looks like its description; see CPageBuilder::Text.
///
///     const auto page = PageFromText({"   The first paragraph takes",
///                                     "two lines, and <i>this</i> one."});
inline Tsl::CPtr<Host::CPage> PageFromText(const CTexts& lines, const CBlockFormat& format = {})
{
    return CPageBuilder().Text(TextCorner, lines, format).Build();
}

} // namespace Typeset
