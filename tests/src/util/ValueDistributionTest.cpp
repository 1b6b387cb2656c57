/*
 * Tests a sorted list of values with counts: how it is filled and merged, the statistics read from
 * it, and its archive form. Helpers turn literal pairs into a distribution and back, and write raw
 * numbers as an archive, so that stored bytes can be compared and damaged ones made by hand.
 */
#include "util/ValueDistribution.h"

#include "tessil/Archive.h"

#include <gmock/gmock.h>

#include <climits>
#include <vector>

namespace Lumora {
namespace {

using CPairs = std::vector<CValueDistribution::CPair>;

CValueDistribution Distribution(const CPairs& pairs)
{
    CValueDistribution distribution;
    for (const auto& [value, count] : pairs) {
        distribution.Add(value, count);
    }
    return distribution;
}

CPairs PairsOf(const CValueDistribution& distribution)
{
    return {distribution.Pairs().begin(), distribution.Pairs().end()};
}

Tsl::CMemoryFile ArchiveOf(const std::vector<int>& numbers)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    // The version has to come before the numbers, as in a stored distribution; the numbers are the
    // count of pairs, then the value and count of each.
    archive.SerializeVersion(0);
    for (const int number : numbers) {
        archive.Write(number);
    }
    return file;
}

TEST(ValueDistribution, KeepsValuesSortedAndMerged)
{
    // The two entries for 7 are merged, and the zero count for 4 leaves no pair.
    CValueDistribution distribution = Distribution({{7, 2}, {3, 1}, {5, 4}, {7, 1}, {4, 0}});
    EXPECT_EQ(PairsOf(distribution), (CPairs{{3, 1}, {5, 4}, {7, 3}}));
    // Both ends are included: 1 + 4.
    EXPECT_EQ(distribution.CountInRange(3, 5), 5);

    distribution.AddUnsorted(5);
    // The median needs sorted pairs and refuses while an unsorted value is pending.
    EXPECT_THROW(distribution.Median(), Tsl::CInternalError);
    // Merging with itself also settles the pending 5 and doubles the counts: 5 ends with (4 + 1) *
    // 2 = 10.
    distribution.Merge(distribution);
    distribution.RemoveValuesAbove(5);
    EXPECT_EQ(PairsOf(distribution), (CPairs{{3, 2}, {5, 10}}));
    EXPECT_EQ(distribution.TotalCount(), 12);
}

TEST(ValueDistribution, MedianAveragesWhereTheCountIsReachedExactly)
{
    // With counts 2 and 2, half the total is reached exactly at 10, so 10 and 20 are averaged;
    // with 3 and 1 it is passed within 10. The average -2.5 in the last case becomes -2, whereas
    // RoundedMean turns -1.5 into -2.
    const std::pair<CPairs, int> cases[] = {{{{10, 5}}, 10},          {{{10, 1}, {20, 1}, {30, 1}}, 20},
                                            {{{10, 1}, {20, 1}}, 15}, {{{10, 2}, {20, 2}}, 15},
                                            {{{10, 2}, {20, 1}}, 15}, {{{10, 3}, {20, 1}}, 10},
                                            {{{10, 1}, {20, 2}}, 20}, {{{-3, 1}, {-2, 1}}, -2}};
    for (const auto& [pairs, median] : cases) {
        EXPECT_EQ(Distribution(pairs).Median(), median);
    }
    EXPECT_THROW(CValueDistribution().Median(), Tsl::CInternalError);
}

TEST(ValueDistribution, QuantilesRunFromTheMinimumToTheMaximum)
{
    const CValueDistribution distribution = Distribution({{10, 1}, {20, 1}, {30, 1}, {40, 2}});
    EXPECT_EQ(distribution.Quantile(0), 10);
    // A quantile may lie between two values: this one is midway between 20 and 30.
    EXPECT_EQ(distribution.Quantile({1, 4}), 25);
    EXPECT_EQ(distribution.Quantile({3, 4}), 40);
    EXPECT_EQ(distribution.Quantile(1), 40);
    // A fraction above 1 is refused.
    EXPECT_THROW(distribution.Quantile({5, 4}), Tsl::CInternalError);
}

TEST(ValueDistribution, MeanAndVariance)
{
    EXPECT_EQ(Distribution({{-1, 1}, {-2, 1}}).RoundedMean(), -2);
    // The mean is 3, and (9 * 1 + 1 * 3) / 4 is 3: the divisor is the full count, not one less.
    EXPECT_EQ(Distribution({{0, 1}, {4, 3}}).VarianceAboutMean(), 3.0);
    EXPECT_EQ(Distribution({{5, 3}}).VarianceAboutMean(), 0.0);
    EXPECT_THROW(Distribution({{5, 3}}).Variance(5), Tsl::CInternalError);
}

TEST(ValueDistribution, MergesValuesCloseToTheRunningMean)
{
    CValueDistribution distribution = Distribution({{100, 1}, {250, 1}, {301, 1}, {418, 3}, {618, 1}});
    distribution.MergeCloseValues();
    // 100, 250 and 301 average 217. 418 is 201 away and starts a new group, while 618 is just 200
    // from 418 and joins it: (3 * 418 + 618) / 4 = 468.
    EXPECT_EQ(PairsOf(distribution), (CPairs{{217, 3}, {468, 4}}));
}

TEST(ValueDistribution, IsStoredSorted)
{
    CValueDistribution distribution;
    for (const int value : {9, -2, 9}) {
        distribution.AddUnsorted(value);
    }
    const Tsl::CMemoryFile file = Tsl::StoreToMemory(distribution);
    EXPECT_EQ(file.bytes, ArchiveOf({2, -2, 1, 9, 2}).bytes);

    // The pair already present must be replaced by loading, not merged with it.
    CValueDistribution loaded = Distribution({{1, 1}});
    Tsl::LoadFromMemory(file, loaded);
    EXPECT_EQ(PairsOf(loaded), (CPairs{{-2, 1}, {9, 2}}));
    EXPECT_EQ(loaded.TotalCount(), 3);
}

TEST(ValueDistribution, RefusesDamagedArchives)
{
    // In turn: a negative number of pairs, far more pairs than follow, a missing second pair, a
    // zero count, a negative count, and counts whose sum overflows an int.
    const std::vector<int> damaged[] = {{-1}, {INT_MAX, 1, 1}, {2, 1, 1}, {1, 5, 0}, {1, 5, -3}, {2, 1, INT_MAX, 2, 1}};
    for (const std::vector<int>& numbers : damaged) {
        CValueDistribution distribution;
        EXPECT_THAT([&] { Tsl::LoadFromMemory(ArchiveOf(numbers), distribution); },
                    testing::Throws<Tsl::CCheckException>(
                        testing::Property(&Tsl::CCheckException::ErrorName, "ERR_BAD_ARCHIVE")));
    }
}

} // namespace
} // namespace Lumora
