#pragma once

namespace Lumora {

constexpr char16_t SpaceChar = u' ';
constexpr char16_t TabChar = u'\t';
/// Ends every line of a recognised text.
constexpr char16_t LineFeedChar = u'\n';
/// Takes the place of the line feed once a line is known not to end its paragraph.
constexpr char16_t LineSeparatorChar = u'\u2028';
/// Stands for a picture, an entry field or a check box within a line.
constexpr char16_t ObjectReplacementChar = u'\uFFFC';
/// A hyphen that is there only because the word was broken at the end of a line.
constexpr char16_t HyphenationMarkChar = u'\u00AC';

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
