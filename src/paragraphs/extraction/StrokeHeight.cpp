/*
 * Finds one stem thickness for a line from its letters that have a host word. CalcStrokeHeight
 * gathers their stroke measures, averages the thresholds they carry, reads each letter's thickness
 * at that one average and reduces the readings to a trimmed mean. Without such letters the list of
 * readings stays empty and the result is 0.
 */
#include "paragraphs/extraction/StrokeHeight.h"

#include "textmodel/IPreOutLine.h"
#include "util/NumberTools.h"

#include <algorithm>

namespace Lumora {

using DocumentProcessing::CLevelMeasures;
using DocumentProcessing::CStrokeMeasures;
using DocumentProcessing::NoThreshold;

namespace {

constexpr int UsualMaxLetterCount = 128;
constexpr std::int64_t StrokeHeightScale = 1024;

int MeanThreshold(std::span<const CStrokeMeasures* const> letters)
{
    int sum = 0;
    int count = 0;
    for (const CStrokeMeasures* strokes : letters) {
        if (strokes->threshold != NoThreshold) {
            sum += strokes->threshold;
            ++count;
        }
    }
    return count > 0 ? RoundDiv(sum, count) : NoThreshold;
}

// The thickness of a letter's stems at a threshold, interpolated between the levels at which it was measured.
int EvalVariantTable(const CStrokeMeasures& strokes, int threshold)
{
    // Relies on at least one level, in ascending order of threshold. A letter without a threshold
    // of its own takes the first level.
    const auto& levels = strokes.levels;
    if (strokes.threshold == NoThreshold || threshold < levels.front().threshold) {
        return levels.front().stemThickness;
    }
    if (threshold >= levels.back().threshold) {
        return levels.back().stemThickness;
    }
    // The returns above place the threshold inside the table, so a higher level exists and has a
    // predecessor. Levels 100 with thickness 4 and 120 with 8 give (5 * 8 + 15 * 4) / 20 = 5 at
    // threshold 105.
    const auto above = std::ranges::find_if(levels, [&](const auto& level) { return level.threshold > threshold; });
    const CLevelMeasures& high = *above;
    const CLevelMeasures& low = *std::prev(above);
    return RoundDiv(std::int64_t{threshold - low.threshold} * high.stemThickness +
                        std::int64_t{high.threshold - threshold} * low.stemThickness,
                    high.threshold - low.threshold);
}

// Over the values within a third of the median. Reorders them.
int ScaledTrimmedMean(std::span<int> values)
{
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    // Median 6 keeps 4 to 8: of 3, 6, 6, 7, 20 the values 6, 6, 7 stay, giving 1024 * 19 / 3,
    // rounded to 6485.
    const int least = 2 * *middle / 3;
    const int greatest = 4 * *middle / 3;

    std::int64_t sum = 0;
    int count = 0;
    for (const int value : values) {
        if (least <= value && value <= greatest) {
            sum += value;
            ++count;
        }
    }
    return count > 0 ? RoundDiv(StrokeHeightScale * sum, count) : 0;
}

} // namespace

int CalcStrokeHeight(const IPreOutLine& line)
{
    Tsl::CFastArray<const CStrokeMeasures*, UsualMaxLetterCount> letters;
    for (const IPreOutLetter& letter : line.Letters()) {
        if (letter.HasHostWord()) {
            letters.Add(&letter.GetHostChar().strokes);
        }
    }
    const int threshold = MeanThreshold(letters);
    Tsl::CFastArray<int, UsualMaxLetterCount> thicknesses;
    for (const CStrokeMeasures* strokes : letters) {
        thicknesses.Add(EvalVariantTable(*strokes, threshold));
    }
    return ScaledTrimmedMean(thicknesses);
}

} // namespace Lumora
