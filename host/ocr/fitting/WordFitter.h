#pragma once

#include "host/ocr/OcrPage.h"
#include "host/ocr/fitting/GuideLines.h"

#include <span>

// Two ways to give the letters of a word their boxes and measures. In both, the letters come from left to right,
// without combining marks, and boxes are upright.

namespace Host {

class CWordImage;

/// Without pixels. The letters keep their boxes if all have one and these stand properly in a row; otherwise they
/// share the word's box by their usual shapes. Their weight is ordinary unless they are marked bold.
void EstimateLetters(std::span<COcrLetter* const> letters, const Tsl::CRect& wordBox, const CGuideLines& guides);

/// Replaces the estimates of the letters whose ink can be found.
void FitLettersToInk(std::span<COcrLetter* const> letters, const CWordImage& image, const CGuideLines& guides);

} // namespace Host
