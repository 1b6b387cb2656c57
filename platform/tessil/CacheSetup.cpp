/*
 * Gives typed access to settings kept as text, with the last parsed value cached in each setup
 * object. Reading parses the text again only when the store's generation differs from the one
 * remembered; writing formats the value, stores it and refreshes the cache. Lists are stored as
 * one text, separated by commas with backslash escapes.
 */
#include "tessil/CacheSetup.h"

#include "tessil/SettingsStore.h"

#include <mutex>

namespace Tsl {

namespace {

// One lock for the setups of every type; it guards their mutable cached value and generation,
// which even the const GetValue changes.
std::mutex cacheSetupSection;

constexpr char16_t ListSeparator = u',';
constexpr char16_t ListEscape = u'\\';

// A text that ends in the middle of an escape gives the empty list.
CArray<CUnicodeString> ParseList(std::u16string_view text)
{
    if (text.empty()) {
        return {};
    }
    CArray<CUnicodeString> items(1);
    bool isEscaped = false;
    for (const char16_t character : text) {
        // The exchange ends an escape after one character, whichever it is. Thus a\,b,c gives the
        // two items "a,b" and "c".
        if (std::exchange(isEscaped, false) || (character != ListEscape && character != ListSeparator)) {
            items.Last() += character;
        } else if (character == ListEscape) {
            isEscaped = true;
        } else {
            items.AddNew();
        }
    }
    return isEscaped ? CArray<CUnicodeString>() : items;
}

CUnicodeString FormatList(const CArray<CUnicodeString>& items)
{
    CUnicodeString text;
    for (int i = 0; i < items.Size(); ++i) {
        if (i > 0) {
            text += ListSeparator;
        }
        for (const char16_t character : items[i]) {
            // The escape character is itself escaped, or an item ending in a backslash would
            // swallow the separator after it.
            if (character == ListSeparator || character == ListEscape) {
                text += ListEscape;
            }
            text += character;
        }
    }
    return text;
}

} // namespace

template<class T>
T CCacheSetup<T>::GetValue() const
{
    const std::scoped_lock lock(cacheSetupSection);
    // The generation is taken before the text, so a change between the two calls leaves the older
    // number here and causes another load.
    if (const int generation = GetSettingsGeneration(); loadedGeneration != generation) {
        const std::optional<CUnicodeString> text = GetSettingText(section, name);
        // A missing setting and one that does not parse both give the default.
        value = text ? Parse(*text).value_or(defaultValue) : defaultValue;
        loadedGeneration = generation;
    }
    return value;
}

template<class T>
void CCacheSetup<T>::SetValue(const T& newValue)
{
    const std::scoped_lock lock(cacheSetupSection);
    SetSettingText(section, name, Format(newValue));
    value = newValue;
    loadedGeneration = GetSettingsGeneration();
}

template<class T>
std::optional<T> CCacheSetup<T>::Parse(std::u16string_view text) const
{
    if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text);
    } else if constexpr (std::is_same_v<T, int>) {
        return ParseInt(text);
    } else if constexpr (std::is_same_v<T, CUnicodeString>) {
        return CUnicodeString(text);
    } else {
        return ParseList(text);
    }
}

template<class T>
CUnicodeString CCacheSetup<T>::Format(const T& source) const
{
    if constexpr (std::is_same_v<T, bool>) {
        return source ? u"true" : u"false";
    } else if constexpr (std::is_same_v<T, int>) {
        return IntToString(source);
    } else if constexpr (std::is_same_v<T, CUnicodeString>) {
        return source;
    } else {
        return FormatList(source);
    }
}

// The member templates are defined only in this file, so a setup of another type needs its own
// line here, and a branch in Parse and Format unless it is a list.
template class CCacheSetup<bool>;
template class CCacheSetup<int>;
template class CCacheSetup<CUnicodeString>;
template class CCacheSetup<CArray<CUnicodeString>>;

std::optional<int> CCacheSetupEnum::Parse(std::u16string_view text) const
{
    // Names match regardless of case, and the first match wins.
    for (const CSetupEnumItem& item : items) {
        if (EqualsNoCase(item.name, text)) {
            return item.value;
        }
    }
    return std::nullopt;
}

CUnicodeString CCacheSetupEnum::Format(const int& source) const
{
    for (const CSetupEnumItem& item : items) {
        if (item.value == source) {
            return item.name;
        }
    }
    // A value without a name in the table is an internal error, as there is no text to store for
    // it.
    TSL_FAIL();
}

} // namespace Tsl
