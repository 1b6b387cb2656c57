#pragma once

#include "fonts/PageFontClass.h"
#include "textmodel/IPreOutLine.h"
#include "util/Units.h"

#include <span>

namespace Lumora {

/// Words of one line that get one font size, and whether there is a small letter among them.
struct CLowercaseLettersCheck {
    CElementRange<IPreOutWord> words;
    /// As against a fragment of a line.
    bool isWholeLine = false;
    bool hasLowercase = false;

    explicit CLowercaseLettersCheck(IPreOutLine& line);
    /// The words from the first index up to, but not including, the second.
    CLowercaseLettersCheck(IPreOutLine& line, int firstWord, int endWord);
};

/// The heights of some letters, in pixels.
struct CLetterHeights {
    int sum = 0;
    int count = 0;

    CLetterHeights& operator+=(const CLetterHeights& other);
};

/// The font sizes, in tenths of a point, that a measurement allows. The default allows any.
struct CFontSizeBounds {
    int lower = 0;
    int upper = 10000;

    int Width() const { return upper - lower; }
    /// Both ends are 0 when there is none.
    CFontSizeBounds Overlap(const CFontSizeBounds& other) const;
};

/// The font size that the heights of some words' letters point to.
struct CFontSizeEstimate {

    PageFontClass fontClass = PageFontClass::Serif;
    /// In tenths of a point.
    int size = DefaultFontSize;
    /// How many letters the size rests on.
    int letterCount = 0;
    CLetterHeights xHeights;
    CLetterHeights capitalHeights;
    CFontSizeBounds bounds;

    /// The resolution is in dots per inch.
    static CFontSizeEstimate Measure(std::span<const CLowercaseLettersCheck> ranges, int resolution);
};

} // namespace Lumora
