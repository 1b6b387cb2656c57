#pragma once

#include "tessil/Array.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tsl {

/// A string of UTF-16 code units with `int` positions, compared unit by unit. It converts to `std::u16string_view`,
/// which is what functions that only read a text should take. A position out of range is an internal error.
class CUnicodeString {
public:
    using value_type = char16_t;
    using const_iterator = const char16_t*;
    using iterator = char16_t*;

    CUnicodeString() = default;
    CUnicodeString(const char16_t* text) : units(text) {}
    CUnicodeString(std::u16string_view text) : units(text) {}
    CUnicodeString(std::u16string text) : units(std::move(text)) {}
    explicit CUnicodeString(char16_t character, int count = 1) : units(static_cast<std::size_t>(count), character) {}

    operator std::u16string_view() const { return units; }
    std::u16string_view View() const { return units; }
    std::u16string_view View(int position, int count) const;

    int Length() const { return static_cast<int>(units.size()); }
    bool IsEmpty() const { return units.empty(); }
    char16_t operator[](int position) const { return units[Checked(position)]; }
    char16_t& operator[](int position) { return units[Checked(position)]; }
    char16_t First() const { return (*this)[0]; }
    char16_t Last() const { return (*this)[Length() - 1]; }

    /// The parts are cut short where the string ends.
    CUnicodeString Mid(int position, int count = INT32_MAX) const;
    CUnicodeString Left(int count) const { return Mid(0, count); }
    CUnicodeString Right(int count) const { return Mid(count < Length() ? Length() - count : 0); }

    /// The searches give a position or `NotFound`.
    int Find(char16_t character, int from = 0) const { return static_cast<int>(units.find(character, from)); }
    int Find(std::u16string_view text, int from = 0) const { return static_cast<int>(units.find(text, from)); }
    int FindNoCase(std::u16string_view text, int from = 0) const;
    int ReverseFind(char16_t character) const { return static_cast<int>(units.rfind(character)); }
    bool Has(char16_t character) const { return Find(character) != NotFound; }
    bool Has(std::u16string_view text) const { return Find(text) != NotFound; }
    bool StartsWith(std::u16string_view text) const { return units.starts_with(text); }
    bool EndsWith(std::u16string_view text) const { return units.ends_with(text); }

    CUnicodeString& operator+=(char16_t character)
    {
        units.push_back(character);
        return *this;
    }
    CUnicodeString& operator+=(std::u16string_view text)
    {
        units.append(text);
        return *this;
    }
    void Grow(int capacity) { units.reserve(static_cast<std::size_t>(capacity)); }
    void InsertAt(char16_t character, int position) { ReplaceAt({&character, 1}, position, 0); }
    void InsertAt(std::u16string_view text, int position) { ReplaceAt(text, position, 0); }
    void ReplaceAt(std::u16string_view text, int position, int count);
    void ReplaceAll(std::u16string_view from, std::u16string_view to);
    void DeleteAt(int position, int count = 1) { ReplaceAt({}, position, count); }
    void DeleteAll() { units.clear(); }

    /// Trimming removes what `IsSpace` accepts.
    void Trim();
    void TrimLeft();
    void TrimRight();
    void MakeUpper();
    void MakeLower();

    std::uint32_t HashKey() const { return HashKey(units); }
    /// Model files store this hash, so it can never change.
    static constexpr std::uint32_t HashKey(std::u16string_view text)
    {
        // 32-bit FNV-1a over the code units.
        std::uint32_t hash = 2166136261U;
        for (const char16_t unit : text) {
            hash = (hash ^ unit) * 16777619U;
        }
        return hash;
    }

    bool operator==(const CUnicodeString& other) const { return units == other.units; }
    bool operator==(std::u16string_view other) const { return View() == other; }
    bool operator==(const std::u16string& other) const { return units == other; }
    bool operator==(const char16_t* other) const { return View() == other; }
    std::strong_ordering operator<=>(const CUnicodeString& other) const { return units <=> other.units; }

    friend CUnicodeString operator+(CUnicodeString left, std::u16string_view right) { return std::move(left += right); }
    friend CUnicodeString operator+(CUnicodeString left, char16_t right) { return std::move(left += right); }

    // The names that the standard library looks for.
    char16_t* begin() { return units.data(); }
    char16_t* end() { return units.data() + units.size(); }
    const char16_t* begin() const { return units.data(); }
    const char16_t* end() const { return units.data() + units.size(); }
    std::size_t size() const { return units.size(); }
    bool empty() const { return units.empty(); }

private:
    std::size_t Checked(int position) const
    {
        if (static_cast<std::size_t>(position) >= units.size()) {
            ThrowIndexOutOfRange();
        }
        return static_cast<std::size_t>(position);
    }

    std::u16string units;
};

/// Unicode white space: blanks of every width, the tabulation, and line and paragraph breaks.
constexpr bool IsSpace(char16_t character)
{
    if (character < u'\u0085') {
        return character == u' ' || (character >= u'\t' && character <= u'\r');
    }
    return character == u'\u0085' || character == u'\u00A0' || character == u'\u1680' ||
           (character >= u'\u2000' && character <= u'\u200A') || character == u'\u2028' || character == u'\u2029' ||
           character == u'\u202F' || character == u'\u205F' || character == u'\u3000';
}

/// One-to-one, language-neutral case mapping of the Latin, Greek, Cyrillic and Armenian alphabets.
char16_t ToUpper(char16_t character);
char16_t ToLower(char16_t character);
CUnicodeString ToUpper(std::u16string_view text);
CUnicodeString ToLower(std::u16string_view text);
/// Negative, zero or positive as `a` sorts before, with or after `b` when case is ignored.
int CompareNoCase(std::u16string_view a, std::u16string_view b);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);

std::u16string_view Trimmed(std::u16string_view text);
/// The parts between separators, empty ones included. They point into `text`.
CArray<std::u16string_view> Split(std::u16string_view text, char16_t separator);

/// An unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
/// Empty when the bytes are not well-formed UTF-8.
CUnicodeString FromUtf8(std::string_view bytes);

/// Conversions between numbers and text do not depend on the locale. A double is written in the shortest form that
/// reads back to the same value. Parsing takes the whole text, without blanks, and gives nothing on overflow.
CUnicodeString IntToString(std::int64_t value);
CUnicodeString DoubleToString(double value);
std::optional<int> ParseInt(std::u16string_view text);
std::optional<double> ParseDouble(std::u16string_view text);
/// Accepts true/false, yes/no and 1/0 in any case.
std::optional<bool> ParseBool(std::u16string_view text);

} // namespace Tsl
