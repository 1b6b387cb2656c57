/*
 * Learns for one character the ink area that parts its regular prints from its bold ones. Once the
 * samples are in, Fit sorts them, picks a case by how the ranges of the two weights lie to each
 * other, and sets the error and, where they can be parted, the threshold. Vote relies on both, and
 * refuses when the error is too high.
 */
#include "fonts/bold/BoldCharModel.h"

#include "tessil/Sort.h"

#include <algorithm>
#include <numeric>

namespace Lumora {

using Tsl::rational;

namespace {

constexpr rational InseparableError = 1;
constexpr rational ReversedError = 2;
// One stray sample among many is dropped, at this price.
constexpr rational OutlierError(1, 5);
constexpr int MinSamplesToDropOutlier = 11;

constexpr rational MaxVotingError(1, 10);
constexpr int MinSamplesToVoteRegular = 6;

} // namespace

void CBoldCharModel::Fit()
{
    TSL_ASSERT(!regular.IsEmpty() || !bold.IsEmpty());
    Tsl::QuickSort(regular);
    Tsl::QuickSort(bold);

    // With one weight the threshold is that weight's own extreme, so a vote can only confirm it.
    // Six regular samples from 40 to 50 let an area of 45 vote Regular, while 55 gets no vote.
    if (!HasBothWeights()) {
        error = 0;
        threshold = bold.IsEmpty() ? regular.Last() : bold.First();
    } else if (regular.Last() < bold.First()) {
        PartInTheMiddle(0);
    } else if (regular.First() <= bold.First() && regular.Last() >= bold.Last()) {
        FitWithRegularOutlier();
    } else if (regular.First() < bold.First()) {
        FitOverlap();
    } else if (regular.Last() > bold.Last()) {
        // Here the regular range both starts and ends above the bold one, so no threshold is set.
        error = ReversedError;
    } else {
        FitWithBoldOutlier();
    }
}

std::optional<FontWeight> CBoldCharModel::Vote(int inkArea) const
{
    if (error > MaxVotingError || threshold <= 0) {
        return std::nullopt;
    }
    // A regular vote needs six regular samples behind it, a bold vote just one. An area equal to
    // the threshold gets neither.
    if (inkArea < threshold && regular.Size() >= MinSamplesToVoteRegular) {
        return FontWeight::Regular;
    }
    if (inkArea > threshold && !bold.IsEmpty()) {
        return FontWeight::Bold;
    }
    return std::nullopt;
}

void CBoldCharModel::PartInTheMiddle(rational newError)
{
    error = newError;
    threshold = std::midpoint(regular.Last(), bold.First());
}

void CBoldCharModel::FitWithRegularOutlier()
{
    if (regular.Size() < MinSamplesToDropOutlier || regular[regular.Size() - 2] >= bold.First()) {
        error = InseparableError;
        return;
    }
    // With regular areas 40 to 49 and 90 against bold 60 and 65, the 90 goes and the threshold
    // becomes 54. The price of 1/5 exceeds MaxVotingError, so such a model adds to the error of a
    // split but casts no vote.
    regular.DeleteLast();
    PartInTheMiddle(OutlierError);
}

void CBoldCharModel::FitWithBoldOutlier()
{
    if (bold.Size() < MinSamplesToDropOutlier || bold[1] <= regular.Last()) {
        error = InseparableError;
        return;
    }
    bold.DeleteAt(0);
    PartInTheMiddle(OutlierError);
}

// The threshold starts at whichever end of the overlap misjudges the smaller share of a weight.
void CBoldCharModel::FitOverlap()
{
    const auto clearRegularCount = static_cast<int>(std::ranges::lower_bound(regular, bold.First()) - regular.begin());
    const auto overlappingBoldCount = static_cast<int>(std::ranges::upper_bound(bold, regular.Last()) - bold.begin());
    const rational regularShare(regular.Size() - clearRegularCount, regular.Size());
    const rational boldShare(overlappingBoldCount, bold.Size());

    error = std::min(regularShare, boldShare);
    // The largest bold sample lies above all regular ones in this case, so the index is valid and
    // names the first bold area beyond the overlap.
    threshold = regularShare >= boldShare ? bold[overlappingBoldCount] : bold.First();
    SweepBoldSamples(overlappingBoldCount, clearRegularCount);
}

void CBoldCharModel::SweepBoldSamples(int overlappingBoldCount, int clearRegularCount)
{
    // Tries the bold samples inside the overlap as thresholds. With regular 30 to 35, 50, 51, 52,
    // 60 and bold 49, 55, 56, 61 to 67, the start is 61 with error 3/10. At 55 one sample of ten
    // is wrong on each side, so 55 wins with 2/10.
    for (int boldBelow = 1, regularBelow = clearRegularCount; boldBelow < overlappingBoldCount;) {
        const int candidate = bold[boldBelow];
        while (regularBelow < regular.Size() && regular[regularBelow] < candidate) {
            ++regularBelow;
        }
        const rational misjudgedRegular(regular.Size() - regularBelow, regular.Size());
        if (const rational candidateError = rational(boldBelow, bold.Size()) + misjudgedRegular;
            candidateError < error) {
            error = candidateError;
            threshold = candidate;
        }
        // Passing one more bold sample would cost at least as much as is left to gain.
        if (misjudgedRegular <= rational(1, bold.Size())) {
            return;
        }
        while (boldBelow < overlappingBoldCount && bold[boldBelow] == candidate) {
            ++boldBelow;
        }
    }
}

} // namespace Lumora
