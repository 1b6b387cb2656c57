/*
 * Looks up properties in a title attribute, scanning it from the start at each call and keeping no
 * index. Find cuts the text at semicolons and returns a view of the value; ReadNumbers parses
 * numbers from that view for the FindNumber calls.
 */
#include "host/ocr/hocr/HocrTitle.h"

#include "host/ocr/InputError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace Host {

namespace {

std::string_view Trim(std::string_view text)
{
    while (text.starts_with(' ')) {
        text.remove_prefix(1);
    }
    while (text.ends_with(' ')) {
        text.remove_suffix(1);
    }
    return text;
}

// A semicolon between quotes, as in a file name, does not end a property.
std::size_t FindPropertyEnd(std::string_view text)
{
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Flips at each quote, so semicolons count only after an even number of quotes.
        isQuoted = isQuoted != (text[i] == '"');
        if (text[i] == ';' && !isQuoted) {
            return i;
        }
    }
    return text.size();
}

std::string_view Unquote(std::string_view value)
{
    const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

} // namespace

std::optional<std::string_view> CHocrTitle::Find(std::string_view name) const
{
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = FindPropertyEnd(rest);
        const std::string_view property = Trim(rest.substr(0, end));
        // The name must end where the property's name ends, so a search for image passes over
        // imagemd5.
        if (property.starts_with(name) && (property.size() == name.size() || property[name.size()] == ' ')) {
            return Unquote(Trim(property.substr(name.size())));
        }
        // The last property has no semicolon, and end + 1 would then reach past the text.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return std::nullopt;
}

std::optional<double> CHocrTitle::FindNumber(std::string_view name) const
{
    const auto numbers = FindNumbers<1>(name);
    return numbers ? std::optional(numbers->front()) : std::nullopt;
}

bool CHocrTitle::ReadNumbers(std::string_view name, std::span<double> numbers) const
{
    std::optional<std::string_view> value = Find(name);
    if (!value) {
        return false;
    }
    for (double& number : numbers) {
        // Accepts "inf" and "nan" as well, hence the test for a finite number.
        const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
        if (error != std::errc() || !std::isfinite(number)) {
            throw CInputError("a \"" + std::string(name) + "\" property lacks a number");
        }
        // from_chars does not skip spaces, so they are trimmed before the next number. Numbers
        // beyond those asked for are left unread.
        value = Trim(value->substr(end - value->data()));
    }
    return true;
}

} // namespace Host
