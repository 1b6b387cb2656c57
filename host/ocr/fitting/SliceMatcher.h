#pragma once

#include "host/ocr/LetterShape.h"
#include "host/ocr/fitting/Blobs.h"

#include <span>
#include <vector>

namespace Host {

/// The slices of one letter; none when no ink was found for it.
using SliceSpan = std::span<const CSlice>;

/// Shares the slices of a word out among its letters, both from left to right, so that each letter gets the ink that
/// looks most like it. Borrows both.
class CSliceMatcher {
public:
    CSliceMatcher(std::span<const CLetterShape> shapes, SliceSpan slices, const CGuideLines& guides);

    /// Empty unless there is one slice to a letter and each looks right, as in most words of clean print.
    std::vector<SliceSpan> MatchOneToOne() const;

    /// The best match, for each letter. Slices may be left over and letters may go without.
    std::vector<SliceSpan> Match() const;

private:
    std::span<const CLetterShape> shapes;
    SliceSpan slices;
    CGuideLines guides;
    /// How much wider than usual the letters of this word are.
    float widthScale = 1;

    float ExcessWidth(const CLetterShape& shape, const Tsl::CRect& box) const;
    float ShapeCost(const CLetterShape& shape, const Tsl::CRect& box) const;
    float CutCost(const CSlice& slice) const;
};

} // namespace Host
