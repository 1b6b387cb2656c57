#pragma once

#include <cstdint>

namespace Image {

/// An RGB colour, or one of two special values: UndefinedColor and NoColor. A new colour is undefined.
class CColor {
public:
    constexpr CColor() = default;
    constexpr CColor(int red, int green, int blue)
        : value(static_cast<std::uint32_t>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16))
    {
    }

    /// The packed form is 0x00BBGGRR; the special values have their top byte set.
    static constexpr CColor FromValue(std::uint32_t value)
    {
        CColor color;
        color.value = value;
        return color;
    }
    constexpr std::uint32_t Value() const { return value; }

    /// Both special values read as white.
    constexpr int Red() const { return static_cast<int>(value & 0xFF); }
    constexpr int Green() const { return static_cast<int>(value >> 8 & 0xFF); }
    constexpr int Blue() const { return static_cast<int>(value >> 16 & 0xFF); }

    /// False for both special values.
    constexpr bool IsRgb() const { return value >> 24 == 0; }

    constexpr std::uint32_t HashKey() const { return value; }
    friend constexpr bool operator==(CColor, CColor) = default;

private:
    std::uint32_t value = 0xFFFFFFFF;
};

/// The colour is not known.
inline constexpr CColor UndefinedColor;
/// There is no colour: what lies behind shows through.
inline constexpr CColor NoColor = CColor::FromValue(0xFEFFFFFF);
inline constexpr CColor BlackColor(0, 0, 0);
inline constexpr CColor WhiteColor(255, 255, 255);

} // namespace Image
