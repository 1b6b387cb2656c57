#pragma once

#include "host/ocr/OcrPage.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// What an hOCR file says about a page, checked, as it stands before the fitter measures it against the image. Boxes
// are in image pixels, never empty, and lie inside the page.

namespace Host {

struct CHocrLetter {
    char32_t code = 0;
    std::optional<Tsl::CRect> box;
    COcrMarks marks;
    int confidence = FullConfidence;
};

struct CHocrWord {
    Tsl::CRect box;
    /// In logical order; at least one, and no spaces.
    std::vector<CHocrLetter> letters;
    std::string language;
    int confidence = FullConfidence;
};

/// A straight line that starts at the left edge of a text line's box.
struct CHocrBaseline {
    double slope = 0;
    /// From the bottom of the box; negative is above it.
    double offset = 0;
};

struct CHocrLine {
    Tsl::CRect box;
    std::optional<CHocrBaseline> baseline;
    std::optional<int> xHeight;
    /// At least one.
    std::vector<CHocrWord> words;

    bool HasLetter(bool (*isWanted)(char32_t)) const
    {
        return std::ranges::any_of(words, [isWanted](const CHocrWord& word) {
            return std::ranges::any_of(word.letters, isWanted, &CHocrLetter::code);
        });
    }
};

struct CHocrBlock {
    OcrBlockKind kind = OcrBlockKind::Text;
    Tsl::CRect box;
    TextTop top = TextTop::Up;
    /// At least one in a text block.
    std::vector<CHocrLine> lines;
    bool isVerticalWriting = false;
};

struct CHocrPage {
    Tsl::CSize size;
    int resolution = 0;
    /// Without its folder; empty when the page names no image.
    std::string imageName;
    /// Which picture it is in an image file that holds several.
    int imageIndex = 0;
    std::vector<CHocrBlock> blocks;
};

} // namespace Host
