#pragma once

#include "host/ocr/fitting/GuideLines.h"
#include "tessil/Geometry.h"

#include <vector>

namespace Host {

class CWordImage;

/// Black pixels side by side; `right` lies just beyond them.
struct CRun {
    int y = 0;
    int left = 0;
    int right = 0;
};

/// Black pixels that touch each other, with the dots and accents straight above and below them. Mostly one letter.
struct CBlob {
    Tsl::CRect box;
    std::vector<CRun> runs;
};

/// The blobs of a word from left to right, without specks, underlining and what reaches in from its neighbours.
std::vector<CBlob> FindBlobs(const CWordImage& image, const CGuideLines& guides);

/// The part of a blob between two columns.
struct CSlice {
    const CBlob* blob = nullptr;
    Tsl::CRect box;
    /// How many black pixels the cut at its left side goes through; 0 at the left end of the blob.
    int cutLength = 0;
};

/// One slice for each blob.
std::vector<CSlice> WholeBlobs(const std::vector<CBlob>& blobs);

/// The blobs cut at every thin place where two letters might touch, from left to right.
std::vector<CSlice> SliceBlobs(const std::vector<CBlob>& blobs, const CGuideLines& guides);

} // namespace Host
