#include "host/ocr/LetterMeasures.h"

#include "host/ocr/Median.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace Host {

namespace {

using DocumentProcessing::BinarizationLevelCount;
using DocumentProcessing::NoSerifMeasure;

constexpr float FullInk = 255;

// A stem is never thicker than this many mean strokes: a longer run lies along a bar, not across a stem.
constexpr float MaxStemPerMeanStroke = 1.9F;

// Regular text faces have stems of about this share of their x-height, and their ink fills this share of a box.
constexpr float OrdinaryStemPerXHeight = 0.16F;
constexpr float OrdinaryInkPerBox = 0.4F;
constexpr float OrdinarySpreadPerSide = 0.3F;

// Letters whose stems end free on the baseline, and those whose stems end free at the top.
constexpr std::u32string_view FootedLetters = U"fhikmnprAFHIKMNPRTY"
                                              U"гжкмнптфяАГЖКМНПРТФЯ"
                                              U"ΑΓΗΙΚΛΜΝΠΡΤΥΦΨ";
constexpr std::u32string_view HeadedLetters = U"uvwyUVWучшщцУЧШЩЦ";
// Letters with a bowl, which a serif face draws thick at the sides and thin at the top.
constexpr std::u32string_view RoundLetters = U"ceoCGOQ0соеСОοΟ";

// How much wider than its stem the end of a stroke is, and how much thicker a bowl's side is than its top.
struct CSerifScale {
    float sans;
    float serif;
};
constexpr CSerifScale EndWidening = {1.25F, 1.6F};
constexpr CSerifScale BowlContrast = {1.45F, 1.9F};

std::int16_t ToTenths(float pixels)
{
    return static_cast<std::int16_t>(std::lround(std::clamp(pixels * TenthsPerPixel, 1.0F, float{INT16_MAX})));
}

CStrokeMeasures MakeStrokes(float horizontalSpread, float verticalSpread)
{
    CStrokeMeasures strokes{.threshold = OwnThreshold,
                            .imageThreshold = OwnThreshold,
                            .horizontalSpread = ToTenths(horizontalSpread),
                            .verticalSpread = ToTenths(verticalSpread)};
    for (int level = 0; level < BinarizationLevelCount; ++level) {
        strokes.levels[level].threshold = static_cast<std::int16_t>(level * ThresholdStep);
    }
    return strokes;
}

// A letter's pixels with the amount of ink from which one counts as black, and the black runs of its rows, which the
// box, the outline and the stems are all measured from: a glyph is measured for every letter of a page and for every
// glyph that a font is compared by, and walking the runs costs a fraction of walking the pixels again for each measure.
class CGlyph {
public:
    CGlyph(const CInkView& ink, int blackInk);

    // Tight round the black pixels; the right and bottom edges lie outside.
    const Tsl::CRect& Box() const { return box; }

    // Calls visit(length) for each black run of a row. Grey pixels count by their ink, so a length has fractions.
    template<class Visit>
    void ForEachRunInRow(int y, Visit visit) const
    {
        for (const CRun& run : RunsOfRow(y)) {
            visit(run.length);
        }
    }
    template<class Visit>
    void ForEachRunInColumn(int x, Visit visit) const
    {
        ForEachRun(ink.Row(0) + x, ink.stride, ink.height, [&](int, int, float length) { visit(length); });
    }

    float LongestRunInRow(int y) const;
    // The length of the outline: the sides that black pixels turn to white ones, less what the staircase adds.
    float Perimeter() const;

private:
    // The black pixels from start to end, and the grey ones on either side by their ink.
    struct CRun {
        int start;
        int end;
        float length;
    };

    CInkView ink;
    int blackInk;
    // Row by row from the top; the runs of row y begin at rowStarts[y].
    std::vector<CRun> runs;
    std::vector<int> rowStarts;
    Tsl::CRect box;

    bool IsBlack(std::uint8_t pixel) const { return pixel >= blackInk; }
    // The first pixel of the row from x on that is black, or not black, or the row's width.
    int FindInRow(const std::uint8_t* row, int x, bool black) const;
    void AddRunsOfRow(const std::uint8_t* row);
    std::span<const CRun> RunsOfRow(int y) const
    {
        return std::span(runs).subspan(rowStarts[y], rowStarts[y + 1] - rowStarts[y]);
    }

    // Calls visit(start, end, length) for each black run along a line of pixels.
    template<class Visit>
    void ForEachRun(const std::uint8_t* pixels, std::ptrdiff_t step, int count, Visit visit) const
    {
        for (int i = 0; i < count; ++i) {
            if (!IsBlack(pixels[i * step])) {
                continue;
            }
            const int start = i;
            int sum = i > 0 ? pixels[(i - 1) * step] : 0;
            for (; i < count && IsBlack(pixels[i * step]); ++i) {
                sum += pixels[i * step];
            }
            sum += i < count ? pixels[i * step] : 0;
            visit(start, i, static_cast<float>(sum) / FullInk);
        }
    }
};

CGlyph::CGlyph(const CInkView& ink, int blackInk)
    : ink(ink),
      blackInk(blackInk),
      rowStarts(static_cast<std::size_t>(ink.height) + 1),
      box(ink.width, ink.height, 0, 0)
{
    for (int y = 0; y < ink.height; ++y) {
        rowStarts[y] = static_cast<int>(runs.size());
        AddRunsOfRow(ink.Row(y));
        if (static_cast<int>(runs.size()) > rowStarts[y]) {
            box = {std::min(box.left, runs[rowStarts[y]].start), std::min(box.top, y),
                   std::max(box.right, runs.back().end), y + 1};
        }
    }
    rowStarts[ink.height] = static_cast<int>(runs.size());
}

int CGlyph::FindInRow(const std::uint8_t* row, int x, bool black) const
{
    // Most pixels lie in long runs of paper or of ink, so eight at a time are told apart by the high bit of each byte
    // after the threshold, which is at most that bit, has been lifted onto it. No byte carries into the next.
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    constexpr std::uint64_t LowBits = ~HighBits;
    constexpr std::uint64_t EachByte = 0x0101010101010101;
    static_assert(BlackPixelInk == 0x80, "a black pixel's ink must be the high bit of its byte");
    const std::uint64_t lift = static_cast<std::uint64_t>(BlackPixelInk - blackInk) * EachByte;
    const std::uint64_t wanted = black ? 0 : HighBits;
    for (; x + 8 <= ink.width; x += 8) {
        std::uint64_t pixels = 0;
        std::memcpy(&pixels, row + x, sizeof(pixels));
        const std::uint64_t found = ((((pixels & LowBits) + lift) | pixels) & HighBits) ^ wanted;
        if (found != 0) {
            return x + std::countr_zero(found) / 8;
        }
    }
    while (x < ink.width && IsBlack(row[x]) != black) {
        ++x;
    }
    return x;
}

void CGlyph::AddRunsOfRow(const std::uint8_t* row)
{
    for (int x = FindInRow(row, 0, true); x < ink.width; x = FindInRow(row, x, true)) {
        const int start = x;
        x = FindInRow(row, x, false);
        int sum = start > 0 ? row[start - 1] : 0;
        for (int i = start; i < x; ++i) {
            sum += row[i];
        }
        sum += x < ink.width ? row[x] : 0;
        runs.push_back({start, x, static_cast<float>(sum) / FullInk});
    }
}

float CGlyph::LongestRunInRow(int y) const
{
    float longest = 0;
    ForEachRunInRow(y, [&](float length) { longest = std::max(longest, length); });
    return longest;
}

float CGlyph::Perimeter() const
{
    constexpr float OutlinePerStaircase = 0.87F;
    // Each run starts once from the side, and each of its pixels from above unless the row above is black there.
    int runStarts = 0;
    for (int y = 0; y < ink.height; ++y) {
        const std::span<const CRun> row = RunsOfRow(y);
        const std::span<const CRun> above = y > 0 ? RunsOfRow(y - 1) : std::span<const CRun>();
        auto aboveRun = above.begin();
        for (const CRun& run : row) {
            runStarts += 1 + run.end - run.start;
            while (aboveRun != above.end() && aboveRun->end <= run.start) {
                ++aboveRun;
            }
            for (auto covering = aboveRun; covering != above.end() && covering->start < run.end; ++covering) {
                runStarts -= std::min(run.end, covering->end) - std::max(run.start, covering->start);
            }
        }
    }
    return 2 * static_cast<float>(runStarts) * OutlinePerStaircase;
}

// Sums over the pixels that have any ink.
struct CInkTotals {
    // How many pixels are black at each binarisation level.
    std::array<int, BinarizationLevelCount> areas{};
    /// The ink from which a pixel of the letter counts as black; 0 when no pixel has any.
    int blackInk = 0;
    float mass = 0; ///< in pixels of full ink
    float horizontalSpread = 0;
    float verticalSpread = 0;
};

// The darkest pixel, for a letter that has no black one.
int FindDarkest(const CInkView& ink)
{
    int darkest = 0;
    for (int y = 0; y < ink.height; ++y) {
        const std::uint8_t* row = ink.Row(y);
        darkest = std::max(darkest, int{*std::max_element(row, row + ink.width)});
    }
    return darkest;
}

CInkTotals SumInk(const CInkView& ink)
{
    CInkTotals totals;
    // Counted by ink rather than by grey value, one step fewer for every pixel: the grey value of a pixel of ink i,
    // 255 - i, lies in step 15 - i / 16 of the grey values.
    std::array<int, BinarizationLevelCount> inkCounts{};
    static_assert(ThresholdStep == 16 && BinarizationLevelCount == 16, "the steps must part the grey values by 16");
    double mass = 0;
    double sumX = 0;
    double sumXX = 0;
    double sumY = 0;
    double sumYY = 0;
    for (int y = 0; y < ink.height; ++y) {
        const std::uint8_t* row = ink.Row(y);
        std::int64_t rowMass = 0;
        std::int64_t rowX = 0;
        std::int64_t rowXX = 0;
        for (std::int64_t x = 0; x < ink.width;) {
            // Paper has no ink, and much of a letter's box is paper: eight pixels of it are passed at once.
            const std::int64_t end = std::min<std::int64_t>(x + 8, ink.width);
            std::uint64_t eight = 0;
            if (end == x + 8 && (std::memcpy(&eight, row + x, sizeof(eight)), eight == 0)) {
                x = end;
                continue;
            }
            for (; x < end; ++x) {
                const int pixel = row[x];
                if (pixel != 0) {
                    ++inkCounts[pixel / ThresholdStep];
                    rowMass += pixel;
                    rowX += pixel * x;
                    rowXX += pixel * x * x;
                }
            }
        }
        mass += static_cast<double>(rowMass);
        sumX += static_cast<double>(rowX);
        sumXX += static_cast<double>(rowXX);
        sumY += static_cast<double>(rowMass) * y;
        sumYY += static_cast<double>(rowMass) * y * y;
    }
    const auto inked = std::ranges::find_if(inkCounts.rbegin(), inkCounts.rend(), [](int count) { return count > 0; });
    if (inked == inkCounts.rend()) {
        return totals;
    }
    const int darkestStep = static_cast<int>(inkCounts.rend() - inked) - 1;
    totals.blackInk = darkestStep >= BlackPixelInk / ThresholdStep ? BlackPixelInk : (FindDarkest(ink) + 1) / 2;
    for (int level = 1; level < BinarizationLevelCount; ++level) {
        totals.areas[level] = totals.areas[level - 1] + inkCounts[BinarizationLevelCount - level];
    }
    const auto deviation = [mass](double sum, double squares) {
        return static_cast<float>(std::sqrt(std::max(0.0, squares / mass - (sum / mass) * (sum / mass))));
    };
    totals.mass = static_cast<float>(mass) / FullInk;
    totals.horizontalSpread = deviation(sumX, sumXX);
    totals.verticalSpread = deviation(sumY, sumYY);
    return totals;
}

// The median over the rows of the thickest stroke that the row crosses. Hairlines, serifs and bars do not count.
float MeasureStem(const CGlyph& glyph, const Tsl::CRect& box, float meanStroke)
{
    std::vector<float> stems;
    stems.reserve(box.Height());
    for (int y = box.top; y < box.bottom; ++y) {
        float thickest = 0;
        glyph.ForEachRunInRow(y, [&](float length) {
            if (length <= MaxStemPerMeanStroke * meanStroke) {
                thickest = std::max(thickest, length);
            }
        });
        if (thickest > 0) {
            stems.push_back(thickest);
        }
    }
    return Median(std::move(stems)).value_or(meanStroke);
}

// The width of the stroke ends that lie in row `end`, over the width of the same strokes further in.
float MeasureEndWidening(const CGlyph& glyph, const Tsl::CRect& box, int end, int inwards)
{
    const int height = box.Height();
    float endWidth = 0;
    for (int depth = 0; depth <= height / 12; ++depth) {
        endWidth = std::max(endWidth, glyph.LongestRunInRow(end + inwards * depth));
    }
    float stemWidth = endWidth;
    for (int depth = height / 6; depth <= height / 3; ++depth) {
        const float width = glyph.LongestRunInRow(end + inwards * depth);
        stemWidth = width > 0 ? std::min(stemWidth, width) : stemWidth;
    }
    return endWidth / stemWidth;
}

// The stem's thickness over that of the topmost stroke in the middle of the letter.
float MeasureBowlContrast(const CGlyph& glyph, const Tsl::CRect& box, float stem)
{
    float thinnest = stem;
    for (int x = box.left + box.Width() / 3; x < box.right - box.Width() / 3; ++x) {
        bool isTopmost = true;
        glyph.ForEachRunInColumn(x, [&](float length) {
            thinnest = isTopmost ? std::min(thinnest, length) : thinnest;
            isTopmost = false;
        });
    }
    return stem / thinnest;
}

int ToSerifMeasure(float ratio, CSerifScale scale)
{
    const float share = std::clamp((ratio - scale.sans) / (scale.serif - scale.sans), 0.0F, 1.0F);
    return static_cast<int>(std::lround(std::lerp(float{SansSerifMeasure}, float{FullSerifMeasure}, share)));
}

int MeasureSerifs(const CGlyph& glyph, const Tsl::CRect& box, float stem, char32_t character)
{
    const auto isOneOf = [character](std::u32string_view letters) { return letters.find(character) != letters.npos; };
    if (isOneOf(FootedLetters)) {
        return ToSerifMeasure(MeasureEndWidening(glyph, box, box.bottom - 1, -1), EndWidening);
    }
    if (isOneOf(HeadedLetters)) {
        return ToSerifMeasure(MeasureEndWidening(glyph, box, box.top, 1), EndWidening);
    }
    if (isOneOf(RoundLetters)) {
        // Slab serifs have no contrast either, so a bowl can only speak for serifs, never against them.
        const int measure = ToSerifMeasure(MeasureBowlContrast(glyph, box, stem), BowlContrast);
        return measure == FullSerifMeasure ? measure : NoSerifMeasure;
    }
    return NoSerifMeasure;
}

} // namespace

std::optional<CLetterMeasures> MeasureLetter(const CInkView& ink, char32_t character)
{
    const CInkTotals totals = SumInk(ink);
    if (totals.blackInk == 0) {
        return std::nullopt;
    }
    const CGlyph glyph(ink, totals.blackInk);
    const Tsl::CRect& box = glyph.Box();
    const float halfPerimeter = glyph.Perimeter() / 2;
    const float stem = MeasureStem(glyph, box, totals.mass / halfPerimeter);

    CStrokeMeasures strokes = MakeStrokes(totals.horizontalSpread, totals.verticalSpread);
    for (int level = 0; level < BinarizationLevelCount; ++level) {
        // Another threshold moves the whole outline in or out by the same amount, on both sides of a stem.
        const auto gainedArea = static_cast<float>(totals.areas[level] - totals.areas[OwnThreshold / ThresholdStep]);
        strokes.levels[level].stemThickness = ToTenths(stem + gainedArea / halfPerimeter);
        strokes.levels[level].inkArea = std::max(1, totals.areas[level]);
    }
    // The runs count grey pixels by their ink, so the stem is that of the grey image, which no binarising thickened:
    // the library takes it as it stands. The ink areas are counted at thresholds, and are left to the levels.
    strokes.exactStemThickness = ToTenths(stem);
    strokes.serifMeasure = static_cast<std::uint8_t>(MeasureSerifs(glyph, box, stem, character));
    return CLetterMeasures{box, strokes};
}

CStrokeMeasures EstimateStrokes(Tsl::CSize letterSize, int xHeight)
{
    const auto width = static_cast<float>(letterSize.width);
    const auto height = static_cast<float>(letterSize.height);
    CStrokeMeasures strokes = MakeStrokes(width * OrdinarySpreadPerSide, height * OrdinarySpreadPerSide);
    for (DocumentProcessing::CLevelMeasures& level : strokes.levels) {
        level.stemThickness = ToTenths(static_cast<float>(xHeight) * OrdinaryStemPerXHeight);
        level.inkArea = std::max(1, static_cast<int>(width * height * OrdinaryInkPerBox));
    }
    return strokes;
}

} // namespace Host
