#pragma once

#include "tessil/Geometry.h"

#include <optional>

namespace Lumora {

class IPreOutLine;
class IPreOutText;

/// Where an inset goes in the reading order of a text.
struct CInsetPosition {
    int lineIndex = 0;
    /// The word of that line whose place the inset takes; the line's word count for its end. Without a word, the inset
    /// makes new lines in front of that line.
    std::optional<int> wordIndex;
};

/// The inset's rectangle is in the upright frame of the text, here and below.
CInsetPosition FindInsetPosition(const IPreOutText& text, const Tsl::CRect& inset);

/// The index of the space, tab or blank to fill in that the inset covers; 0 when the inset lies before the line, and
/// the word count when it lies behind. None when it lies over the line's words.
std::optional<int> FindGapWord(const IPreOutLine& line, const Tsl::CRect& inset);

} // namespace Lumora
