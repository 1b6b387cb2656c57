/*
 * Gives the letters of a word their boxes, strokes and colours, either from their usual shapes or
 * from their ink. The estimate checks the boxes the letters came with and shares out the word's
 * box if any of them fails. The fitting tries whole blobs first and cuts them up only when these
 * don't pair off with the letters, then measures each letter on an image of its own ink. Letters
 * that got no ink borrow from a neighbour, and misread dots are mended last, since both steps need
 * the measured boxes.
 */
#include "host/ocr/fitting/WordFitter.h"

#include "host/ocr/fitting/SliceMatcher.h"
#include "host/ocr/fitting/WordImage.h"

#include <algorithm>
#include <cmath>

namespace Host {

namespace {

// In x-heights.
constexpr float UsualLetterGap = 0.12F;
constexpr float MaxKerning = 0.15F;
constexpr float MaxWidthError = 0.7F;
constexpr float MaxDotSide = 0.4F;

int Round(float value)
{
    return static_cast<int>(std::lround(value));
}

std::vector<CLetterShape> GetShapes(std::span<COcrLetter* const> letters)
{
    std::vector<CLetterShape> shapes;
    shapes.reserve(letters.size());
    for (const COcrLetter* letter : letters) {
        shapes.push_back(GetLetterShape(letter->code));
    }
    return shapes;
}

bool HaveBelievableBoxes(std::span<COcrLetter* const> letters, std::span<const CLetterShape> shapes,
                         const Tsl::CRect& wordBox, const CGuideLines& guides)
{
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Tsl::CRect& box = letters[i]->box;
        // Letters may reach a little under each other, as in kerned pairs, but a larger overlap
        // means the boxes are not in a row.
        const bool overlapsPrevious = i > 0 && guides.InXHeights(letters[i - 1]->box.right - box.left) > MaxKerning;
        const float widthError = std::abs(guides.InXHeights(box.Width()) - shapes[i].width);
        // One bad box rejects them all, because the word's box is then shared out among all
        // letters.
        if (box.IsEmpty() || !wordBox.Contains(box) || overlapsPrevious || widthError > MaxWidthError) {
            return false;
        }
    }
    return true;
}

// The box is never empty and lies inside the bounds.
Tsl::CRect PlaceByShape(const CLetterShape& shape, int left, int right, const Tsl::CRect& bounds,
                        const CGuideLines& guides)
{
    // Holding the left edge one pixel short of the bounds' right leaves room for a box one pixel
    // wide. The top does the same for the height. The bounds must not be empty.
    const int x = std::clamp(left, bounds.left, bounds.right - 1);
    const int y = std::clamp(Round(guides.YAt(shape.top)), bounds.top, bounds.bottom - 1);
    return {x, y, std::clamp(right, x + 1, bounds.right),
            std::clamp(Round(guides.YAt(shape.bottom)), y + 1, bounds.bottom)};
}

void ShareWordBox(std::span<COcrLetter* const> letters, std::span<const CLetterShape> shapes, const Tsl::CRect& wordBox,
                  const CGuideLines& guides)
{
    // Starts one gap short, as n letters have n - 1 gaps between them. Two letters of width 1 make
    // 2.12, so a box of 212 pixels gives a scale of 100 and letters at 0 to 100 and 112 to 212.
    float usualWidth = -UsualLetterGap;
    for (const CLetterShape& shape : shapes) {
        usualWidth += shape.width + UsualLetterGap;
    }
    const float scale = static_cast<float>(wordBox.Width()) / usualWidth;
    auto left = static_cast<float>(wordBox.left);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const float right = left + shapes[i].width * scale;
        letters[i]->box = PlaceByShape(shapes[i], Round(left), Round(right), wordBox, guides);
        left = right + UsualLetterGap * scale;
    }
}

// A letter's own pixels: the black ones of its slices, and the grey ones round them.
class CLetterImage {
public:
    CLetterImage(const CWordImage& word, SliceSpan slices);

    const Tsl::CRect& Box() const { return box; }
    CInkView View() const { return {ink.data(), box.Width(), box.Height(), box.Width()}; }
    Tsl::CPoint DarkestPoint() const;

private:
    Tsl::CRect box;
    std::vector<std::uint8_t> ink;

    std::uint8_t* PixelAt(int x, int y) { return &ink[(y - box.top) * box.Width() + x - box.left]; }
};

CLetterImage::CLetterImage(const CWordImage& word, SliceSpan slices)
{
    for (const CSlice& slice : slices) {
        box |= slice.box;
    }
    // One pixel more on each side takes in the grey rim of the strokes, as far as the word's image
    // reaches.
    box = box.Inflated(1, 1) & word.Box();
    ink.resize(box.Area());
    const auto wordPixelAt = [&word](int x, int y) { return word.Row(y) + (x - word.Box().left); };
    for (int y = box.top; y < box.bottom; ++y) {
        // Black pixels are left out at first, since the box may also hold black ink of a
        // neighbour. The slices' own runs bring theirs back below.
        std::transform(wordPixelAt(box.left, y), wordPixelAt(box.right, y), PixelAt(box.left, y),
                       [](std::uint8_t pixel) { return pixel < BlackPixelInk ? pixel : std::uint8_t{0}; });
    }
    for (const CSlice& slice : slices) {
        for (const CRun& run : slice.blob->runs) {
            // A blob may be shared by several letters, so its runs are trimmed to the part that
            // this slice covers.
            const int left = std::max(run.left, slice.box.left);
            const int right = std::min(run.right, slice.box.right);
            if (left < right) {
                std::copy(wordPixelAt(left, run.y), wordPixelAt(right, run.y), PixelAt(left, run.y));
            }
        }
    }
}

Tsl::CPoint CLetterImage::DarkestPoint() const
{
    // Full ink ends the search at once; failing that, the strongest pixel serves. The pixels lie
    // row by row, so in a box 10 wide index 23 is column 3 of row 2.
    auto darkest = std::ranges::find(ink, UINT8_MAX);
    darkest = darkest != ink.end() ? darkest : std::ranges::max_element(ink);
    const auto index = static_cast<int>(darkest - ink.begin());
    return {box.left + index % box.Width(), box.top + index / box.Width()};
}

void MeasureInk(COcrLetter& letter, SliceSpan slices, const CWordImage& word)
{
    const CLetterImage image(word, slices);
    const CLetterMeasures measures = MeasureLetter(image.View(), letter.code).value();
    // The measures count from the corner of the letter's image, so the box is moved back to where
    // that image lies.
    letter.box = measures.box.Translated(image.Box().TopLeft());
    letter.strokes = measures.strokes;
    letter.color = word.ColorAt(image.DarkestPoint());
    // The strokes are measured now, so the mark that an estimate may have left no longer holds.
    letter.marks.isNotBold = false;
}

// A recogniser often reads the dots of a leader as letters and digits, which would pass for a tiny font. Such digits
// become dots again. Such letters stay, with their usual height and no confidence, and a leader that they stand in
// takes them up. Dots that blur into each other give one ink as low as a dot and as wide as several, which no letter
// has either.
void MendMisreadDot(COcrLetter& letter, const Tsl::CRect& page, const CGuideLines& guides)
{
    // With an x-height of 20 pixels, the ink must be less than 8 high and end less than 8 from the
    // baseline. Width is not tested, so that blurred dots pass too.
    const bool isDot = guides.InXHeights(letter.box.Height()) < MaxDotSide &&
                       guides.InXHeights(std::abs(letter.box.bottom - guides.baseline)) < MaxDotSide;
    if (!isDot || !IsLetterOrDigit(letter.code)) {
        return;
    }
    if (letter.code >= U'0' && letter.code <= U'9') {
        letter.code = U'.';
        return;
    }
    // The box grows to the letter's usual height but keeps the ink's width. The strokes are
    // estimated anew from it, as those of a dot say nothing about the letter.
    letter.box |= PlaceByShape(GetLetterShape(letter.code), letter.box.left, letter.box.right, page, guides);
    letter.strokes = EstimateStrokes(letter.box.Size(), guides.xHeight);
    letter.marks.isNotBold = true;
    letter.marks.isMisreadDot = true;
    letter.confidence = 0;
}

// A letter without ink of its own is most likely one half of a ligature, so it shares its neighbour's box.
void PlaceLettersWithoutInk(std::span<COcrLetter* const> letters, const std::vector<SliceSpan>& matches)
{
    // Without any ink in the word, the letters keep what they had.
    const auto firstInked = std::ranges::find_if(matches, [](SliceSpan slices) { return !slices.empty(); });
    if (firstInked == matches.end()) {
        return;
    }
    // Letters before the first inked one take its box. Later ones take that of the letter before
    // them, which may itself be borrowed, so a run of letters without ink shares one box.
    const COcrLetter* neighbour = letters[firstInked - matches.begin()];
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (matches[i].empty()) {
            letters[i]->box = neighbour->box;
            letters[i]->color = neighbour->color;
        }
        neighbour = letters[i];
    }
}

} // namespace

void EstimateLetters(std::span<COcrLetter* const> letters, const Tsl::CRect& wordBox, const CGuideLines& guides)
{
    const std::vector<CLetterShape> shapes = GetShapes(letters);
    if (!HaveBelievableBoxes(letters, shapes, wordBox, guides)) {
        ShareWordBox(letters, shapes, wordBox, guides);
    }
    for (COcrLetter* letter : letters) {
        letter->strokes = EstimateStrokes(letter->box.Size(), guides.xHeight);
        // No colour was read from pixels, and the undefined value tells these letters from fitted
        // ones.
        letter->color = Image::UndefinedColor;
        letter->marks.isNotBold = !letter->marks.isBold;
    }
}

void FitLettersToInk(std::span<COcrLetter* const> letters, const CWordImage& image, const CGuideLines& guides)
{
    const std::vector<CLetterShape> shapes = GetShapes(letters);
    const std::vector<CBlob> blobs = FindBlobs(image, guides);
    std::vector<CSlice> slices = WholeBlobs(blobs);
    std::vector<SliceSpan> matches = CSliceMatcher(shapes, slices, guides).MatchOneToOne();
    if (matches.empty()) {
        // The slices can be replaced here because no match points into them yet. From then on they
        // and the blobs must stay untouched, as the measuring reads both through the matches.
        slices = SliceBlobs(blobs, guides);
        matches = CSliceMatcher(shapes, slices, guides).Match();
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (!matches[i].empty()) {
            MeasureInk(*letters[i], matches[i], image);
        }
    }
    PlaceLettersWithoutInk(letters, matches);
    // Mending earlier would pass the enlarged box of a misread dot on to a neighbour without ink.
    for (COcrLetter* letter : letters) {
        MendMisreadDot(*letter, image.PageBox(), guides);
    }
}

} // namespace Host
