#include "host/ocr/fitting/Specks.h"

#include "host/ocr/LetterShape.h"
#include "host/ocr/Median.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace Host {

namespace {

// What a speck is read as: the signs of one small stroke or dot. Others, such as "+" or "o", may be a bullet that
// is mended later.
constexpr std::u32string_view SpeckReadings = U".,:;'`‘’-‐‑_~–−—";

// The strokes of the line's letters as the fitting measured them, in tenths of a pixel; nothing when no letter was
// fitted to the scan.
std::optional<int> StemThicknessOf(const COcrLine& line)
{
    std::vector<int> stems;
    for (const COcrWord& word : line.words) {
        for (const COcrLetter& letter : word.letters) {
            if (IsLetterOrDigit(letter.code) && letter.color != Image::UndefinedColor) {
                stems.push_back(OwnLevel(letter.strokes).stemThickness);
            }
        }
    }
    return Median(std::move(stems));
}

// No printed mark is thinner than the strokes of the letters beside it: a dot is at least as wide as a stem. The box is
// the ink's, or the recogniser's where the fitting passed the ink over as too small for any letter.
bool IsSpeckReadAsSign(const COcrLetter& letter, int stemThickness)
{
    const int side = std::max(letter.box.Width(), letter.box.Height());
    return SpeckReadings.find(letter.code) != std::u32string_view::npos &&
           static_cast<float>(side) * TenthsPerPixel < static_cast<float>(stemThickness);
}

} // namespace

void DropLeadingSpecks(COcrLine& line)
{
    const std::optional<int> stemThickness = StemThicknessOf(line);
    if (!stemThickness) {
        return;
    }
    const auto isSpeck = [&](const COcrLetter& letter) { return IsSpeckReadAsSign(letter, *stemThickness); };
    const auto firstText = std::ranges::find_if_not(
        line.words.begin(), line.words.end() - std::min<std::ptrdiff_t>(1, std::ssize(line.words)),
        [&isSpeck](const COcrWord& word) { return std::ranges::all_of(word.letters, isSpeck); });
    line.words.erase(line.words.begin(), firstText);
    // A speck may also be read as a part of the word behind it.
    std::vector<COcrLetter>& letters = line.words.front().letters;
    letters.erase(letters.begin(), std::find_if_not(letters.begin(), letters.end() - 1, isSpeck));
}

} // namespace Host
