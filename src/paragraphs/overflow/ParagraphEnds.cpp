/*
 * Finds the first and last word of a paragraph by scanning its characters up to a separator,
 * leaving out the closing mark where there is one. LastCharOf sets that end, and the functions for
 * words build on it.
 */
#include "paragraphs/overflow/ParagraphEnds.h"

#include "hostapi/textlayout/Paragraph.h"

namespace Lumora {

namespace {

bool IsWordSeparator(char16_t character)
{
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\u2028';
}

} // namespace

int LastCharOf(const TextLayout::IParagraph& paragraph)
{
    return paragraph.GetLength() - 1 - (paragraph.EndsWithMark() ? 1 : 0);
}

bool IsEmptyParagraph(const TextLayout::IParagraph& paragraph)
{
    return paragraph.GetLength() == (paragraph.EndsWithMark() ? 1 : 0);
}

std::u16string_view FirstWordOf(const TextLayout::IParagraph& paragraph)
{
    const std::u16string_view chars = paragraph.GetChars().substr(0, LastCharOf(paragraph) + 1);
    std::size_t end = 0;
    while (end < chars.size() && !IsWordSeparator(chars[end])) {
        ++end;
    }
    return chars.substr(0, end);
}

int LastWordStartOf(const TextLayout::IParagraph& paragraph)
{
    // With "ab cd" and a mark, LastCharOf gives 4, so start falls from 5 to 3, where chars[2] is
    // the space. Text that ends in a separator leaves start behind it, and LastWordOf is then
    // empty.
    const std::u16string_view chars = paragraph.GetChars();
    int start = LastCharOf(paragraph) + 1;
    while (start > 0 && !IsWordSeparator(chars[start - 1])) {
        --start;
    }
    return start;
}

std::u16string_view LastWordOf(const TextLayout::IParagraph& paragraph)
{
    const int start = LastWordStartOf(paragraph);
    return paragraph.GetChars().substr(start, LastCharOf(paragraph) + 1 - start);
}

bool IsWordWrapMark(char16_t character)
{
    return character == u'\u00AC' || character == u'-';
}

} // namespace Lumora
