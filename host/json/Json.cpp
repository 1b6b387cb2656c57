/*
 * Converts boxes, colours and lengths to JSON values, moves the boxes of a finished tree in place,
 * and lays the tree out as text. The converters return null for what cannot be expressed, and
 * SetIfAny drops it, so the two work as a pair. FormatJson does its own layout through Append,
 * which calls itself for each nested value.
 */
#include "host/json/Json.h"

#include "hostapi/textlayout/Units.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Host {

namespace {

constexpr int IndentStep = 2;
constexpr double PointsPerInch = 72;

void AppendScalar(const Json& value, std::string& text)
{
    text += value.is_number_integer() ? std::to_string(value.get<std::int64_t>()) : value.dump();
}

void Append(const Json& value, int indent, std::string& text)
{
    if (!value.is_structured()) {
        AppendScalar(value, text);
        return;
    }
    // A container with no array or object inside goes on one line, so a box prints as [1, 2, 3, 4]
    // while the object around it is broken into lines. Empty containers count as flat and print as
    // {} or [].
    const bool isFlat = std::none_of(value.begin(), value.end(), [](const Json& item) { return item.is_structured(); });
    text += value.is_object() ? '{' : '[';
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (item != value.begin()) {
            text += isFlat ? ", " : ",";
        }
        if (!isFlat) {
            text.append("\n").append(indent + IndentStep, ' ');
        }
        if (value.is_object()) {
            text.append("\"").append(item.key()).append("\": "); // Our keys need no escapes.
        }
        Append(*item, indent + IndentStep, text);
    }
    if (!isFlat) {
        text.append("\n").append(indent, ' ');
    }
    text += value.is_object() ? '}' : ']';
}

} // namespace

Json BoxToJson(const Tsl::CRect& box)
{
    // The order of the four numbers is the one that MoveBoxes reads back.
    return {box.left, box.top, box.right, box.bottom};
}

// Walks the tree and replaces each box once. The keys decide what is a box, at any depth: "box"
// must hold four integers and "lines" an array of such boxes, so neither key can be used for
// anything else in a tree passed here.
void MoveBoxes(Json& page, const std::function<Tsl::CRect(const Tsl::CRect&)>& move)
{
    const auto moveBox = [&move](Json& box) {
        const auto [left, top, right, bottom] = box.get<std::array<int, 4>>();
        box = BoxToJson(move({left, top, right, bottom}));
    };
    if (page.is_array()) {
        for (Json& value : page) {
            MoveBoxes(value, move);
        }
        return;
    }
    if (!page.is_object()) {
        return;
    }
    for (auto& [key, value] : page.items()) {
        if (key == "box") {
            moveBox(value);
        } else if (key == "lines") {
            std::ranges::for_each(value, moveBox);
        } else {
            MoveBoxes(value, move);
        }
    }
}

Json ColorToJson(Image::CColor color)
{
    if (!color.IsRgb()) {
        return nullptr;
    }
    // The size of the literal includes its terminating zero, which gives the eight characters
    // needed; 255, 128, 0 becomes "#ff8000".
    std::array<char, sizeof "#rrggbb"> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", color.Red(), color.Green(), color.Blue());
    return text.data();
}

Json LengthToJson(int units)
{
    // The constant is a double and is multiplied first, so nothing is lost to integer division:
    // half an inch gives 36.
    return units * PointsPerInch / TextLayout::UnitsPerInch;
}

void SetIfAny(Json& object, const char* key, Json value)
{
    // A JSON value's empty() is true for null and for containers without items, but false for any
    // string, so empty text needs its own test. The number 0 is not equal to false and is kept. A
    // skipped value leaves an existing key as it was.
    const bool isEmptyText = value.is_string() && value.get_ref<const std::string&>().empty();
    if (!value.empty() && value != false && !isEmptyText) {
        object[key] = std::move(value);
    }
}

// The indent is that of the line on which the value starts. It applies to the lines after the
// first, so the text can follow a key already written.
std::string FormatJson(const Json& value, int indent)
{
    std::string text;
    Append(value, indent, text);
    return text;
}

} // namespace Host
