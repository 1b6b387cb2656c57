/*
 * Checks how runs of letter sizes and thicknesses are condensed into one record, and how that
 * record fares when sampled, merged and stored. Several tests build runs with Runs, feed the same
 * letter range of both through SummaryOf and compare the whole CPreFontRecord: letter count,
 * lowest, highest and median size, thickness, uniformity.
 */
#include "textmodel/letters/PreFontSummary.h"

#include "tessil/Archive.h"
#include "tessil/MemoryFile.h"
#include "tests/support/Errors.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

// A run is written length first, while Append takes the value first.
Tsl::CRleArray<int> Runs(std::initializer_list<Tsl::CRleArray<int>::CRun> runs)
{
    Tsl::CRleArray<int> values;
    for (const auto& run : runs) {
        values.Append(run.value, run.length);
    }
    return values;
}

// Both measures get the same range, because a stored summary whose two letter counts differ is
// refused on loading.
CPreFontSummary SummaryOf(const Tsl::CRleArray<int>& sizes, const Tsl::CRleArray<int>& thicknesses, int first,
                          int count)
{
    CPreFontSummary summary;
    summary.AddLetterRange(sizes, first, count, PreFontMeasure::Size);
    summary.AddLetterRange(thicknesses, first, count, PreFontMeasure::Thickness);
    return summary;
}

TEST(PreFontSummary, CountsOnlyThePartsOfRunsInsideTheRange)
{
    // Letters 3 to 8 hold 100 twice and 120 four times, too mixed to be uniform. From letter 4 on,
    // a single 100 is left among six, which passes. An empty range may start at the end, 14, but
    // five letters from 10 overrun it.
    const auto sizes = Runs({{2, 60}, {3, 100}, {5, 120}, {4, 200}});
    const auto thicknesses = Runs({{14, 50}});
    EXPECT_EQ(SummaryOf(sizes, thicknesses, 3, 6).GetSummary(), (CPreFontRecord{6, 100, 120, 120, 50, false}));
    EXPECT_EQ(SummaryOf(sizes, thicknesses, 4, 6).GetSummary(), (CPreFontRecord{6, 100, 120, 120, 50, true}));
    EXPECT_EQ(SummaryOf(sizes, thicknesses, 14, 0).GetSummary(), CPreFontRecord{});
    EXPECT_THROW(SummaryOf(sizes, thicknesses, 10, 5), Tsl::CInternalError);
}

TEST(PreFontSummary, IsUniformOnlyWhenBothMeasuresStayNearTheirMedians)
{
    const auto isUniform = [](int otherSize, int otherThickness) {
        // Three of nine letters differ, enough to break uniformity once they lie more than 6 from
        // the median of 100 or 50.
        return SummaryOf(Runs({{6, 100}, {3, otherSize}}), Runs({{6, 50}, {3, otherThickness}}), 0, 9)
            .GetSummary()
            .isUniform;
    };
    EXPECT_TRUE(isUniform(106, 56));
    EXPECT_FALSE(isUniform(107, 56));
    EXPECT_FALSE(isUniform(106, 57));
}

TEST(PreFontSummary, ARecordAddedAsASampleComesBackAsItWas)
{
    for (const bool isUniform : {false, true}) {
        const CPreFontRecord record{20, 80, 140, 100, 50, isUniform};
        CPreFontSummary summary;
        summary.AddLetterSample(record);
        EXPECT_EQ(summary.GetSummary(), record);
    }
    // A single letter cannot have a lowest size of 80 and a highest of 140.
    EXPECT_THROW(CPreFontSummary().AddLetterSample({1, 80, 140, 100, 50, false}), Tsl::CInternalError);
}

TEST(PreFontSummary, MergingAndLoadingReplaceASummaryThatWasAlreadyRead)
{
    CPreFontSummary whole = SummaryOf(Runs({{2, 100}}), Runs({{2, 50}}), 0, 2);
    CPreFontSummary loaded = whole;
    // Reading before the changes matters: a result kept from this call would show up in the later
    // comparisons.
    EXPECT_EQ(whole.GetSummary(), loaded.GetSummary());

    whole.Merge(SummaryOf(Runs({{8, 140}}), Runs({{8, 70}}), 0, 8));
    EXPECT_EQ(whole.GetSummary(), (CPreFontRecord{10, 100, 140, 140, 70, true}));

    Tsl::CMemoryFile file = Tsl::StoreToMemory(whole);
    Tsl::LoadFromMemory(file, loaded);
    EXPECT_EQ(loaded.GetSummary(), whole.GetSummary());
}

TEST(PreFontSummary, RefusesAStoredSummaryWhoseMeasuresCountOtherLetters)
{
    CPreFontSummary sizesOnly;
    sizesOnly.AddLetterRange(Runs({{3, 100}}), 0, 3, PreFontMeasure::Size);
    CPreFontSummary loaded;
    EXPECT_THAT([&] { Tsl::LoadFromMemory(Tsl::StoreToMemory(sizesOnly), loaded); },
                TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE));
}

} // namespace
} // namespace Lumora
