#include "host/ocr/fitting/Specks.h"

#include "host/ocr/LetterShape.h"

#include <algorithm>
#include <string_view>

namespace Host {

namespace {

// A sign printed in the line's type is at least this share of its usual size, on its longer side, in any face. The
// box is the ink's, or the recogniser's where the fitting passed the ink over as too small for any letter.
constexpr float MinShareOfSignSize = 0.5F;

// What a speck is read as: the signs of one small stroke or dot. Others, such as "+" or "o", may be a bullet that
// is mended later, and a small bullet is still a bullet.
constexpr std::u32string_view SpeckReadings = U".,:;'`‘’-‐‑_~–−—";

bool IsSpeckReadAsSign(const COcrLetter& letter, int xHeight)
{
    if (SpeckReadings.find(letter.code) == std::u32string_view::npos) {
        return false;
    }
    const CLetterShape shape = GetLetterShape(letter.code);
    const float usualSide = std::max(shape.width, shape.top - shape.bottom);
    const float side =
        static_cast<float>(std::max(letter.box.Width(), letter.box.Height())) / static_cast<float>(xHeight);
    return side < MinShareOfSignSize * usualSide;
}

} // namespace

void DropLeadingSpecks(COcrLine& line)
{
    const auto isSpeck = [&line](const COcrLetter& letter) { return IsSpeckReadAsSign(letter, line.xHeight); };
    const auto firstText = std::ranges::find_if_not(
        line.words.begin(), line.words.end() - std::min<std::ptrdiff_t>(1, std::ssize(line.words)),
        [&isSpeck](const COcrWord& word) { return std::ranges::all_of(word.letters, isSpeck); });
    line.words.erase(line.words.begin(), firstText);
    if (line.words.empty()) {
        return;
    }
    // A speck may also be read as a part of the word behind it.
    std::vector<COcrLetter>& letters = line.words.front().letters;
    letters.erase(letters.begin(), std::find_if_not(letters.begin(), letters.end() - 1, isSpeck));
}

} // namespace Host
