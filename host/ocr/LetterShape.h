#pragma once

#include "hostapi/recognition/RecognizedChar.h"

namespace Host {

/// What a character looks like in most faces. Lengths are in x-heights, and heights count up from the baseline.
struct CLetterShape {
    DocumentProcessing::TopKind topKind = DocumentProcessing::TopKind::None;
    DocumentProcessing::BottomKind bottomKind = DocumentProcessing::BottomKind::None;
    float width = 1;
    float top = 1;
    float bottom = 0;
    /// Its ink may fall into parts that stand side by side.
    bool hasGaps = false;
};

CLetterShape GetLetterShape(char32_t character);

bool IsLetterOrDigit(char32_t character);
bool IsCombiningMark(char32_t character);
bool IsChineseOrJapanese(char32_t character);
/// Whether its script has no spaces between words, as those two and Thai and its neighbours.
bool IsWrittenWithoutSpaces(char32_t character);

enum class Direction { Neutral, LeftToRight, RightToLeft };

/// Only letters have a direction of their own.
Direction GetDirection(char32_t character);

} // namespace Host
