/*
 * Makes a message fit for one line of a terminal. WithoutControls takes characters off the front
 * with DecodeUtf8, copies the sound ones unchanged and puts one mark in place of each control or
 * stray byte.
 */
#include "tools/lumora/Messages.h"

#include <cstdint>

namespace Runner {

namespace {

constexpr char Replacement = '?';

struct CCharacter {
    char32_t code = 0;
    /// 0 for a byte that does not begin a sound sequence.
    std::size_t length = 0;
};

// Only the shortest form of a code point is sound, and surrogates are not characters.
CCharacter DecodeUtf8(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could begin only overlong forms,
    // and 0xF5 and above would pass 0x10FFFF.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || length > bytes.size()) {
        return {};
    }
    constexpr char32_t LeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = lead & LeadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        // For E2 82 AC the lead leaves 2, and the next bytes make it 0x82 and then 0x20AC.
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t Shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // E0 80 80 comes to 0, below the 0x800 that three bytes must reach, and is refused.
    if (code < Shortest[length] || code > 0x10FFFF || isSurrogate) {
        return {};
    }
    return {code, length};
}

bool IsControl(char32_t code)
{
    constexpr char32_t LineSeparator = 0x2028;
    constexpr char32_t ParagraphSeparator = 0x2029;
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F) || code == LineSeparator ||
           code == ParagraphSeparator;
}

} // namespace

std::string WithoutControls(std::string_view message)
{
    std::string shown;
    shown.reserve(message.size());
    while (!message.empty()) {
        const CCharacter character = DecodeUtf8(message);
        if (character.length == 0 || IsControl(character.code)) {
            shown += Replacement;
            // A stray byte goes alone, so that a sound character right after it is kept; the
            // control C2 9B goes whole and leaves one mark.
            message.remove_prefix(character.length == 0 ? 1 : character.length);
            continue;
        }
        shown += message.substr(0, character.length);
        message.remove_prefix(character.length);
    }
    return shown;
}

} // namespace Runner
