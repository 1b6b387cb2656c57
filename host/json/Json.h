#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Geometry.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <string>

// The forms of values in the output.

namespace Host {

using Json = nlohmann::ordered_json;

/// [left, top, right, bottom]
Json BoxToJson(const Tsl::CRect& box);
/// Moves every box of a page, those of its elements and of their lines, as `move` says.
void MoveBoxes(Json& page, const std::function<Tsl::CRect(const Tsl::CRect&)>& move);
/// "#rrggbb", or null for a colour that is undefined or transparent.
Json ColorToJson(Image::CColor color);
/// A length in layout units as points.
Json LengthToJson(int units);

/// The names stand in the order of the enumerators.
template<class Enum, std::size_t Count>
const char* NameOf(Enum value, const std::array<const char*, Count>& names)
{
    return names.at(static_cast<std::size_t>(value));
}

/// Leaves the key out when the value is null, false or an empty text, array or object.
void SetIfAny(Json& object, const char* key, Json value);

/// Indented, but with each array or object of plain values on one line. Every line but the first starts with at least
/// `indent` spaces.
std::string FormatJson(const Json& value, int indent = 0);

} // namespace Host
