#pragma once

#include "host/loader/Library.h"
#include "tools/typeset/page/PrintedPage.h"

namespace FontScore {

/// How many words there are, and how many of them have each attribute right.
struct CScore {
    int wordCount = 0;
    /// To within a point.
    int sizeCount = 0;
    int weightCount = 0;
    int pitchCount = 0;
    /// The output says nothing about the serifs of a fixed-pitch face, so only proportional words are asked for them.
    int proportionalWordCount = 0;
    int serifCount = 0;
    /// Most words are regular, so the bold ones are counted on their own too.
    int boldWordCount = 0;
    int foundBoldCount = 0;

    CScore& operator+=(const CScore& other);
};

/// Runs the page operation in the font mode "Fast", and compares the font of each word's middle letter with the truth.
/// Words in smaller type than the given size, in points, are left out.
CScore ScorePage(const Host::CLibrary& library, const Typeset::CPrintedPage& page, double minSize = 0);

} // namespace FontScore
