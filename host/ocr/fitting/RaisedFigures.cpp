#include "host/ocr/fitting/RaisedFigures.h"

#include "host/ocr/LetterShape.h"
#include "host/ocr/Median.h"
#include "host/ocr/UprightFrame.h"
#include "host/ocr/fitting/WordImage.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>

namespace Host {

namespace {

// A figure's ink is compared cell by cell on a grid laid over it.
constexpr int GridWidth = 6;
constexpr int GridHeight = 9;
constexpr int CellCount = GridWidth * GridHeight;
// Of the ink from the paper to the darkest, 0 to 255.
constexpr int MinInk = 128;

// A figure that teaches what its kind looks like: read with confidence, on the baseline and of the line's size.
constexpr int MinModelConfidence = 90;
constexpr float MaxModelDrift = 0.25F;
constexpr float MinModelHeight = 1.0F;
constexpr float MaxModelHeight = 2.0F;
constexpr int MaxModelsOfAFigure = 64;

// In x-heights of the line, as the line builder tells a raised letter.
constexpr float MinRise = 0.35F;
constexpr float MinTop = 1.15F;
constexpr float MinHeight = 0.45F;
// Ink that reaches lower than this belongs to the letters that stand on the baseline.
constexpr float MaxRaisedInkRise = 0.25F;
// The band in which a raised figure's ink is sought reaches this high, and this far beyond the letters' boxes.
constexpr float BandTop = 2.2F;
constexpr float BandReach = 0.5F;
// The room between two figures of one number.
constexpr float MaxFigureGap = 0.25F;

// What a recogniser that expects no figure reads a small raised one as.
constexpr std::u32string_view RaisedFigureReadings =
    U"\u2019'\u2018\"\u201D\u201C\u00B0\u00AE\u00A9!?>^`\u00B4\u2122|*";
// What may follow a note's number in its word.
constexpr std::u32string_view TrailingPunctuation = U",.;:)]";
// Figures that the page does not show cannot be read; with fewer kinds, the nearest is too often one of another.
constexpr int MinKnownFigures = 5;
// A note's number rarely has more figures.
constexpr std::size_t MaxRaisedFigures = 3;
// Of the height of the page's own figures, each in x-heights of its line: a raised figure is set smaller; quotes and
// specks are far smaller still. A note's number in small type is as much smaller than the small type's figures.
constexpr float MinHeightShare = 0.45F;
constexpr float MaxHeightShare = 0.9F;
// Fewer pixels are a speck.
constexpr int MinInkPixels = 4;
// The share of the narrower of two pieces of ink above each other that makes them one figure.
constexpr float MinOverlapShare = 0.5F;
// The mean squared difference of the cells, and the weight of the difference of width to height.
constexpr float MaxDistance = 0.06F;
constexpr float AspectWeight = 0.5F;
// The best figure must be this much closer than the next.
constexpr float MaxDistanceShare = 0.6F;

using CPixels = std::vector<Tsl::CPoint>;

bool IsFigure(char32_t code)
{
    return code >= U'0' && code <= U'9';
}

struct CInkShape {
    std::array<float, CellCount> cells{};
    float aspect = 0;
    int height = 0;
};

// The ink of an upright area, from the paper to the darkest ink in it: a figure printed in grey counts as one in black.
CPixels InkIn(const CScan& scan, const Tsl::CRect& area)
{
    const CWordImage image(scan, CUprightFrame(TextTop::Up, scan.Size()), area);
    const Tsl::CRect box = area & image.Box();
    CPixels pixels;
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint8_t* row = image.Row(y) - image.Box().left;
        for (int x = box.left; x < box.right; ++x) {
            if (row[x] >= MinInk) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

Tsl::CRect BoundsOf(const CPixels& pixels)
{
    Tsl::CRect box(pixels.front().x, pixels.front().y, pixels.front().x + 1, pixels.front().y + 1);
    for (const Tsl::CPoint& pixel : pixels) {
        box |= Tsl::CRect(pixel.x, pixel.y, pixel.x + 1, pixel.y + 1);
    }
    return box;
}

// The share of ink in each cell of the grid over the pixels' bounds.
CInkShape Describe(const CPixels& pixels)
{
    const Tsl::CRect box = BoundsOf(pixels);
    const auto cellOf = [&box](Tsl::CPoint pixel) {
        return (pixel.y - box.top) * GridHeight / box.Height() * GridWidth +
               (pixel.x - box.left) * GridWidth / box.Width();
    };
    std::array<int, CellCount> area{};
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            ++area[static_cast<std::size_t>(cellOf({x, y}))];
        }
    }
    CInkShape shape{.aspect = static_cast<float>(box.Width()) / static_cast<float>(box.Height()),
                    .height = box.Height()};
    for (const Tsl::CPoint& pixel : pixels) {
        shape.cells[static_cast<std::size_t>(cellOf(pixel))] += 1;
    }
    for (std::size_t cell = 0; cell < shape.cells.size(); ++cell) {
        shape.cells[cell] = area[cell] > 0 ? shape.cells[cell] / static_cast<float>(area[cell]) : 0;
    }
    return shape;
}

float DistanceOf(const CInkShape& shape, const CInkShape& model)
{
    float sum = 0;
    for (std::size_t cell = 0; cell < shape.cells.size(); ++cell) {
        const float difference = shape.cells[cell] - model.cells[cell];
        sum += difference * difference;
    }
    const float aspect = shape.aspect - model.aspect;
    return sum / static_cast<float>(CellCount) + AspectWeight * aspect * aspect;
}

bool IsUprightText(const COcrText& text)
{
    return text.top == TextTop::Up && !text.isVerticalWriting && !text.isInverted;
}

template<typename Visit>
void ForEachWord(COcrPage& page, Visit visit)
{
    for (COcrBlock& block : page.blocks) {
        if (block.kind == OcrBlockKind::Text && IsUprightText(block.text)) {
            for (COcrLine& line : block.text.lines) {
                for (COcrWord& word : line.words) {
                    visit(line, word);
                }
            }
        }
    }
}

float InXHeights(int pixels, int xHeight)
{
    return static_cast<float>(pixels) / static_cast<float>(std::max(1, xHeight));
}

// The figures 0 to 9 as the page prints them in its lines.
class CFigureModels {
public:
    explicit CFigureModels(COcrPage& page, const CScan& scan)
    {
        std::vector<float> heights;
        ForEachWord(page, [&](const COcrLine& line, const COcrWord& word) {
            for (const COcrLetter& letter : word.letters) {
                if (IsModel(letter, word, line.xHeight)) {
                    CModel& model = models[static_cast<std::size_t>(letter.code - U'0')];
                    const CPixels ink = InkIn(scan, letter.box);
                    if (!ink.empty() && model.count < MaxModelsOfAFigure) {
                        Add(Describe(ink), model);
                        heights.push_back(InXHeights(BoundsOf(ink).Height(), line.xHeight));
                    }
                }
            }
        });
        height = Median(std::move(heights)).value_or(0);
    }

    /// Whether enough kinds of figure were seen to tell them apart.
    bool IsEnough() const
    {
        return std::ranges::count_if(models, [](const CModel& model) { return model.count > 0; }) >= MinKnownFigures;
    }

    /// The figure that the ink in a line of the x-height is, if it looks like one far more than like any other.
    std::optional<char32_t> Read(const CPixels& ink, int xHeight) const
    {
        const CInkShape shape = Describe(ink);
        const float share = height > 0 ? InXHeights(shape.height, xHeight) / height : 0;
        if (share < MinHeightShare || share > MaxHeightShare) {
            return std::nullopt;
        }
        std::array<float, 10> distances{};
        for (std::size_t figure = 0; figure < models.size(); ++figure) {
            distances[figure] =
                models[figure].count > 0 ? DistanceOf(shape, Mean(models[figure])) : std::numeric_limits<float>::max();
        }
        const auto best = std::ranges::min_element(distances);
        const float bestDistance = *best;
        *best = std::numeric_limits<float>::max();
        const float nextDistance = std::ranges::min(distances);
        if (bestDistance > MaxDistance || bestDistance > MaxDistanceShare * nextDistance) {
            return std::nullopt;
        }
        return static_cast<char32_t>(U'0' + (best - distances.begin()));
    }

private:
    struct CModel {
        CInkShape sum;
        int count = 0;
    };
    std::array<CModel, 10> models;
    float height = 0;

    static bool IsModel(const COcrLetter& letter, const COcrWord& word, int xHeight)
    {
        const float drift = InXHeights(std::abs(letter.box.bottom - word.baseline), xHeight);
        const float size = InXHeights(letter.box.Height(), xHeight);
        return IsFigure(letter.code) && letter.confidence >= MinModelConfidence && !letter.marks.isSuperscript &&
               !letter.marks.isSubscript && drift <= MaxModelDrift && size >= MinModelHeight && size <= MaxModelHeight;
    }

    static void Add(const CInkShape& shape, CModel& model)
    {
        for (std::size_t cell = 0; cell < shape.cells.size(); ++cell) {
            model.sum.cells[cell] += shape.cells[cell];
        }
        model.sum.aspect += shape.aspect;
        ++model.count;
    }

    static CInkShape Mean(const CModel& model)
    {
        CInkShape mean = model.sum;
        const auto count = static_cast<float>(std::max(1, model.count));
        for (float& cell : mean.cells) {
            cell /= count;
        }
        mean.aspect /= count;
        return mean;
    }
};

bool StandsRaised(const COcrLetter& letter, int baseline, int xHeight)
{
    return InXHeights(baseline - letter.box.bottom, xHeight) >= MinRise &&
           InXHeights(baseline - letter.box.top, xHeight) >= MinTop &&
           InXHeights(letter.box.Height(), xHeight) >= MinHeight && !letter.marks.isSubscript &&
           !letter.marks.isDropCapital;
}

bool IsRaisedReading(const COcrLetter& letter, int baseline, int xHeight)
{
    const bool isReading = RaisedFigureReadings.find(letter.code) != std::u32string_view::npos || IsFigure(letter.code);
    return isReading && StandsRaised(letter, baseline, xHeight);
}

// The pieces of ink that touch each other, from left to right.
std::vector<CPixels> SplitIntoPieces(const CPixels& ink)
{
    const Tsl::CRect box = BoundsOf(ink);
    const auto indexOf = [&box](Tsl::CPoint pixel) {
        return static_cast<std::size_t>((pixel.y - box.top) * box.Width() + pixel.x - box.left);
    };
    std::vector<int> pieceOf(static_cast<std::size_t>(box.Area()), -1);
    std::vector<bool> isInk(pieceOf.size());
    for (const Tsl::CPoint& pixel : ink) {
        isInk[indexOf(pixel)] = true;
    }
    std::vector<CPixels> pieces;
    for (const Tsl::CPoint& start : ink) {
        if (pieceOf[indexOf(start)] >= 0) {
            continue;
        }
        const int piece = static_cast<int>(pieces.size());
        CPixels pixels{start};
        pieceOf[indexOf(start)] = piece;
        for (std::size_t next = 0; next < pixels.size(); ++next) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const Tsl::CPoint neighbour{pixels[next].x + dx, pixels[next].y + dy};
                    const bool isInside = neighbour.x >= box.left && neighbour.x < box.right &&
                                          neighbour.y >= box.top && neighbour.y < box.bottom;
                    if (isInside && isInk[indexOf(neighbour)] && pieceOf[indexOf(neighbour)] < 0) {
                        pieceOf[indexOf(neighbour)] = piece;
                        pixels.push_back(neighbour);
                    }
                }
            }
        }
        pieces.push_back(std::move(pixels));
    }
    std::erase_if(pieces, [](const CPixels& pixels) { return std::ssize(pixels) < MinInkPixels; });
    std::ranges::stable_sort(pieces, {}, [](const CPixels& pixels) { return BoundsOf(pixels).left; });
    return pieces;
}

// The pieces that hold the raised letters' ink, and those beside them with no more room between than figures leave.
// A piece that reaches the foot of the band belongs to a letter that stands on the baseline, and one that reaches its
// side to a neighbour.
std::vector<CPixels> ChooseRaisedPieces(std::vector<CPixels> pieces, const Tsl::CRect& letters, const Tsl::CRect& band,
                                        int xHeight)
{
    const int maxGap = std::max(1, static_cast<int>(MaxFigureGap * static_cast<float>(xHeight)));
    std::erase_if(pieces, [&band](const CPixels& pixels) {
        const Tsl::CRect box = BoundsOf(pixels);
        return box.bottom >= band.bottom || box.left <= band.left || box.right >= band.right;
    });
    const auto first = std::ranges::find_if(
        pieces, [&letters](const CPixels& pixels) { return BoundsOf(pixels).HorizontalOverlap(letters) > 0; });
    if (first == pieces.end()) {
        return {};
    }
    auto begin = first;
    while (begin != pieces.begin() && BoundsOf(*begin).left - BoundsOf(*(begin - 1)).right <= maxGap) {
        --begin;
    }
    auto end = first + 1;
    int right = BoundsOf(*first).right;
    while (end != pieces.end() && BoundsOf(*end).left - right <= maxGap) {
        right = std::max(right, BoundsOf(*end).right);
        ++end;
    }

    // A stroke broken in the print is one figure with the piece above or below it.
    std::vector<CPixels> figures;
    for (auto piece = begin; piece != end; ++piece) {
        if (!figures.empty()) {
            const Tsl::CRect last = BoundsOf(figures.back());
            const Tsl::CRect box = BoundsOf(*piece);
            const int narrower = std::min(last.Width(), box.Width());
            if (static_cast<float>(last.HorizontalOverlap(box)) >= MinOverlapShare * static_cast<float>(narrower)) {
                figures.back().insert(figures.back().end(), piece->begin(), piece->end());
                continue;
            }
        }
        figures.push_back(std::move(*piece));
    }
    return figures;
}

// The figures that the raised letters from `begin` to `end` of the word are; none unless each piece of their ink is
// read as one. The ink is sought in a band above the letters that stand on the baseline, a little wider than the
// letters, since a recogniser's box of a sign that it misread need not hold all of the figure.
std::optional<std::vector<COcrLetter>> ReadRun(const COcrWord& word, std::size_t begin, std::size_t end, int xHeight,
                                               const CFigureModels& models, const CScan& scan)
{
    Tsl::CRect letters;
    for (std::size_t index = begin; index < end; ++index) {
        letters |= word.letters[index].box;
    }
    const auto inPixels = [xHeight](float share) { return static_cast<int>(share * static_cast<float>(xHeight)); };
    const int bandBottom = word.baseline - inPixels(MaxRaisedInkRise);
    const Tsl::CRect band(letters.left - inPixels(BandReach), std::min(letters.top, word.baseline - inPixels(BandTop)),
                          letters.right + inPixels(BandReach), bandBottom);
    if (band.IsEmpty()) {
        return std::nullopt;
    }
    const CPixels ink = InkIn(scan, band);
    if (ink.empty()) {
        return std::nullopt;
    }
    const std::vector<CPixels> pieces = ChooseRaisedPieces(SplitIntoPieces(ink), letters, band, xHeight);
    if (pieces.empty() || pieces.size() > MaxRaisedFigures) {
        return std::nullopt;
    }
    std::vector<COcrLetter> figures;
    for (const CPixels& piece : pieces) {
        const std::optional<char32_t> figure = models.Read(piece, xHeight);
        if (!figure) {
            return std::nullopt;
        }
        COcrLetter letter = word.letters[begin];
        letter.code = *figure;
        letter.box = BoundsOf(piece);
        letter.marks.isSuperscript = true;
        figures.push_back(letter);
    }
    return figures;
}

// Whether the run holds a sign that no note's mark is. An asterisk is one: it is read again only beside such a sign,
// where it stands for a figure of the same number.
bool HasSign(const COcrWord& word, std::size_t begin, std::size_t end)
{
    return std::any_of(word.letters.begin() + static_cast<std::ptrdiff_t>(begin),
                       word.letters.begin() + static_cast<std::ptrdiff_t>(end),
                       [](const COcrLetter& letter) { return !IsFigure(letter.code) && letter.code != U'*'; });
}

// Runs of raised readings at the end of a word after its other letters, perhaps before the punctuation that follows a
// note's number, or at its start before a letter or figure of the line's own size, as a note's number stands in the
// text and before the note.
void ReadRaisedFigures(COcrWord& word, int xHeight, const CFigureModels& models, const CScan& scan)
{
    const auto isRaised = [&](std::size_t index) {
        return IsRaisedReading(word.letters[index], word.baseline, xHeight);
    };
    std::size_t tail = word.letters.size();
    while (tail > 0 && TrailingPunctuation.find(word.letters[tail - 1].code) != std::u32string_view::npos &&
           !isRaised(tail - 1)) {
        --tail;
    }
    std::size_t endBegin = tail;
    while (endBegin > 0 && isRaised(endBegin - 1)) {
        --endBegin;
    }
    std::size_t startEnd = 0;
    while (startEnd < endBegin && isRaised(startEnd)) {
        ++startEnd;
    }
    const bool marksEnd = endBegin < tail && HasSign(word, endBegin, tail);
    const bool marksStart = startEnd > 0 && startEnd < endBegin && IsLetterOrDigit(word.letters[startEnd].code) &&
                            HasSign(word, 0, startEnd);
    if (marksEnd) {
        if (auto figures = ReadRun(word, endBegin, tail, xHeight, models, scan)) {
            const auto begin = word.letters.begin() + static_cast<std::ptrdiff_t>(endBegin);
            word.letters.insert(word.letters.erase(begin, begin + static_cast<std::ptrdiff_t>(tail - endBegin)),
                                figures->begin(), figures->end());
        }
    }
    if (marksStart) {
        if (auto figures = ReadRun(word, 0, startEnd, xHeight, models, scan)) {
            word.letters.erase(word.letters.begin(), word.letters.begin() + static_cast<std::ptrdiff_t>(startEnd));
            word.letters.insert(word.letters.begin(), figures->begin(), figures->end());
        }
    }
}

} // namespace

void ReadRaisedFigures(COcrPage& page, const CScan& scan)
{
    const CFigureModels models(page, scan);
    if (!models.IsEnough()) {
        return;
    }
    ForEachWord(page,
                [&](const COcrLine& line, COcrWord& word) { ReadRaisedFigures(word, line.xHeight, models, scan); });
}

} // namespace Host
