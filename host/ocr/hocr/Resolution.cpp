#include "host/ocr/hocr/Resolution.h"

#include "host/ocr/Median.h"

#include <algorithm>
#include <cmath>

namespace Host {

namespace {

// What Tesseract writes for an image that has no resolution.
constexpr int UnknownResolution = 70;
// Cameras and image editors write 72 or 96 whatever the image shows, but a screenshot really has that.
constexpr int MaxScreenResolution = 96;
constexpr int DefaultResolution = 300;

constexpr double PointsPerInch = 72;
// In points: those of type of about 11 and 20 points.
constexpr double UsualXHeight = 5;
constexpr double MaxBodyXHeight = 9;
// Fewer lines may well be a title.
constexpr int MinBodyLineCount = 3;

// In inches.
struct CPaper {
    double shortSide;
    double longSide;
};
constexpr CPaper CommonPapers[] = {{8.27, 11.69}, {8.5, 11}};
constexpr double PaperTolerance = 0.015;

std::optional<int> GuessFromPaper(Tsl::CSize size)
{
    const auto isAbout = [](int pixels, double expected) { return std::abs(pixels / expected - 1) <= PaperTolerance; };
    for (const int resolution : {72, 96, 100, 150, 200, 240, 300, 400, 600}) {
        for (const CPaper& paper : CommonPapers) {
            if (isAbout(std::min(size.width, size.height), paper.shortSide * resolution) &&
                isAbout(std::max(size.width, size.height), paper.longSide * resolution)) {
                return resolution;
            }
        }
    }
    return std::nullopt;
}

// The steps are wide, so that the pages of one document come out alike.
int GuessFromType(int xHeight)
{
    const double exact = xHeight * PointsPerInch / UsualXHeight;
    return std::ranges::min({96, 150, 300, 600}, {},
                            [exact](int resolution) { return std::abs(std::log(resolution / exact)); });
}

std::optional<int> FindBodyXHeight(const CHocrPage& page)
{
    std::vector<int> xHeights;
    for (const CHocrBlock& block : page.blocks) {
        for (const CHocrLine& line : block.lines) {
            if (line.xHeight) {
                xHeights.push_back(*line.xHeight);
            }
        }
    }
    return std::ssize(xHeights) >= MinBodyLineCount ? Median(std::move(xHeights)) : std::nullopt;
}

} // namespace

int ChooseResolution(const CHocrPage& page)
{
    if (page.resolution > MaxScreenResolution) {
        return page.resolution;
    }
    const std::optional<int> xHeight = FindBodyXHeight(page);
    const bool isStated = page.resolution != 0 && page.resolution != UnknownResolution;
    if (isStated && (!xHeight || *xHeight * PointsPerInch / page.resolution <= MaxBodyXHeight)) {
        return page.resolution;
    }
    return GuessFromPaper(page.size).value_or(xHeight ? GuessFromType(*xHeight) : DefaultResolution);
}

} // namespace Host
