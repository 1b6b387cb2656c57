#pragma once

namespace Lumora {

constexpr int HundredPercent = 100;

constexpr int PointsPerInch = 72;
/// The font size of a word is in tenths of a point; that of a letter, as the host wants it, in twentieths.
constexpr int TenthsPerPoint = 10;
constexpr int TwentiethsPerTenth = 2;
constexpr int TenthsOfPointPerInch = PointsPerInch * TenthsPerPoint;

/// For text that cannot be measured, in tenths of a point.
constexpr int DefaultFontSize = 10 * TenthsPerPoint;

} // namespace Lumora
