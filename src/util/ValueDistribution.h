#pragma once

#include "tessil/Array.h"
#include "tessil/Rational.h"

#include <cstdint>
#include <span>

namespace Tsl {
class CArchive;
}

namespace Lumora {

/// Counts how often each integer occurs, and answers order statistics. Analyses compare the answers with tuned
/// thresholds and stored pages hold them, so the rounding and the ties must stay as they are.
///
/// After AddUnsorted, call Normalise before anything that depends on the order of the values.
/// Every statistic of an empty distribution is an internal error.
class CValueDistribution {
public:
    struct CPair {
        int value = 0;
        int count = 0;

        bool operator==(const CPair&) const = default;
    };

    bool IsEmpty() const { return total == 0; }
    /// The sum of all counts.
    int TotalCount() const { return total; }
    int PairCount() const { return pairs.Size(); }
    std::span<const CPair> Pairs() const { return pairs.Span(); }

    void Add(int value, int count = 1);
    /// Cheaper than Add where there are many different values.
    void AddUnsorted(int value, int count = 1);
    /// Sorts the values and joins equal ones.
    void Normalise();
    /// Adds all of the other distribution, and normalises.
    void Merge(const CValueDistribution& other);
    void RemoveValuesAbove(int limit);
    /// Going upwards, joins each value to the weighted mean of the group before it when that is at most 200 away.
    void MergeCloseValues();

    /// Both ends are included.
    int CountInRange(int low, int high) const;
    int Min() const;
    int Max() const;
    /// The first value at which the running count reaches the given one. Where it reaches it exactly, the mean of
    /// that value and the next.
    int ValueAtCount(int count) const;
    /// The fraction is from 0 to 1.
    int Quantile(Tsl::rational fraction) const;
    /// With repeated values this follows ValueAtCount, so that the median of 10, 10 and 20 is 15.
    int Median() const;

    /// Halves go away from zero.
    int RoundedMean() const;
    /// The mean squared distance from the centre. It is an internal error for that to be 0.
    double Variance(double center) const;
    /// 0 for a single value.
    double VarianceAboutMean() const;

    void Serialize(Tsl::CArchive& archive);

private:
    static constexpr int UsualPairCount = 3;

    Tsl::CFastArray<CPair, UsualPairCount> pairs;
    int total = 0;
    bool isNormalised = true;

    void AppendPairs(const CValueDistribution& other);
    void Compact();
    std::int64_t Sum() const;
    void Store(Tsl::CArchive& archive);
    void Load(Tsl::CArchive& archive);
};

} // namespace Lumora
