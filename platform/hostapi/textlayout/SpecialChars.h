#pragma once

namespace TextLayout {

constexpr char16_t TabChar = u'\t';
/// Ends every line of a recognised text.
constexpr char16_t LineFeedChar = u'\n';
/// In a paragraph, the line feed ends the last line and stands nowhere else.
constexpr char16_t ParagraphMarkChar = LineFeedChar;
/// Ends every line of a paragraph but the last.
constexpr char16_t LineSeparatorChar = u'\u2028';
/// Stands for a picture, an entry field or a check box within a line.
constexpr char16_t ObjectReplacementChar = u'\uFFFC';
/// A hyphen that is there only because the word was broken at the end of a line.
constexpr char16_t HyphenationMarkChar = u'\u00AC';

} // namespace TextLayout
