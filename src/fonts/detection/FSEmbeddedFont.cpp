/*
 * Compares the mean heights, widths and strokes measured for a cluster's letters with the glyphs
 * of each candidate font and writes the outcome as votes. The constructor picks the letters and
 * fixes one weight, which scales the votes of all three tests. Assess runs the proportions first,
 * because the aspect that they yield is an input of the other two tests. Proportions and strokes
 * can only cost a candidate votes, while the sizes can only earn it some. The votes are set rather
 * than added to, so a repeated run does not pile them up.
 */
#include "fonts/detection/FSEmbeddedFont.h"

#include "fonts/detection/FSDeviationAccumulator.h"
#include "fontstyles/text/FSCharPropertiesTable.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/RectScaling.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

// How far a deviation of a height, a width or a stroke counts, against what share of the x-height, and the tolerances
// of the mean and the spread of each; the scores of the sizes and the strokes make one by these factors, less what a
// font that predicts nothing better than chance scores.
constexpr double LengthLimit = 0.2;
constexpr double StrokeLimit = 0.5;
constexpr double StrokeScaleDivisor = 3.0;
constexpr double LengthMeanTolerance = 0.1;
constexpr double LengthSpreadTolerance = 0.05;
constexpr double StrokeMeanTolerance = 0.2;
constexpr double StrokeSpreadTolerance = 0.1;
constexpr double LengthScoreFactor = 0.52;
constexpr double StrokeScoreFactor = 0.26;
constexpr double ChanceScore = 0.3;

int GlyphHeight(const CFSSymbolMetrics& glyph)
{
    return glyph.bottom - glyph.top;
}

int GlyphWidth(const CFSSymbolMetrics& glyph)
{
    return glyph.right - glyph.left;
}

int Nearest(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

CFSEmbeddedFont::CFSEmbeddedFont(const CFSCluster& cluster) : cluster(cluster)
{
    const CFSCharPropertiesTable& table = CFSCharPropertiesTable::GetInstance();
    // Both size limits of the selection are taken from the 'x' row, so the table must hold one.
    const CFSCharProperties* x = table.Find(u'x');
    TSL_ASSERT(x != nullptr);
    const int half = x->height / 2;
    std::int64_t selected = 0;
    for (const auto& [code, record] : cluster.symbolStatistics.GetRecords()) {
        if (record.count == 0 || !IsLetterOrDigit(code)) {
            continue;
        }
        const CFSCharProperties* row = table.Find(code);
        // Thin letters such as 'i' or 'l', and small marks, say little of a face's proportions.
        if (row != nullptr && row->height >= half && row->width >= half) {
            // Only the address is kept, so the cluster's statistics must stay as they are while
            // this object lives.
            letters.Add(&record);
            selected += record.count;
        }
    }
    std::ranges::sort(letters, {}, &CFSSymbolStatisticsRecord::code);
    pixelSize = ScaleFrom7200(cluster.integralFeatures.estimatedXHeight.value, cluster.resolution);
    // For 100 symbols of which 6 are selected this is 60 / 150 = 0.4; 15 selected symbols would
    // reach 1. The allowance also keeps the divisor above zero for a cluster without symbols.
    const Tsl::rational bySymbols(selected * SymbolShareDivisor,
                                  std::int64_t{cluster.symbolCount} + SymbolAllowance * SymbolShareDivisor);
    const Tsl::rational byCharacters(letters.Size(), FullCharacterCount);
    const Tsl::rational byPixels(pixelSize, FullPixelSize);
    // The shares multiply, so a shortage of one kind weakens every vote: 0.4 by symbols, 3
    // characters of 5 and 10 pixels of 20 leave 0.4 * 0.6 * 0.5 = 0.12. Without a selected letter
    // the weight is 0.
    weight = std::min<Tsl::rational>(bySymbols, 1) * std::min<Tsl::rational>(byCharacters, 1) *
             std::min<Tsl::rational>(byPixels, 1);
}

void CFSEmbeddedFont::Assess(std::span<CFSFontVariant* const> candidates) const
{
    if (weight == 0) {
        return;
    }
    for (CFSFontVariant* candidate : candidates) {
        const double aspect = AssessProportions(*candidate);
        AssessStrokeWeight(aspect, *candidate);
        AssessSizes(aspect, *candidate);
    }
}

// Pairs every selected letter with the candidate's glyph from the metrics cache that fits the
// cluster's small-caps and column styles. A letter without a glyph stays in the list, since
// LacksGlyphs and AssessSizes have to count it.
Tsl::CArray<CFSEmbeddedFont::CLetter> CFSEmbeddedFont::LettersOf(const CFSFontVariant& candidate) const
{
    CFSSymbolMetricsCache& cache =
        candidate.font->GetSymbolMetricsCache(cluster.styleFlags.Has(FSClusterStyleFlag::SmallCaps),
                                              cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased));
    Tsl::CArray<CLetter> glyphs;
    glyphs.Grow(letters.Size());
    for (const CFSSymbolStatisticsRecord* letter : letters) {
        glyphs.Add({letter, cache.GetSymbolMetrics(letter->code)});
    }
    return glyphs;
}

bool CFSEmbeddedFont::LacksGlyphs(std::span<const CLetter> glyphs) const
{
    std::int64_t found = 0;
    std::int64_t missing = 0;
    for (const CLetter& letter : glyphs) {
        (letter.glyph != nullptr ? found : missing) += letter.statistics->count;
    }
    // Letters are counted by how often they occur, not by kind: 5 found against 5 missing is a
    // lack, 6 against 4 is not. A false result promises the callers that their sum of found counts
    // is above zero and can be divided by.
    return found == 0 || found <= missing;
}

double CFSEmbeddedFont::AssessProportions(CFSFontVariant& candidate) const
{
    const Tsl::CArray<CLetter> glyphs = LettersOf(candidate);
    int& vote = candidate.Vote(FSFontVote::LetterProportions);
    if (LacksGlyphs(glyphs)) {
        vote = (weight * -Percent).Round();
        // An aspect of 1 lets the later tests take the glyphs' widths and strokes unchanged; the
        // candidate's horizontal scale is not touched either.
        return 1.0;
    }
    double sum = 0;
    double found = 0;
    for (const auto& [statistics, glyph] : glyphs) {
        if (glyph != nullptr) {
            // The letter's width over its height, divided by the same of the glyph: a letter 40
            // wide and 100 high against a glyph 50 wide and 100 high gives 0.8. The lower bounds
            // of 1 keep an empty measurement from dividing by zero.
            const double ratio = static_cast<double>(GlyphHeight(*glyph)) * statistics->meanWidth /
                                 (std::max(statistics->meanHeight, 1) * std::max(GlyphWidth(*glyph), 1));
            sum += statistics->count * std::clamp(ratio, MinAspect, MaxAspect);
            found += statistics->count;
        }
    }
    const double aspect = sum / found;
    // Too wide and too narrow cost the same: 1.25 and 0.8 both deviate by 0.25, which takes 25
    // votes at full weight.
    const double deviation = std::min((aspect >= 1 ? aspect : 1 / std::max(aspect, MinDivisibleAspect)) - 1, 1.0);
    vote = Nearest(-Percent * weight.ToDouble() * deviation);
    SetNarrowScale(aspect, candidate);
    return aspect;
}

void CFSEmbeddedFont::SetNarrowScale(double aspect, CFSFontVariant& candidate) const
{
    const int size = cluster.integralFeatures.estimatedXHeight.value;
    const bool isLarge = pixelSize >= LargePixels && size >= LargeSize && letters.Size() >= LargeCharacterCount;
    const bool isHuge = pixelSize >= HugePixels && size >= HugeSize;
    // Below full weight the letters must be large both in pixels and in their estimated size: two
    // different ones from 40 pixels on are enough, or a single one from 60. Otherwise the
    // candidate keeps the scale that it came with.
    if (aspect > NarrowAspect || !(weight == 1 || isLarge || isHuge)) {
        return;
    }
    const int narrowed = std::max(Nearest(PerMille * aspect), MinNarrowScale);
    // Rounds to the nearest hundred: an aspect of 0.73 gives 730 and then 700, one of 0.76 gives
    // 760 and then 800.
    candidate.horizontalScale = (narrowed + NarrowScaleStep / 2) / NarrowScaleStep * NarrowScaleStep;
}

// Expects the aspect that AssessProportions returned for the same candidate, as the strokes are
// judged as if the face were already narrowed or widened by it.
void CFSEmbeddedFont::AssessStrokeWeight(double aspect, CFSFontVariant& candidate) const
{
    const Tsl::CArray<CLetter> glyphs = LettersOf(candidate);
    int& vote = candidate.Vote(FSFontVote::StrokeWeight);
    if (LacksGlyphs(glyphs)) {
        vote = (weight * -Percent).Round();
        return;
    }
    double sum = 0;
    double found = 0;
    for (const auto& [statistics, glyph] : glyphs) {
        if (glyph != nullptr) {
            // The face's stroke relative to its height, over the measured one.
            const double ratio = static_cast<double>(std::max(glyph->strokeThickness, 1)) /
                                 std::max(GlyphHeight(*glyph), 1) * std::max(statistics->meanHeight, 1) /
                                 std::max(statistics->meanSize, 1);
            sum += statistics->count * std::clamp(ratio, MinStrokeRatio, MaxStrokeRatio);
            found += statistics->count;
        }
    }
    const double ratio = sum / found;
    // AssessSizes scales a stroke by the root of the aspect, and the square of that scaled ratio
    // is ratio * ratio * aspect. At aspect 1 a ratio of 1.2 deviates by 0.44, half of which costs
    // 22 votes at full weight. A face that is too heavy can lose all 100, one that is too thin
    // less than 50.
    const double deviation = std::min(std::abs(ratio * ratio * aspect - 1) * StrokeDeviationShare, 1.0);
    vote = Nearest(-Percent * weight.ToDouble() * deviation);
}

void CFSEmbeddedFont::AssessSizes(double aspect, CFSFontVariant& candidate) const
{
    int& vote = candidate.Vote(FSFontVote::Sizes);
    // With a scale of 0 every predicted length would be zero, so there is nothing to compare and
    // the vote is cleared.
    if (candidate.scale == 0) {
        vote = 0;
        return;
    }
    const double scale = candidate.scale / static_cast<double>(PerMille);
    // The lower bound of 1 keeps the scales of all three accumulators positive, as their
    // constructor demands.
    const double xHeight = std::max(candidate.font->XHeight() * scale, 1.0);
    CFSDeviationAccumulator heights(xHeight, LengthLimit);
    CFSDeviationAccumulator widths(xHeight, LengthLimit);
    CFSDeviationAccumulator strokes(xHeight / StrokeScaleDivisor, StrokeLimit);
    for (const auto& [statistics, glyph] : LettersOf(candidate)) {
        const double count = statistics->count;
        // A missing glyph predicts nothing, which counts as far off as the limits let it.
        const double expectedHeight = glyph != nullptr ? GlyphHeight(*glyph) * scale : 0;
        const double expectedWidth = glyph != nullptr ? GlyphWidth(*glyph) * scale * aspect : 0;
        const double expectedStroke = glyph != nullptr ? glyph->strokeThickness * std::sqrt(aspect) * scale : 0;
        heights.Add(statistics->meanHeight, expectedHeight, count);
        widths.Add(statistics->meanWidth, expectedWidth, count);
        strokes.Add(statistics->meanSize, expectedStroke, count);
    }
    // A perfect match scores 0.52 * 2 + 0.26 - 0.3 = 1, which is 100 votes at full weight. Perfect
    // strokes alone bring 0.26, less than the chance score, and so earn nothing.
    const double score = LengthScoreFactor * (heights.Score(LengthMeanTolerance, LengthSpreadTolerance) +
                                              widths.Score(LengthMeanTolerance, LengthSpreadTolerance)) +
                         StrokeScoreFactor * strokes.Score(StrokeMeanTolerance, StrokeSpreadTolerance) - ChanceScore;
    vote = Nearest(std::max(score, 0.0) * weight.ToDouble() * Percent);
}

} // namespace Lumora
