#include "host/ocr/LetterMeasures.h"

#include "host/ocr/Median.h"

#include <algorithm>
#include <cmath>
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

// A letter's pixels with the amount of ink from which one counts as black.
class CGlyph {
public:
    CGlyph(const CInkView& ink, int blackInk) : ink(ink), blackInk(blackInk) {}

    Tsl::CRect FindBox() const;

    // Calls visit(length) for each black run of a row. Grey pixels count by their ink, so a length has fractions.
    template<class Visit>
    void ForEachRunInRow(int y, Visit visit) const
    {
        ForEachRun(ink.Row(y), 1, ink.width, visit);
    }
    template<class Visit>
    void ForEachRunInColumn(int x, Visit visit) const
    {
        ForEachRun(ink.Row(0) + x, ink.stride, ink.height, visit);
    }

    float LongestRunInRow(int y) const;
    // The length of the outline: the sides that black pixels turn to white ones, less what the staircase adds.
    float Perimeter(const Tsl::CRect& box) const;

private:
    CInkView ink;
    int blackInk;

    bool IsBlack(std::uint8_t pixel) const { return pixel >= blackInk; }

    template<class Visit>
    void ForEachRun(const std::uint8_t* pixels, std::ptrdiff_t step, int count, Visit visit) const
    {
        for (int i = 0; i < count; ++i) {
            if (!IsBlack(pixels[i * step])) {
                continue;
            }
            int sum = i > 0 ? pixels[(i - 1) * step] : 0;
            for (; i < count && IsBlack(pixels[i * step]); ++i) {
                sum += pixels[i * step];
            }
            sum += i < count ? pixels[i * step] : 0;
            visit(static_cast<float>(sum) / FullInk);
        }
    }
};

Tsl::CRect CGlyph::FindBox() const
{
    Tsl::CRect box(ink.width, ink.height, 0, 0);
    for (int y = 0; y < ink.height; ++y) {
        const std::uint8_t* row = ink.Row(y);
        int left = 0;
        while (left < ink.width && !IsBlack(row[left])) {
            ++left;
        }
        if (left == ink.width) {
            continue;
        }
        int right = ink.width;
        while (!IsBlack(row[right - 1])) {
            --right;
        }
        box = {std::min(box.left, left), std::min(box.top, y), std::max(box.right, right), y + 1};
    }
    return box;
}

float CGlyph::LongestRunInRow(int y) const
{
    float longest = 0;
    ForEachRunInRow(y, [&](float length) { longest = std::max(longest, length); });
    return longest;
}

float CGlyph::Perimeter(const Tsl::CRect& box) const
{
    constexpr float OutlinePerStaircase = 0.87F;
    int runStarts = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint8_t* row = ink.Row(y);
        const std::uint8_t* above = y > box.top ? ink.Row(y - 1) : nullptr;
        for (int x = box.left; x < box.right; ++x) {
            if (IsBlack(row[x])) {
                runStarts += x == box.left || !IsBlack(row[x - 1]) ? 1 : 0;
                runStarts += above == nullptr || !IsBlack(above[x]) ? 1 : 0;
            }
        }
    }
    return 2 * static_cast<float>(runStarts) * OutlinePerStaircase;
}

// Sums over the pixels that have any ink.
struct CInkTotals {
    // How many pixels are black at each binarisation level.
    std::array<int, BinarizationLevelCount> areas{};
    int darkest = 0;
    float mass = 0; ///< in pixels of full ink
    float horizontalSpread = 0;
    float verticalSpread = 0;
};

CInkTotals SumInk(const CInkView& ink)
{
    CInkTotals totals;
    std::array<int, BinarizationLevelCount> grayCounts{};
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
        for (std::int64_t x = 0; x < ink.width; ++x) {
            const int pixel = row[x];
            if (pixel != 0) {
                ++grayCounts[(255 - pixel) / ThresholdStep];
                totals.darkest = std::max(totals.darkest, pixel);
                rowMass += pixel;
                rowX += pixel * x;
                rowXX += pixel * x * x;
            }
        }
        mass += static_cast<double>(rowMass);
        sumX += static_cast<double>(rowX);
        sumXX += static_cast<double>(rowXX);
        sumY += static_cast<double>(rowMass) * y;
        sumYY += static_cast<double>(rowMass) * y * y;
    }
    if (totals.darkest == 0) {
        return totals;
    }
    for (int level = 1; level < BinarizationLevelCount; ++level) {
        totals.areas[level] = totals.areas[level - 1] + grayCounts[level - 1];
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
    if (totals.darkest == 0) {
        return std::nullopt;
    }
    const CGlyph glyph(ink, totals.darkest >= BlackPixelInk ? BlackPixelInk : (totals.darkest + 1) / 2);
    const Tsl::CRect box = glyph.FindBox();
    const float halfPerimeter = glyph.Perimeter(box) / 2;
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
