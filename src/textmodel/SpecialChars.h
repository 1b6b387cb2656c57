#pragma once

#include "hostapi/textlayout/SpecialChars.h"

namespace Lumora {

using TextLayout::HyphenationMarkChar;
using TextLayout::LineFeedChar;
using TextLayout::LineSeparatorChar;
using TextLayout::ObjectReplacementChar;
using TextLayout::TabChar;

constexpr char16_t SpaceChar = u' ';

constexpr bool IsLineBreak(char16_t character)
{
    return character == LineFeedChar || character == LineSeparatorChar;
}

/// The characters that part words. Unlike Tsl::IsSpace, this leaves out spaces of special widths.
constexpr bool IsWhitespace(char16_t character)
{
    return character == SpaceChar || character == TabChar || IsLineBreak(character);
}

} // namespace Lumora
