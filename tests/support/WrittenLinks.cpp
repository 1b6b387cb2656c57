/*
 * Writes each paragraph as plain text with its hyperlinks in braces, so that a test can compare
 * text and links in one string.
 */
#include "tests/support/WrittenLinks.h"

#include "hostapi/textlayout/Hyperlink.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"

namespace Lumora {

namespace {

Tsl::CUnicodeString ShowLinks(const TextLayout::IParagraph& paragraph)
{
    Tsl::CUnicodeString shown;
    // Ordinary characters advance by one and a link by its whole length, so a link is met at its
    // first character and shown once. In "See port", with "port" linked to "a.b", four steps copy
    // "See " and the fifth adds "{port -> a.b}".
    for (int position = 0; position < paragraph.GetLengthWithoutMark();) {
        const TextLayout::IHyperlink* link = paragraph.GetHyperlink(position);
        if (link == nullptr) {
            shown += paragraph.GetChars()[position++];
            continue;
        }
        const int length = paragraph.GetHyperlinkRange(position).length;
        const Tsl::CUnicodeString chars = paragraph.GetChars().substr(position, length);
        shown += u'{';
        shown += chars == link->GetAddress() ? chars : chars + u" -> " + link->GetAddress();
        shown += u'}';
        position += length;
    }
    shown.ReplaceAll(u"\u2028", u"|");
    return shown;
}

} // namespace

std::vector<std::string> LinksOf(const TextLayout::IText& text)
{
    std::vector<std::string> paragraphs;
    for (int i = 0; i < text.GetParagraphCount(); ++i) {
        paragraphs.push_back(Tsl::ToUtf8(ShowLinks(text.GetParagraph(i))));
    }
    return paragraphs;
}

} // namespace Lumora
