#pragma once

#include "host/ocr/LetterMeasures.h"
#include "host/ocr/UprightFrame.h"
#include "host/ocr/scan/Scan.h"

#include <vector>

namespace Host {

/// The pixels of one word with a margin round them, turned upright, stretched from paper to full ink whatever the
/// colours of the two, and sharpened if they are blurred. Positions are upright page coordinates. Borrows the scan.
class CWordImage {
public:
    /// Text on a slope is sheared until it is level with the middle of its box.
    CWordImage(const CScan& scan, const CUprightFrame& frame, const Tsl::CRect& wordBox, double slope = 0);

    const Tsl::CRect& Box() const { return box; }
    const Tsl::CRect& PageBox() const { return pageBox; }
    /// The ink of a row, from the left edge of the box.
    const std::uint8_t* Row(int y) const { return &ink[static_cast<std::size_t>(y - box.top) * box.Width()]; }

    Image::CColor ColorAt(Tsl::CPoint point) const { return scan.ColorAt(ScanIndexOf(point)); }
    Image::CColor PaperColor() const { return paperColor; }
    bool IsInverted() const { return isInverted; }

private:
    const CScan& scan;
    Tsl::CRect pageBox;
    Tsl::CRect box;
    double slope;
    /// The way through the scan: where the box begins, and what one pixel to the right or down adds.
    std::ptrdiff_t origin = 0;
    std::ptrdiff_t stepRight = 0;
    std::ptrdiff_t stepDown = 0;
    std::vector<std::uint8_t> ink;
    Image::CColor paperColor;
    bool isInverted = false;

    std::ptrdiff_t ScanIndexOf(Tsl::CPoint point) const;
    void CopyGrays();
    Tsl::CPoint FindPaper() const;
    void TurnGraysIntoInk(int paperGray);
    bool IsBlurred() const;
    void Sharpen();
};

} // namespace Host
