/*
 * Gathers text that measures alike and gives it one common font size. The running total is itself
 * kept as an estimate, so the same comparisons serve a new estimate against a group and one group
 * against another: letter heights decide first, and sizes only where neither kind of letter can be
 * compared. Text enters through AddEstimate or Absorb, which both go through Accumulate. Apply
 * then writes the rounded size to the words of the collected ranges.
 */
#include "fonts/size/FontSizeGroup.h"

#include "fonts/MeasuredText.h"
#include "tessil/Rational.h"
#include "util/NumberTools.h"
#include "util/Units.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace Lumora {

namespace {

// Mean heights agree when they differ by at most the larger of them over these.
struct CHeightTolerance {
    int xHeightDivisor;
    int capitalDivisor;
};
constexpr CHeightTolerance StrictHeights = {18, 20};
constexpr CHeightTolerance LooseHeights = {10, 10};

// Between these two distances of sizes, the bounds decide.
constexpr int MaxSurelyEqualDistance = 1;
constexpr int MaxPossiblyEqualDistance = 4;
constexpr int MinBoundsOverlap = 5;

struct CSizeTolerance {
    int belowSize;
    int tolerance;
};
// Ordered by rising size, since Tolerance takes the first row whose size is above the group's.
constexpr CSizeTolerance SizeTolerances[] = {{90, 7}, {150, 10}, {300, 20}};
constexpr int LargestSizeTolerance = 30;

// A kind of letters speaks for a text when there are a few of them, or they are most of a very short text.
bool IsRepresentative(const CLetterHeights& heights, int letterCount)
{
    constexpr int FewLetters = 3;
    constexpr Tsl::rational Most(3, 5);
    // A text of 10 letters gives min(6, 3), so 4 letters of the kind are needed; one of 2 letters
    // gives min(1, 3), so both are. The limit is at least 0 for a valid count, so a kind that
    // passes has a letter and AreMeansClose can divide by its count.
    return heights.count > std::min((Most * letterCount).Truncate(), FewLetters);
}

bool AreMeansClose(const CLetterHeights& first, const CLetterHeights& second, int divisor)
{
    const int firstMean = RoundDiv(first.sum, first.count);
    const int secondMean = RoundDiv(second.sum, second.count);
    // With means 36 and 34 and the divisor 18, the allowed difference is 2 and they agree; 36 and
    // 33 do not.
    return std::abs(firstMean - secondMean) <= RoundDiv(std::max(firstMean, secondMean), divisor);
}

// Pixel heights do not depend on the glyph table, so they are compared where both texts have letters of one kind.
std::optional<bool> DoHeightsAgree(const CFontSizeEstimate& a, const CFontSizeEstimate& b, CHeightTolerance tolerance)
{
    if (IsRepresentative(a.xHeights, a.letterCount) && IsRepresentative(b.xHeights, b.letterCount)) {
        return AreMeansClose(a.xHeights, b.xHeights, tolerance.xHeightDivisor);
    }
    if (IsRepresentative(a.capitalHeights, a.letterCount) && IsRepresentative(b.capitalHeights, b.letterCount)) {
        return AreMeansClose(a.capitalHeights, b.capitalHeights, tolerance.capitalDivisor);
    }
    return std::nullopt;
}

bool DoSizesAgree(const CFontSizeEstimate& a, const CFontSizeEstimate& b)
{
    const int distance = std::abs(a.size - b.size);
    // Bounds narrower than MinBoundsOverlap cannot overlap by that much, so the narrowest width
    // becomes the demand: widths 3 and 8 need an overlap of 3.
    const int neededOverlap = std::min({a.bounds.Width(), b.bounds.Width(), MinBoundsOverlap});
    return distance <= MaxSurelyEqualDistance ||
           (distance <= MaxPossiblyEqualDistance && a.bounds.Overlap(b.bounds).Width() >= neededOverlap);
}

} // namespace

CFontSizeGroup::CFontSizeGroup(const CFontSizeEstimate& estimate, std::span<const CLowercaseLettersCheck> ranges)
    : total{.fontClass = estimate.fontClass}
{
    // The font class is already set at this point, because Accumulate requires it to match the
    // estimate's.
    AddEstimate(estimate, ranges);
}

bool CFontSizeGroup::HasLowercase() const
{
    return std::ranges::any_of(ranges, &CLowercaseLettersCheck::hasLowercase);
}

bool CFontSizeGroup::CanJoin(const CFontSizeEstimate& estimate) const
{
    return estimate.letterCount > 0 && estimate.fontClass == total.fontClass &&
           DoHeightsAgree(estimate, total, StrictHeights).value_or(DoSizesAgree(estimate, total));
}

void CFontSizeGroup::AddEstimate(const CFontSizeEstimate& estimate, std::span<const CLowercaseLettersCheck> newRanges)
{
    Accumulate(estimate, newRanges);
    if (total.size == 0) {
        total.size = DefaultFontSize;
    }
    // The bounds shrink only while a usable overlap remains; otherwise the group keeps those it
    // had.
    if (const CFontSizeBounds overlap = total.bounds.Overlap(estimate.bounds); overlap.Width() >= MinBoundsOverlap) {
        total.bounds = overlap;
    }
}

int CFontSizeGroup::Tolerance() const
{
    // A limit itself belongs to the next row: size 89 gives 7, size 90 gives 10, and size 300
    // passes every row and gives 30.
    for (const auto [belowSize, tolerance] : SizeTolerances) {
        if (total.size < belowSize) {
            return tolerance;
        }
    }
    return LargestSizeTolerance;
}

bool CFontSizeGroup::IsSimilar(const CFontSizeGroup& other, int tolerance) const
{
    return total.fontClass == other.total.fontClass &&
           DoHeightsAgree(total, other.total, LooseHeights).value_or(std::abs(Size() - other.Size()) < tolerance);
}

void CFontSizeGroup::Absorb(const CFontSizeGroup& other)
{
    Accumulate(other.total, other.ranges.Span());
    // Unlike AddEstimate, this takes the overlap whatever its width.
    total.bounds = total.bounds.Overlap(other.total.bounds);
}

void CFontSizeGroup::Apply() const
{
    // A size of 104 tenths becomes 10 points, which is 100 tenths for the words and 200 twentieths
    // for the letters. The lower limit of 1 point keeps tiny sizes from rounding to zero.
    const int size = std::max(RoundDiv(total.size, TenthsPerPoint), 1) * TenthsPerPoint;
    for (const CLowercaseLettersCheck& range : ranges) {
        for (IPreOutWord& word : range.words) {
            word.SetFontSize(size);
            for (IPreOutLetter& letter : word.Letters()) {
                letter.SetFontSize(size * TwentiethsPerTenth);
            }
        }
    }
}

void CFontSizeGroup::Accumulate(const CFontSizeEstimate& estimate, std::span<const CLowercaseLettersCheck> newRanges)
{
    TSL_ASSERT(estimate.fontClass == total.fontClass);
    // The mean is weighted by letters, so the sum must be taken before the letter count grows: 30
    // letters at 100 and 10 at 110 give 4100 / 40, cut to 102. If neither side has letters, the
    // size stays as it was.
    const std::int64_t sizeSum =
        std::int64_t{total.letterCount} * total.size + std::int64_t{estimate.letterCount} * estimate.size;
    total.letterCount += estimate.letterCount;
    if (total.letterCount > 0) {
        total.size = static_cast<int>(sizeSum / total.letterCount);
    }
    total.xHeights += estimate.xHeights;
    total.capitalHeights += estimate.capitalHeights;
    ranges.AddArray(newRanges);
}

} // namespace Lumora
