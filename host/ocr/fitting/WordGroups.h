#pragma once

#include "host/ocr/UprightFrame.h"
#include "host/ocr/hocr/HocrPage.h"

#include <span>
#include <vector>

namespace Host {

/// Words of a line whose letters are fitted to the ink together. Borrows the words.
struct CWordGroup {
    /// In logical order; at least one.
    std::span<const CHocrWord> words;
    /// Upright and never empty. On a slope it is where the words would stand if they were level with their middle.
    Tsl::CRect box;
    double slope = 0;
    bool isRightToLeft = false;
};

/// A recogniser gets the order of words right, but not always their boxes. Most words stand alone; those whose boxes
/// lie on each other go together, and so does running text in a script without spaces, where the boxes mean little.
std::vector<CWordGroup> GroupWords(const CHocrLine& line, const CUprightFrame& frame);

} // namespace Host
