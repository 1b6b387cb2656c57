#pragma once

#include "tools/typeset/text/TextStyle.h"

namespace Typeset {

/// Reads UTF-8 text in which these tags change the style, each up to its closing tag ("</b>", "</font>"):
///
///     <b> <i> <u> <s> <sup> <sub> <sc> <tt> <font=Arial> <size=14> <spacing=1.5> <color=FF8000>
///
/// <sc> is small capitals and <tt> program text. Lengths are in points; the colour is written red first.
/// Whatever else stands in angle brackets is ordinary text.
CStyledText ParseMarkup(std::string_view markup, const CTextStyle& style, const CTextStyle& programStyle);

/// Program text is in "Courier New", at the size of the rest.
CStyledText ParseMarkup(std::string_view markup, const CTextStyle& style);

} // namespace Typeset
