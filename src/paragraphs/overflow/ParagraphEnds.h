#pragma once

#include <string_view>

namespace TextLayout {
class IParagraph;
}

namespace Lumora {

// How a written paragraph begins and ends, which tells whether the text runs on past its mark.

/// The index of the last character before the paragraph's mark; -1 for a paragraph of its mark alone.
int LastCharOf(const TextLayout::IParagraph& paragraph);
/// Only a mark, or nothing at all.
bool IsEmptyParagraph(const TextLayout::IParagraph& paragraph);
/// From the first character up to the first space, tab or break; empty when the paragraph begins with one.
std::u16string_view FirstWordOf(const TextLayout::IParagraph& paragraph);
/// From the last character before the mark back to the space, tab or break before it.
std::u16string_view LastWordOf(const TextLayout::IParagraph& paragraph);
/// The index of the first character of LastWordOf.
int LastWordStartOf(const TextLayout::IParagraph& paragraph);

/// A hyphen that breaks a word at the end of a line.
bool IsWordWrapMark(char16_t character);

} // namespace Lumora
