/*
 * Counts letters by size and by stroke thickness in two distributions and reduces them to one
 * record on demand. The record is cached, and the methods that change the distributions drop it.
 * Both distributions must hold the same number of letters when the record is made.
 */
#include "textmodel/letters/PreFontSummary.h"

#include "tessil/Archive.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr int CurrentVersion = 0;

// A value is near the median when it is off by no more than the median divided by these.
constexpr int SizeToleranceDivisor = 16;
constexpr int ThicknessToleranceDivisor = 8;

// The number of a sample's letters divided by one of these is taken to lie at each of its extremes.
constexpr int UniformExtremeDivisor = 10;
constexpr int MixedExtremeDivisor = 4;

// Strictly more than two thirds must be near: 21 of 30 letters pass, 20 do not. A median smaller
// than the divisor gives a tolerance of 0, so only exact matches count.
bool IsMostlyNear(const CValueDistribution& values, int median, int toleranceDivisor)
{
    const int tolerance = median / toleranceDivisor;
    const std::int64_t nearCount = values.CountInRange(median - tolerance, median + tolerance);
    return 3 * nearCount > 2 * std::int64_t{values.TotalCount()};
}

} // namespace

void CPreFontSummary::AddLetterRange(const Tsl::CRleArray<int>& values, int firstLetter, int letterCount,
                                     PreFontMeasure measure)
{
    TSL_ASSERT(firstLetter >= 0 && letterCount >= 0);
    if (letterCount == 0) {
        return;
    }
    TSL_ASSERT(letterCount <= values.Size() - firstLetter);

    CValueDistribution& distribution = measure == PreFontMeasure::Size ? sizes : thicknesses;
    const int end = firstLetter + letterCount;
    // The first run may start before firstLetter and the last may end after the range, so each is
    // clipped. With runs of 5 and 10 letters, 6 letters from index 3 take 2 from the first run and
    // 4 from the second.
    for (auto place = values.FindRun(firstLetter); place.start < end; ++place.index) {
        const auto& run = values.Runs()[place.index];
        distribution.Add(run.value, std::min(end, place.start + run.length) - std::max(firstLetter, place.start));
        place.start += run.length;
    }
    summary.reset();
}

void CPreFontSummary::AddLetterSample(const CPreFontRecord& sample)
{
    if (sample.letterCount == 0) {
        return;
    }
    TSL_ASSERT(sample.minSize <= sample.medianSize && sample.medianSize <= sample.maxSize);

    const int divisor = sample.isUniform ? UniformExtremeDivisor : MixedExtremeDivisor;
    // Of 20 letters, a uniform record puts 2 at each extreme and a mixed one 5. An extreme equal
    // to the median gets none. A record of a single letter must not have both extremes apart from
    // the median, as -1 letters would be left for the median.
    const int extremeCount = std::max(sample.letterCount / divisor, 1);
    const int minCount = sample.minSize < sample.medianSize ? extremeCount : 0;
    const int maxCount = sample.maxSize > sample.medianSize ? extremeCount : 0;
    const int medianCount = sample.letterCount - minCount - maxCount;
    TSL_ASSERT(medianCount >= 0);

    sizes.Add(sample.minSize, minCount);
    sizes.Add(sample.maxSize, maxCount);
    sizes.Add(sample.medianSize, medianCount);
    thicknesses.Add(sample.medianThickness, sample.letterCount);
    summary.reset();
}

void CPreFontSummary::Merge(const CPreFontSummary& other)
{
    sizes.Merge(other.sizes);
    thicknesses.Merge(other.thicknesses);
    summary.reset();
}

// The reference holds only until the next change, which discards the record it refers to.
const CPreFontRecord& CPreFontSummary::GetSummary() const
{
    if (!summary) {
        summary = Summarize();
    }
    return *summary;
}

void CPreFontSummary::Serialize(Tsl::CArchive& archive)
{
    summary.reset();
    archive.SerializeVersion(CurrentVersion);
    sizes.Serialize(archive);
    thicknesses.Serialize(archive);
    // Both measures are taken of the same letters, and the summary of a stored pair that counts apart would fail.
    if (archive.IsLoading()) {
        archive.Check(sizes.TotalCount() == thicknesses.TotalCount());
    }
}

CPreFontRecord CPreFontSummary::Summarize() const
{
    TSL_ASSERT(sizes.TotalCount() == thicknesses.TotalCount());
    // Without letters there is no median to ask for, so the default record is returned.
    if (sizes.IsEmpty()) {
        return {};
    }

    CPreFontRecord record{.letterCount = sizes.TotalCount(),
                          .minSize = sizes.Min(),
                          .maxSize = sizes.Max(),
                          .medianSize = sizes.Median(),
                          .medianThickness = thicknesses.Median()};
    record.isUniform = IsMostlyNear(sizes, record.medianSize, SizeToleranceDivisor) &&
                       IsMostlyNear(thicknesses, record.medianThickness, ThicknessToleranceDivisor);
    return record;
}

} // namespace Lumora
