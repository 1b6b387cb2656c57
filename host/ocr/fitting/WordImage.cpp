/*
 * Copies the greys of one word from the scan, upright and level, and rewrites them in place as
 * ink, from 0 for paper to 255 for the strongest mark. The constructor does it all, and its order
 * counts: the buffer holds greys until TurnGraysIntoInk overwrites them, so FindPaper must run
 * before that. The blur test and the sharpening work on finished ink.
 */
#include "host/ocr/fitting/WordImage.h"

#include <algorithm>
#include <array>

namespace Host {

namespace {

constexpr int Margin = 2;
// Fainter marks are the grain of the paper.
constexpr int MinContrast = 48;

// Somewhere in a sharp word, the ink changes by this much from one pixel to the next.
constexpr int MinSharpStep = 150;
constexpr int SharpeningRadius = 2;

// Replaces each of `count` values that lie `step` apart by the mean of those round it.
void Smooth(std::uint8_t* values, std::ptrdiff_t step, int count, std::vector<int>& sums)
{
    // sums[i] is the total of the first i values, all taken before any is overwritten, so the
    // smoothing can work in place.
    sums.assign(1, 0);
    for (int i = 0; i < count; ++i) {
        sums.push_back(sums.back() + values[i * step]);
    }
    for (int i = 0; i < count; ++i) {
        const int sum = sums[std::min(count, i + SharpeningRadius + 1)] - sums[std::max(0, i - SharpeningRadius)];
        // The divisor is 5 even near the ends, where the window holds fewer values, so what lies
        // beyond counts as 0, bare paper.
        values[i * step] = static_cast<std::uint8_t>(sum / (2 * SharpeningRadius + 1));
    }
}

} // namespace

CWordImage::CWordImage(const CScan& scan, const CUprightFrame& frame, const Tsl::CRect& wordBox, double slope)
    : scan(scan), pageBox(frame.Bounds()), box(wordBox.Inflated(Margin, Margin) & pageBox), slope(slope)
{
    const auto scanIndexOf = [&](int x, int y) {
        const Tsl::CRect pixel = frame.ToImage({x, y, x + 1, y + 1});
        return scan.IndexOf(pixel.left, pixel.top);
    };
    origin = scanIndexOf(box.left, box.top);
    stepRight = scanIndexOf(box.left + 1, box.top) - origin;
    stepDown = scanIndexOf(box.left, box.top + 1) - origin;

    CopyGrays();
    const Tsl::CPoint paper = FindPaper();
    paperColor = ColorAt(paper);
    TurnGraysIntoInk(scan.Grays()[ScanIndexOf(paper)]);
    if (IsBlurred()) {
        Sharpen();
    }
}

std::ptrdiff_t CWordImage::ScanIndexOf(Tsl::CPoint point) const
{
    // With a slope of 0.1, a point 50 pixels right of the middle is read 5 rows lower. The clamp
    // repeats the page's outermost row where the shear would leave it.
    const int drop = static_cast<int>(slope * (point.x - box.CenterPoint().x));
    const int y = std::clamp(point.y + drop, pageBox.top, pageBox.bottom - 1);
    return origin + (point.x - box.left) * stepRight + (y - box.top) * stepDown;
}

void CWordImage::CopyGrays()
{
    ink.resize(box.Area());
    const int width = box.Width();
    std::uint8_t* target = ink.data();
    for (int y = box.top; y < box.bottom; ++y, target += width) {
        if (stepRight == 1 && slope == 0) {
            std::copy_n(scan.Grays() + ScanIndexOf({box.left, y}), width, target);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            target[x] = scan.Grays()[ScanIndexOf({box.left + x, y})];
        }
    }
}

// The pixel with the median grey of those on the edge of the margin.
Tsl::CPoint CWordImage::FindPaper() const
{
    std::array<int, 256> counts{};
    std::array<Tsl::CPoint, 256> places;
    const auto count = [&](int x, int y) {
        const std::uint8_t gray = Row(y)[x - box.left];
        ++counts[gray];
        places[gray] = {x, y};
    };
    for (int x = box.left; x < box.right; ++x) {
        count(x, box.top);
        count(x, box.bottom - 1);
    }
    for (int y = box.top; y < box.bottom; ++y) {
        count(box.left, y);
        count(box.right - 1, y);
    }
    int gray = 0;
    // The edges give 2 * (width + height) counts, corners twice, so the median is where half is
    // reached. The loop stops on a grey that was counted, so its place is set.
    for (int darker = counts[0]; darker < box.Width() + box.Height(); darker += counts[gray]) {
        ++gray;
    }
    return places[gray];
}

void CWordImage::TurnGraysIntoInk(int paperGray)
{
    std::uint8_t darkest = 255;
    std::uint8_t lightest = 0;
    for (const std::uint8_t gray : ink) {
        darkest = std::min(darkest, gray);
        lightest = std::max(lightest, gray);
    }
    isInverted = lightest - paperGray > paperGray - darkest;
    // The sign lets one formula serve dark and light text. With paper 200 and darkest 50, grey 125
    // gives 255 * -75 / -150 = 127, and greys lighter than the paper are cut to 0.
    const int contrast = isInverted ? lightest - paperGray : darkest - paperGray;

    std::array<std::uint8_t, 256> inkOfGray{};
    if (std::abs(contrast) >= MinContrast) {
        for (int gray = darkest; gray <= lightest; ++gray) {
            inkOfGray[gray] = static_cast<std::uint8_t>(std::max(0, 255 * (gray - paperGray) / contrast));
        }
    }
    for (std::uint8_t& pixel : ink) {
        pixel = inkOfGray[pixel];
    }
}

bool CWordImage::IsBlurred() const
{
    const auto isSharpStep = [](int left, int right) { return std::abs(left - right) >= MinSharpStep; };
    return std::ranges::adjacent_find(ink, isSharpStep) == ink.end();
}

// Blur spreads a hairline until none of it is black, and its letter falls apart. An unsharp mask brings it back.
void CWordImage::Sharpen()
{
    std::vector<std::uint8_t> smooth = ink;
    std::vector<int> sums;
    const std::ptrdiff_t width = box.Width();
    for (int y = 0; y < box.Height(); ++y) {
        Smooth(&smooth[y * width], 1, box.Width(), sums);
    }
    for (int x = 0; x < width; ++x) {
        Smooth(&smooth[x], width, box.Height(), sums);
    }
    // In a long upright stroke one pixel wide, with ink 120 and nothing near it, the mean is 24
    // and the pixel becomes 216. The empty pixels beside it would go below 0 and stay 0.
    std::ranges::transform(ink, smooth, ink.begin(), [](int pixel, int around) {
        return static_cast<std::uint8_t>(std::clamp(2 * pixel - around, 0, 255));
    });
}

} // namespace Host
