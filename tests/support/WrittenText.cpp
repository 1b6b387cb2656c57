/*
 * Flattens each paragraph to one UTF-8 string, in which the line separator U+2028 becomes a
 * visible "|" that expected values can contain.
 */
#include "tests/support/WrittenText.h"

namespace Lumora {

std::vector<std::string> ParagraphsOf(const TextLayout::IText& text)
{
    std::vector<std::string> paragraphs;
    for (int i = 0; i < text.GetParagraphCount(); ++i) {
        Tsl::CUnicodeString chars = text.GetParagraph(i).GetCharsWithoutMark();
        chars.ReplaceAll(u"\u2028", u"|");
        paragraphs.push_back(Tsl::ToUtf8(chars));
    }
    return paragraphs;
}

} // namespace Lumora
