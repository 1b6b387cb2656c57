/*
 * Checks the records that gather the letters of one character code: merging, scaling, storing and
 * loading them. Record and Statistics build the input, with most measures derived from a single
 * height so that results can be worked out by hand. The sets of characters are derived data: they
 * must be rebuilt after records are added or loaded, while Merge leaves them ready for use. Wrong
 * use ends in an internal error and bad bytes in an archive error.
 */
#include "pagemodel/results/FSSymbolStatistics.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"
#include "tests/support/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace Lumora {
namespace {

// A height of 100 gives 50, 100, -3, 7, 110 and 10 for the measures, and the confidence is 90
// throughout.
CFSSymbolStatisticsRecord Record(char16_t code, std::uint32_t count, std::uint32_t unflagged, int height)
{
    return {code, count, unflagged, height / 2, height, -3, 7, height + 10, height / 10, 90};
}

CFSSymbolStatistics Statistics(std::initializer_list<CFSSymbolStatisticsRecord> records, int ambiguous = 0,
                               int small = 0)
{
    CFSSymbolStatistics statistics;
    for (const CFSSymbolStatisticsRecord& record : records) {
        statistics.AddRecord(record);
    }
    statistics.SetDigitCounts(ambiguous, small);
    // Comes last, as the sets are made from the records added above.
    statistics.RebuildCharSets();
    return statistics;
}

TEST(FSSymbolStatistics, MergeWeighsTheMeansOfACodeByItsSureLetters)
{
    // The code 1 is in the first source only and must come through unchanged.
    const CFSSymbolStatistics first = Statistics({Record(u'a', 4, 4, 100), Record(u'1', 2, 0, 300)}, 3, 1);
    const CFSSymbolStatistics second = Statistics({Record(u'a', 2, 0, 200)}, 2, 2);
    CFSSymbolStatistics merged;
    const CFSSymbolStatistics* sources[] = {&first, &second};
    merged.Merge(sources);

    // Weights 4 + 9 x 4 = 40 and 2: (40 x 100 + 2 x 200) / 42 = 104.76.
    const CFSSymbolStatisticsRecord& a = *merged.Find(u'a');
    // A letter counts once and a sure one nine times more, so 4 sure letters outweigh 2 unsure
    // ones by 40 to 2.
    EXPECT_EQ(a.count, 6U);
    EXPECT_EQ(a.unflaggedCount, 4U);
    EXPECT_EQ(a.meanHeight, 105);
    EXPECT_EQ(a.meanMetricB, -3);
    EXPECT_EQ(*merged.Find(u'1'), Record(u'1', 2, 0, 300));
    // Digit counts add up: 3 + 2 ambiguous and 1 + 2 small, so 3 of 5 are small and they dominate.
    EXPECT_EQ(merged.GetAmbiguousDigitCount(), 5);
    EXPECT_EQ(merged.GetSmallDigitCount(), 3);
    EXPECT_TRUE(merged.HaveSmallDigitsDominate());
    EXPECT_TRUE(merged.GetAllChars().HasAllOf(u"a1"));
    EXPECT_TRUE(merged.GetUnflaggedChars().Has(u'a'));
    // None of the two letters of this code is sure, so it is in the set of all characters only.
    EXPECT_FALSE(merged.GetUnflaggedChars().Has(u'1'));

    // The target has records now, and merging works only into an empty one.
    EXPECT_THROW(merged.Merge(sources), Tsl::CInternalError);
}

TEST(FSSymbolStatistics, MergedCountsStopAtTheLimit)
{
    const CFSSymbolStatistics large = Statistics({Record(u'e', 70000, 70000, 100)});
    CFSSymbolStatistics merged;
    // The same source twice would give 140000, which is cut to the limit instead of wrapping or
    // failing.
    const CFSSymbolStatistics* sources[] = {&large, &large};
    merged.Merge(sources);
    EXPECT_EQ(merged.Find(u'e')->count, CFSSymbolStatisticsRecord::MaxCount);
    EXPECT_EQ(merged.Find(u'e')->unflaggedCount, CFSSymbolStatisticsRecord::MaxCount);
}

TEST(FSSymbolStatistics, ScalingKeepsEveryRecordAndRecountsTheDigits)
{
    CFSSymbolStatistics statistics =
        Statistics({Record(u'a', 1, 1, 100), Record(u'0', 5, 2, 100), Record(u'2', 3, 3, 100)}, 8, 5);
    statistics.Scale(Tsl::rational(1, 3));
    // 1/3 would round to 0, but a record keeps at least one letter.
    EXPECT_EQ(statistics.Find(u'a')->count, 1U);
    EXPECT_EQ(statistics.Find(u'0')->count, 2U); // 5/3 rounds to 2
    // The sure letters stay at 2, which still fits the new count. For the code 2 they go from 3 to
    // 1, as they may not exceed the count.
    EXPECT_EQ(statistics.Find(u'0')->unflaggedCount, 2U);
    EXPECT_EQ(statistics.Find(u'2')->count, 1U);
    EXPECT_EQ(statistics.Find(u'2')->unflaggedCount, 1U);
    // 3 is what the two digit records now hold, 2 + 1, and 5/3 small digits round to 2.
    EXPECT_EQ(statistics.GetAmbiguousDigitCount(), 3);
    EXPECT_EQ(statistics.GetSmallDigitCount(), 2);
    // Scaling can only shrink, so a factor above 1 is refused.
    EXPECT_THROW(statistics.Scale(Tsl::rational(3, 2)), Tsl::CInternalError);
}

TEST(FSSymbolStatistics, ArchiveKeepsTheRecords)
{
    // The negative height is allowed: the size stored from it is -5 + 10 = 5, and only a negative
    // size is refused.
    CFSSymbolStatistics statistics = Statistics({Record(u'a', 4, 4, 100), Record(0x4E00, 2, 1, -5)}, 3, 1);
    // The target starts with a record of its own, which loading must replace and not add to.
    CFSSymbolStatistics loaded = Statistics({Record(u'z', 1, 1, 1)});
    Tsl::LoadFromMemory(Tsl::StoreToMemory(statistics), loaded);
    // Loading the statistics alone does not bring back the sets that are asked below.
    loaded.RebuildCharSets();
    EXPECT_EQ(loaded.GetRecords().Size(), 2);
    EXPECT_EQ(*loaded.Find(u'a'), *statistics.Find(u'a'));
    EXPECT_EQ(*loaded.Find(0x4E00), *statistics.Find(0x4E00));
    EXPECT_FALSE(loaded.GetAllChars().Has(u'z'));
}

TEST(FSSymbolStatistics, DamagedArchivesAreRefused)
{
    const CFSSymbolStatistics statistics = Statistics({Record(u'a', 4, 4, 100)});
    const Tsl::CMemoryFile good = Tsl::StoreToMemory(statistics);
    // Offsets in the stored record: count 0, key 4, code 6, counts 8 and 12, size 32, confidence 40.
    const std::pair<const char*, std::function<void(Tsl::CMemoryFile&)>> damages[] = {
        {"a count beyond the bytes", [](Tsl::CMemoryFile& file) { file.bytes[3] = 0x40; }},
        {"a key that is not the code", [](Tsl::CMemoryFile& file) { file.bytes[6] = 'b'; }},
        {"no letters", [](Tsl::CMemoryFile& file) { file.bytes[8] = 0; }},
        {"more sure letters than letters", [](Tsl::CMemoryFile& file) { file.bytes[12] = 5; }},
        {"a confidence above 100", [](Tsl::CMemoryFile& file) { file.bytes[40] = 101; }},
        {"a negative size", [](Tsl::CMemoryFile& file) { file.bytes[35] = 0x80; }},
        {"a record cut short", [](Tsl::CMemoryFile& file) { file.bytes.SetSize(file.bytes.Size() - 1); }},
    };
    // Numbers are stored with their low byte first, so byte 3 turns a count of 1 into over a
    // thousand million, and byte 35 holds the sign of the size at 32.
    for (const auto& [name, damage] : damages) {
        Tsl::CMemoryFile file = good;
        damage(file);
        CFSSymbolStatistics loaded;
        EXPECT_THAT([&] { Tsl::LoadFromMemory(file, loaded); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE)) << name;
    }

    CFSSymbolStatistics twice = Statistics({Record(u'a', 4, 4, 100), Record(u'b', 4, 4, 100)});
    Tsl::CMemoryFile file = Tsl::StoreToMemory(twice);
    for (int i = 0; i < 40; ++i) {
        // After the count of 4 bytes each record takes 40, so this copies the first over the
        // second and the same code comes twice.
        file.bytes[44 + i] = file.bytes[4 + i];
    }
    CFSSymbolStatistics loaded;
    EXPECT_THAT([&] { Tsl::LoadFromMemory(file, loaded); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE));
}

} // namespace
} // namespace Lumora
