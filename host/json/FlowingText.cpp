/*
 * Turns a paragraph's characters into running text in one pass and keeps a table from old
 * positions to new ones. IsKept decides which characters survive, with NeedsSpace judging the line
 * breaks, and the constructor replaces some of those kept. Find only looks up the table.
 */
#include "host/json/FlowingText.h"

#include "hostapi/textlayout/Paragraph.h"

namespace Host {

namespace {

bool IsChineseOrJapanese(char16_t code)
{
    return (code >= u'\u2E80' && code <= u'\u9FFF') || (code >= u'\uFF00' && code <= u'\uFF9F');
}

bool IsLowSurrogate(char16_t code)
{
    return code >= 0xDC00 && code <= 0xDFFF;
}

// Decides whether a line break becomes a space. "well-" before "known" joins as "well-known", but
// a hyphen that follows a space is a dash and gets one. Lines that meet between two Chinese or
// Japanese characters join directly.
bool NeedsSpace(std::u16string_view before, std::u16string_view after)
{
    if (before.empty() || after.empty() || Tsl::IsSpace(before.back())) {
        return false;
    }
    const bool endsInCompound = before.size() > 1 && before.back() == u'-' && !Tsl::IsSpace(before[before.size() - 2]);
    const bool isUnspaced = IsChineseOrJapanese(before.back()) && IsChineseOrJapanese(after.front());
    return before.back() != TextLayout::HyphenationMarkChar && !endsInCompound && !isUnspaced;
}

// A hyphenation mark before a line break vanishes, and so does the break, because NeedsSpace sees
// the mark before it: "exam", mark, break, "ple" gives "example".
bool IsKept(std::u16string_view chars, std::size_t position)
{
    const std::u16string_view after = chars.substr(position + 1);
    switch (chars[position]) {
    case TextLayout::ParagraphMarkChar:
        return false;
    case TextLayout::LineSeparatorChar:
        return NeedsSpace(chars.substr(0, position), after);
    case TextLayout::HyphenationMarkChar:
        return !after.starts_with(TextLayout::LineSeparatorChar);
    default:
        return true;
    }
}

} // namespace

CFlowingText::CFlowingText(std::u16string_view paragraphChars)
{
    std::u16string text;
    offsets.reserve(paragraphChars.size() + 1);
    int codePoints = 0;
    for (std::size_t position = 0; position < paragraphChars.size(); ++position) {
        // The offset is recorded before the character may be skipped, so a dropped character maps
        // to the place where the next kept one begins.
        offsets.push_back(codePoints);
        if (!IsKept(paragraphChars, position)) {
            continue;
        }
        const char16_t code = paragraphChars[position];
        const bool endsParagraph = paragraphChars.substr(position + 1).starts_with(TextLayout::ParagraphMarkChar);
        // A word that goes on in another paragraph keeps the hyphen that was printed.
        text += code == TextLayout::LineSeparatorChar                      ? u' '
                : code == TextLayout::HyphenationMarkChar && endsParagraph ? u'-'
                                                                           : code;
        // A surrogate pair is one code point, counted at its high half.
        codePoints += IsLowSurrogate(code) ? 0 : 1;
    }
    offsets.push_back(codePoints);
    utf8 = Tsl::ToUtf8(text);
}

// For "ab", hyphenation mark, line break, "cd" the offsets are 0, 1, 2, 2, 2, 3, 4, so the range
// of "cd", from 4 to 6, becomes 2 to 4. A range may end at the paragraph's end; a position beyond
// it makes at() throw.
TextLayout::CTextRange CFlowingText::Find(TextLayout::CTextRange range) const
{
    return TextLayout::CTextRange::Between(offsets.at(range.start), offsets.at(range.End()));
}

} // namespace Host
