/*
 * Converts text between UTF-16 and UTF-8, and numbers and truth values to or from text. Both
 * encodings meet in a single code point: one `TakeCodePoint` overload cuts it off the front of a
 * view, and the `AppendCodePoint` overload for the other encoding writes it. Numbers go through
 * `<charconv>` as bytes and use the same conversions to reach or leave UTF-16. Broken UTF-16 is
 * repaired unit by unit, while broken UTF-8 voids the whole result.
 */
#include "tessil/UnicodeString.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Tsl {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr int SurrogateBits = 10;

constexpr int TrailBits = 6;
constexpr unsigned TrailMark = 0x80;
constexpr unsigned TrailPayload = (1U << TrailBits) - 1;

// The UTF-8 sequences, indexed by their number of trail bytes.
struct CSequenceForm {
    unsigned leadMark;
    unsigned leadPayload;
    // The smallest code that needs this form. Decoding uses it to refuse overlong sequences: C0 80
    // has a valid shape but yields 0, which is below 0x80.
    char32_t firstCode;
};
constexpr std::array<CSequenceForm, 4> SequenceForms{
    {{0x00, 0x7F, 0}, {0xC0, 0x1F, 0x80}, {0xE0, 0x0F, 0x800}, {0xF0, 0x07, FirstSupplementary}}};

bool IsSurrogate(char32_t code)
{
    return code >= FirstHighSurrogate && code < SurrogatesEnd;
}

// Takes one unit or one surrogate pair; `text` must not be empty. Each call shortens the view,
// which is what ends the loop in `ToUtf8`.
char32_t TakeCodePoint(std::u16string_view& text)
{
    const char32_t unit = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(unit)) {
        return unit;
    }
    // Only the unpaired unit has been removed here, so the one after it is read afresh: D800 0041
    // gives U+FFFD and then "A".
    if (unit >= FirstLowSurrogate || text.empty() || text.front() < FirstLowSurrogate || !IsSurrogate(text.front())) {
        return ReplacementCharacter;
    }
    const char32_t low = text.front();
    text.remove_prefix(1);
    // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return FirstSupplementary + ((unit - FirstHighSurrogate) << SurrogateBits) + (low - FirstLowSurrogate);
}

// `bytes` must not be empty. After a failure the view may or may not have moved past the bad
// sequence, so the caller has to stop there.
std::optional<char32_t> TakeCodePoint(std::string_view& bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    // The second bound keeps the trail bytes inside the view: a sequence cut off by the end of the
    // input matches no form and fails below, as does a stray trail byte in the lead position.
    for (std::size_t trailCount = 0; trailCount < SequenceForms.size() && trailCount < bytes.size(); ++trailCount) {
        const CSequenceForm& form = SequenceForms[trailCount];
        if ((lead & ~form.leadPayload) != form.leadMark) {
            continue;
        }
        char32_t code = lead & form.leadPayload;
        for (const unsigned char trail : bytes.substr(1, trailCount)) {
            if ((trail & ~TrailPayload) != TrailMark) {
                return std::nullopt;
            }
            code = code << TrailBits | (trail & TrailPayload);
        }
        bytes.remove_prefix(trailCount + 1);
        // The bit patterns alone allow too much: four bytes can hold values up to 0x1FFFFF, and
        // three bytes can spell a surrogate.
        const bool isValid = code >= form.firstCode && code <= LastCodePoint && !IsSurrogate(code);
        return isValid ? std::optional(code) : std::nullopt;
    }
    return std::nullopt;
}

void AppendCodePoint(std::string& bytes, char32_t code)
{
    int trailCount = SequenceForms.size() - 1;
    // Ends at the one-byte form at the latest, because its first code is 0.
    while (code < SequenceForms[trailCount].firstCode) {
        --trailCount;
    }
    // The lead byte takes the top bits and each trail byte the next six. For U+00E9 there is one
    // trail byte: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
    bytes += static_cast<char>(SequenceForms[trailCount].leadMark | code >> (TrailBits * trailCount));
    while (trailCount-- > 0) {
        bytes += static_cast<char>(TrailMark | (code >> (TrailBits * trailCount) & TrailPayload));
    }
}

void AppendCodePoint(CUnicodeString& text, char32_t code)
{
    if (code < FirstSupplementary) {
        text += static_cast<char16_t>(code);
        return;
    }
    // Reverses the pairing in `TakeCodePoint`: 0x1F600 leaves 0xF600, which splits into 0x3D and
    // 0x200, so D83D DE00.
    const char32_t offset = code - FirstSupplementary;
    text += static_cast<char16_t>(FirstHighSurrogate + (offset >> SurrogateBits));
    text += static_cast<char16_t>(FirstLowSurrogate + offset % (1U << SurrogateBits));
}

template<class Number>
CUnicodeString FormatNumber(Number value)
{
    // Room for the longest results, 20 characters for a 64-bit integer and 24 for a shortest-form
    // double, so the error code need not be examined.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return FromUtf8({digits.data(), end});
}

template<class Number>
std::optional<Number> ParseNumber(std::u16string_view text)
{
    // `from_chars` accepts a minus sign but no plus sign, so one plus is dropped. In "+-5" it
    // stays, or the text would be read as -5.
    if (text.starts_with(u'+') && !text.starts_with(u"+-")) {
        text.remove_prefix(1);
    }
    const std::string digits = ToUtf8(text);
    const char* end = digits.data() + digits.size();
    Number value{};
    const std::from_chars_result result = std::from_chars(digits.data(), end, value);
    // Stopping early counts as failure, so "12a" gives nothing; an empty text fails through the
    // error code.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::string ToUtf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        AppendCodePoint(bytes, TakeCodePoint(text));
    }
    return bytes;
}

CUnicodeString FromUtf8(std::string_view bytes)
{
    CUnicodeString text;
    // An upper bound: one to three bytes make one unit and four bytes make two.
    text.Grow(static_cast<int>(bytes.size()));
    while (!bytes.empty()) {
        const std::optional<char32_t> code = TakeCodePoint(bytes);
        if (!code) {
            // Discards what was already decoded. The caller cannot tell this result from that of
            // an empty input.
            return {};
        }
        AppendCodePoint(text, *code);
    }
    return text;
}

CUnicodeString IntToString(std::int64_t value)
{
    return FormatNumber(value);
}

CUnicodeString DoubleToString(double value)
{
    return FormatNumber(value);
}

std::optional<int> ParseInt(std::u16string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<double> ParseDouble(std::u16string_view text)
{
    const std::optional<double> value = ParseNumber<double>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here. An infinity written by
    // `DoubleToString` therefore does not read back.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::u16string_view text)
{
    if (text == u"1" || EqualsNoCase(text, u"true") || EqualsNoCase(text, u"yes")) {
        return true;
    }
    if (text == u"0" || EqualsNoCase(text, u"false") || EqualsNoCase(text, u"no")) {
        return false;
    }
    return std::nullopt;
}

} // namespace Tsl
