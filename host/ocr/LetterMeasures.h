#pragma once

#include "hostapi/recognition/StrokeMeasures.h"
#include "tessil/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Host {

/// Borrowed pixels of one letter, row by row from the top: 0 is paper, 255 is full ink.
struct CInkView {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    const std::uint8_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

using DocumentProcessing::CStrokeMeasures;

/// At a threshold, a pixel is black when its grey value, 255 less its ink, is below it. The thresholds of the levels
/// are the multiples of this step.
constexpr int ThresholdStep = 16;
/// Halfway between ink and paper: the threshold that decides a letter's box.
constexpr int OwnThreshold = 128;
/// A pixel with at least this much ink is black at that threshold.
constexpr int BlackPixelInk = 256 - OwnThreshold;

/// Stem thicknesses and spreads are given in tenths of a pixel.
constexpr float TenthsPerPixel = 10;

/// The ends of the scale of the serif measure.
constexpr int SansSerifMeasure = 10;
constexpr int FullSerifMeasure = 90;

inline const DocumentProcessing::CLevelMeasures& OwnLevel(const CStrokeMeasures& strokes)
{
    return strokes.levels[OwnThreshold / ThresholdStep];
}

struct CLetterMeasures {
    /// Tight round the black pixels, in the bitmap's coordinates; the right and bottom edges lie outside.
    Tsl::CRect box;
    /// They do not depend on where the letter stands. No thickness, area or spread is below 1.
    CStrokeMeasures strokes;
};

/// Measures an upright letter. The character only says where to look for serifs. A letter too faint to have a black
/// pixel is measured against its own darkest one; a blank bitmap has no measures.
std::optional<CLetterMeasures> MeasureLetter(const CInkView& ink, char32_t character);

/// The measures of a letter of ordinary weight whose pixels are unknown. Both arguments are in pixels.
CStrokeMeasures EstimateStrokes(Tsl::CSize letterSize, int xHeight);

} // namespace Host
