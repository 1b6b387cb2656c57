#pragma once

#include <array>
#include <cstdint>

namespace DocumentProcessing {

constexpr int BinarizationLevelCount = 16;
/// The threshold of a character whose image was not binarised, or not by the host.
constexpr int NoThreshold = -1;
constexpr int NoSerifMeasure = 255;

/// The design of a CJK character.
enum class CjkStyle : std::uint8_t { Unknown, Serif, SansSerif, Brush, Rounded };
constexpr int CjkStyleCount = 5;

/// A character's ink when its image is binarised at one threshold.
struct CLevelMeasures {
    /// From 0 to 255.
    std::int16_t threshold = 0;
    /// In tenths of a pixel; never negative.
    std::int16_t stemThickness = 0;
    /// In pixels; never negative.
    std::int32_t inkArea = 0;
};

/// What the recogniser measured on a character's pixels, for the analysis of fonts. Zero means not measured.
struct CStrokeMeasures {
    /// By ascending threshold.
    std::array<CLevelMeasures, BinarizationLevelCount> levels{};
    /// The threshold at which the character was recognised, from 0 to 255, or NoThreshold.
    std::int16_t threshold = NoThreshold;
    /// The threshold that suits the image around the character best, from 0 to 255, or NoThreshold.
    std::int16_t imageThreshold = NoThreshold;
    /// Measured on the grey image; where they are not zero, they hold over the levels.
    std::int32_t exactInkArea = 0;
    std::int16_t exactStemThickness = 0;
    /// How far the ink lies from its centre along each axis, in tenths of a pixel.
    std::int16_t horizontalSpread = 0;
    std::int16_t verticalSpread = 0;
    /// Below 40 without serifs, from 50 with them, or NoSerifMeasure.
    std::uint8_t serifMeasure = NoSerifMeasure;
    CjkStyle cjkStyle = CjkStyle::Unknown;
};

} // namespace DocumentProcessing
