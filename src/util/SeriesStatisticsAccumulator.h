#pragma once

#include "tessil/Errors.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Lumora {

/// A series that grows longer than this is halved: it keeps its mean, and later values weigh more.
constexpr int MaxSeriesCount = 1 << 24;

/// The running count, sum and extremes of a series of integers.
class CSeriesStatisticsAccumulator {
public:
    void Add(int value)
    {
        Add(value, 1);
        while (count > MaxSeriesCount) {
            count /= 2;
            sum /= 2;
        }
    }

    /// Never halves the series.
    void Add(int value, int weight)
    {
        TSL_ASSERT(weight >= 0);
        if (weight == 0) {
            return;
        }
        min = IsEmpty() ? value : std::min(min, value);
        max = IsEmpty() ? value : std::max(max, value);
        sum += std::int64_t{value} * weight;
        count += weight;
    }

    bool IsEmpty() const { return count == 0; }
    /// The total weight.
    int Count() const { return count; }
    std::int64_t Sum() const { return sum; }
    /// Both extremes are 0 while the series is empty.
    int Min() const { return min; }
    int Max() const { return max; }

    /// Halves go away from zero. The series must not be empty.
    int GetRoundedMean() const
    {
        TSL_ASSERT(!IsEmpty());
        return RoundDiv(sum, count);
    }
    std::optional<int> FindRoundedMean() const { return IsEmpty() ? std::nullopt : std::optional(GetRoundedMean()); }

private:
    int count = 0;
    int min = 0;
    int max = 0;
    std::int64_t sum = 0;
};

/// The running mean of a series of real numbers.
class CFloatSeriesAccumulator {
public:
    void Add(double value)
    {
        sum += value;
        ++count;
        while (count > MaxSeriesCount) {
            count /= 2;
            sum *= 0.5;
        }
    }

    bool IsEmpty() const { return count == 0; }
    int Count() const { return count; }

    /// The series must not be empty.
    double GetMean() const
    {
        TSL_ASSERT(!IsEmpty());
        return sum / count;
    }

private:
    int count = 0;
    double sum = 0;
};

/// How far a measurement can be trusted.
enum class Reliability { Reliable, Doubtful };

/// Measurements of one quantity, with the doubtful ones kept apart.
struct CSeriesPair {
    CSeriesStatisticsAccumulator reliable;
    CSeriesStatisticsAccumulator doubtful;

    void Add(int value, Reliability reliability)
    {
        (reliability == Reliability::Reliable ? reliable : doubtful).Add(value);
    }
    bool IsEmpty() const { return reliable.IsEmpty() && doubtful.IsEmpty(); }
};

} // namespace Lumora
