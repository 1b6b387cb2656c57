#include "runningtitles/bodytext/PreBodyCompatibility.h"

#include <cstdlib>

namespace Lumora {

namespace {

using CStatistics = CPreBodyClusterStatistics;

// Two values agree when their difference is at most the sum over the divisor: 40 allows 2.5 % either way.
constexpr int SameLetterHeight = 40;
constexpr int SameThickness = 10;
constexpr int SamePitchOnPage = 20;
constexpr int SameWidth = 20;
constexpr int SamePitchOfColumns = 30;
constexpr int SameLetterHeightInDocument = 20;
constexpr int SamePitchInDocument = 20;
// A paragraph without gaps, a last line alone, may be up to a twentieth wider than a seed with gaps.
constexpr int OneLineWidthNumerator = 21;
constexpr int OneLineWidthDenominator = 20;

// Inside a column the differences are measured against the seed: beyond the first divisor they fail at once,
// beyond the second they cost a point, and more than one point fails.
constexpr int InsideColumnLetterHeightLimit = 15;
constexpr int InsideColumnLetterHeightPoint = 20;
constexpr int InsideColumnThicknessLimit = 3;
constexpr int InsideColumnThicknessPoint = 5;
constexpr int InsideColumnPitchLimit = 10;
constexpr int InsideColumnPitchPoint = 15;
constexpr int MaxPenaltyPoints = 1;
// A narrower paragraph may be indented by a fifth of its width, and may reach a twentieth of it beyond the column.
constexpr int IndentShareDivisor = 5;
constexpr int OverhangShareDivisor = 20;

std::int64_t Difference(int first, int second)
{
    return std::abs(std::int64_t{first} - second);
}

bool Agree(int first, int second, int divisor)
{
    return divisor * Difference(first, second) <= std::int64_t{first} + second;
}

bool AreRegularWithGaps(const CStatistics& a, const CStatistics& b)
{
    return a.isRegular && b.isRegular && a.gapCount != 0 && b.gapCount != 0;
}

bool HaveSameLetter(const CStatistics& a, const CStatistics& b)
{
    return a.isEmphasized == b.isEmphasized && Agree(a.letterHeight, b.letterHeight, SameLetterHeight) &&
           Agree(a.thickness, b.thickness, SameThickness);
}

bool HaveSameMeasure(const CStatistics& a, const CStatistics& b)
{
    if (!a.HasGaps()) {
        return true;
    }
    if (b.HasGaps()) {
        return Agree(a.linePitch, b.linePitch, SamePitchOnPage) && Agree(a.width, b.width, SameWidth);
    }
    return OneLineWidthDenominator * std::int64_t{b.width} <= OneLineWidthNumerator * std::int64_t{a.width};
}

// Fails with -1, or gives the penalty point of the difference.
int PenaltyAgainstSeed(int seed, int candidate, int limit, int point)
{
    const std::int64_t difference = Difference(seed, candidate);
    if (limit * difference > seed) {
        return -1;
    }
    return point * difference > seed ? 1 : 0;
}

bool StandsInsideColumn(const CStatistics& narrow, const CStatistics& wide)
{
    const int indent = narrow.width / IndentShareDivisor;
    const int overhang = narrow.width / OverhangShareDivisor;
    return wide.left <= narrow.left && narrow.left <= wide.left + indent && wide.right - indent <= narrow.right &&
           narrow.right <= wide.right + overhang;
}

} // namespace

bool CPreBodyCompatibility::HaveSameBounds(const CStatistics& seed, const CStatistics& candidate)
{
    if (!HaveSameLetter(seed, candidate) || !HaveSameMeasure(seed, candidate)) {
        return false;
    }
    const int tolerance = std::min(seed.lineHeight, candidate.lineHeight) / 2;
    return Difference(seed.left, candidate.left) < tolerance ||
           Difference(seed.firstLineLeft, candidate.firstLineLeft) < tolerance;
}

bool CPreBodyCompatibility::AreInsideColumn(const CStatistics& seed, const CStatistics& candidate)
{
    if (!AreRegularWithGaps(seed, candidate) || seed.isEmphasized != candidate.isEmphasized ||
        InsideColumnLetterHeightLimit * Difference(seed.letterHeight, candidate.letterHeight) > seed.letterHeight) {
        return false;
    }
    int points =
        InsideColumnLetterHeightPoint * Difference(seed.letterHeight, candidate.letterHeight) > seed.letterHeight ? 1
                                                                                                                  : 0;
    const int thickness =
        PenaltyAgainstSeed(seed.thickness, candidate.thickness, InsideColumnThicknessLimit, InsideColumnThicknessPoint);
    const int pitch =
        PenaltyAgainstSeed(seed.linePitch, candidate.linePitch, InsideColumnPitchLimit, InsideColumnPitchPoint);
    if (thickness < 0 || pitch < 0) {
        return false;
    }
    points += thickness + pitch;
    if (points > MaxPenaltyPoints) {
        return false;
    }
    // With equal widths the candidate counts as the wider.
    return seed.width > candidate.width ? StandsInsideColumn(candidate, seed) : StandsInsideColumn(seed, candidate);
}

bool CPreBodyCompatibility::AreColumns(const CStatistics& seed, const CStatistics& candidate)
{
    return AreRegularWithGaps(seed, candidate) && HaveSameLetter(seed, candidate) &&
           Agree(seed.linePitch, candidate.linePitch, SamePitchOfColumns);
}

bool CPreBodyCompatibility::AreInDocument(const CStatistics& seed, const CStatistics& candidate)
{
    return AreRegularWithGaps(seed, candidate) && seed.isEmphasized == candidate.isEmphasized &&
           Agree(seed.letterHeight, candidate.letterHeight, SameLetterHeightInDocument) &&
           Agree(seed.linePitch, candidate.linePitch, SamePitchInDocument);
}

} // namespace Lumora
