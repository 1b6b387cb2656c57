/*
 * Keeps integers as pairs of value and count beside a running total, and answers statistics by
 * walking the pairs. Add holds the pairs in ascending order at each step, while AddUnsorted only
 * appends and clears isNormalised, which queries that depend on order assert. Merge and Load take
 * the second way: they append everything, then sort and join once. Pairs with a count of zero are
 * not stored, so a pair stands for at least one occurrence. The mean and the variance are plain
 * sums and need no order.
 */
#include "util/ValueDistribution.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <limits>

namespace Lumora {

namespace {

constexpr int MaxDistanceOfCloseValues = 200;
constexpr int CurrentVersion = 0;

// Adds in 64 bits, as two large ints would overflow. The fraction is dropped towards zero: 10 and
// 15 give 12, -10 and -15 give -12.
int TruncatedMean(int first, int second)
{
    return static_cast<int>((std::int64_t{first} + second) / 2);
}

} // namespace

void CValueDistribution::Add(int value, int count)
{
    TSL_ASSERT(isNormalised && count >= 0);
    if (count == 0) {
        return;
    }
    // The binary search relies on ascending, distinct values. Inserting at the place found keeps
    // them so, which is why isNormalised can stay true.
    const auto place = std::ranges::partition_point(pairs, [value](const CPair& pair) { return pair.value < value; });
    if (place != pairs.end() && place->value == value) {
        place->count += count;
    } else {
        pairs.InsertAt(CPair{value, count}, static_cast<int>(place - pairs.begin()));
    }
    total += count;
}

void CValueDistribution::AddUnsorted(int value, int count)
{
    TSL_ASSERT(count >= 0);
    if (count == 0) {
        return;
    }
    pairs.Add(CPair{value, count});
    total += count;
    isNormalised = false;
}

void CValueDistribution::Normalise()
{
    if (isNormalised) {
        return;
    }
    // The order among equal values does not matter, as Compact adds up their counts.
    Tsl::QuickSortBy(pairs, [](const CPair& pair) { return pair.value; });
    Compact();
    isNormalised = true;
}

void CValueDistribution::Merge(const CValueDistribution& other)
{
    AppendPairs(other);
    Normalise();
}

void CValueDistribution::RemoveValuesAbove(int limit)
{
    TSL_ASSERT(isNormalised);
    // The largest values are at the end, so the loop can stop at the first one within the limit.
    while (!pairs.IsEmpty() && pairs.Last().value > limit) {
        total -= pairs.Last().count;
        pairs.DeleteLast();
    }
}

void CValueDistribution::MergeCloseValues()
{
    TSL_ASSERT(isNormalised);
    int groupCount = 0;
    // The groups are written over the front of the array being read, hence the copy of each pair.
    // The distance is taken from the mean so far, not from the last value: with 100, 300 and 450
    // once each, 300 joins 100 to make 200, and 450 is then 250 away and opens a new group.
    for (const CPair pair : pairs) {
        if (groupCount == 0 || std::int64_t{pair.value} - pairs[groupCount - 1].value > MaxDistanceOfCloseValues) {
            pairs[groupCount++] = pair;
            continue;
        }
        CPair& group = pairs[groupCount - 1];
        // The product may exceed an int, but the quotient lies between the two values and fits.
        // Groups therefore stay in ascending order, and the total does not change.
        const std::int64_t sum = std::int64_t{group.value} * group.count + std::int64_t{pair.value} * pair.count;
        group.count += pair.count;
        group.value = static_cast<int>(sum / group.count);
    }
    pairs.SetSize(groupCount);
}

int CValueDistribution::CountInRange(int low, int high) const
{
    TSL_ASSERT(isNormalised);
    int count = 0;
    for (const CPair& pair : pairs) {
        if (low <= pair.value && pair.value <= high) {
            count += pair.count;
        }
    }
    return count;
}

int CValueDistribution::Min() const
{
    TSL_ASSERT(isNormalised && !IsEmpty());
    return pairs.First().value;
}

int CValueDistribution::Max() const
{
    TSL_ASSERT(isNormalised && !IsEmpty());
    return pairs.Last().value;
}

// With 10 twice and 20 once, a count of 1 gives 10, 2 gives 15 and 3 gives 20. A count of 0 gives
// the smallest value; one above the total is an internal error.
int CValueDistribution::ValueAtCount(int count) const
{
    TSL_ASSERT(isNormalised);
    int runningCount = 0;
    for (int i = 0; i < pairs.Size(); ++i) {
        runningCount += pairs[i].count;
        if (runningCount == count && i + 1 < pairs.Size()) {
            return TruncatedMean(pairs[i].value, pairs[i + 1].value);
        }
        if (runningCount >= count) {
            return pairs[i].value;
        }
    }
    TSL_FAIL();
}

int CValueDistribution::Quantile(Tsl::rational fraction) const
{
    TSL_ASSERT(0 <= fraction && fraction <= 1);
    // Rounds up, so that half of 5 occurrences asks for the third. The product is 64 bits wide
    // because the total alone may be near the limit of an int.
    const std::int64_t count = Tsl::DivideCeil(std::int64_t{total} * fraction.Numerator(), fraction.Denominator());
    return ValueAtCount(static_cast<int>(count));
}

int CValueDistribution::Median() const
{
    TSL_ASSERT(isNormalised && !IsEmpty());
    // The total equals the number of pairs only when each value occurs once. The middle one is
    // then taken directly, as ValueAtCount would meet the count exactly and average: for 10, 20
    // and 30 it would give 25, not 20.
    const bool hasMiddlePair = total == pairs.Size() && total % 2 == 1;
    return hasMiddlePair ? pairs[total / 2].value : ValueAtCount(total - total / 2);
}

int CValueDistribution::RoundedMean() const
{
    TSL_ASSERT(!IsEmpty());
    return RoundDiv(Sum(), total);
}

double CValueDistribution::Variance(double center) const
{
    TSL_ASSERT(!IsEmpty());
    double sumOfSquares = 0;
    for (const CPair& pair : pairs) {
        const double distance = pair.value - center;
        sumOfSquares += pair.count * (distance * distance);
    }
    const double variance = sumOfSquares / total;
    TSL_ASSERT(variance > 0);
    return variance;
}

double CValueDistribution::VarianceAboutMean() const
{
    TSL_ASSERT(!IsEmpty());
    // A single pair lies on its own mean, and the zero would fail the assertion in Variance.
    return pairs.Size() == 1 ? 0.0 : Variance(static_cast<double>(Sum()) / total);
}

void CValueDistribution::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(CurrentVersion);
    if (archive.IsStoring()) {
        Store(archive);
    } else {
        Load(archive);
    }
}

void CValueDistribution::AppendPairs(const CValueDistribution& other)
{
    // By index and up to the old size, as the other distribution may be this one.
    const int count = other.pairs.Size();
    for (int i = 0; i < count; ++i) {
        AddUnsorted(other.pairs[i].value, other.pairs[i].count);
    }
}

void CValueDistribution::Compact()
{
    int size = 0;
    // Only neighbours are compared, so the pairs must be sorted first: 5 once, 5 twice and 7 once
    // become 5 three times and 7 once.
    for (const CPair pair : pairs) {
        if (size > 0 && pairs[size - 1].value == pair.value) {
            pairs[size - 1].count += pair.count;
        } else {
            pairs[size++] = pair;
        }
    }
    pairs.SetSize(size);
}

std::int64_t CValueDistribution::Sum() const
{
    std::int64_t sum = 0;
    for (const CPair& pair : pairs) {
        sum += std::int64_t{pair.value} * pair.count;
    }
    return sum;
}

void CValueDistribution::Store(Tsl::CArchive& archive)
{
    Normalise();
    archive.SerializeCount(pairs.Size());
    for (const CPair& pair : pairs) {
        archive.Write(pair.value);
        archive.Write(pair.count);
    }
}

void CValueDistribution::Load(Tsl::CArchive& archive)
{
    // Filled apart and moved in at the end, so an exception on the way leaves this distribution as
    // it was.
    CValueDistribution loaded;
    const int pairCount = archive.SerializeCount(0, sizeof(CPair));
    for (int i = 0; i < pairCount; ++i) {
        const int value = archive.Read<int>();
        const int count = archive.Read<int>();
        // Keeps the total within an int by comparing with the room left, since adding first could
        // itself overflow.
        archive.Check(count >= 1 && count <= std::numeric_limits<int>::max() - loaded.total);
        loaded.AddUnsorted(value, count);
    }
    loaded.Normalise();
    *this = std::move(loaded);
}

} // namespace Lumora
