/*
 * Keeps one record of counts and mean measures per character code, plus two counters of digits and
 * two sets of characters derived from the records. The records come from the symbols of text
 * ranges in Build, from other statistics in Merge, or from an archive in Serialize. Build and
 * Merge expect an empty object and add each code once; Scale shrinks the counts in place and
 * leaves the means alone. All three finish with RebuildCharSets, because the sets do not follow a
 * change of the records by themselves.
 */
#include "pagemodel/results/FSSymbolStatistics.h"

#include "fontstyles/clusters/FSSymbolGeometrySums.h"
#include "fontstyles/text/FSText.h"
#include "tessil/Archive.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CjkUnicodeSets.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

namespace Lumora {

namespace {

constexpr std::u16string_view AmbiguousDigits = u"012";
// Equal to the cap that CFSSymbolGeometrySums puts on a confidence, so a mean built there does not
// exceed what loading accepts.
constexpr int MaxConfidence = 100;
/// A record in an archive: the key and the code, then nine 32-bit numbers.
constexpr int StoredRecordBytes = 2 * sizeof(char16_t) + 9 * sizeof(std::uint32_t);

/// The means of a record, in their stored order.
template<class Record>
auto MeansOf(Record& record)
{
    using Mean = std::conditional_t<std::is_const_v<Record>, const int*, int*>;
    // Storing, loading and merging all walk this array, so its order is part of the archive
    // format: swapping two entries would exchange their values in documents already stored. With
    // the two counts, the seven means make up the nine numbers of StoredRecordBytes.
    return std::array<Mean, 7>{&record.meanWidth, &record.meanHeight,  &record.meanMetricB,   &record.meanMetricC,
                               &record.meanSize,  &record.meanMetricA, &record.meanConfidence};
}

std::uint32_t CappedCount(std::uint64_t count)
{
    // The callers add up in 64 bits, so a large total stops at MaxCount instead of wrapping around
    // to a small one.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, CFSSymbolStatisticsRecord::MaxCount));
}

/// n x value / d, with halves rounded up.
std::uint32_t ScaledCount(std::uint32_t value, Tsl::rational factor)
{
    return static_cast<std::uint32_t>(factor.MultiplyRound(value));
}

// Merges the records of one code. Counts are added, and each mean is weighted by GetMeansWeight of
// its record: a width of 20 with weight 30 and a width of 12 with weight 10 give 720 / 40 = 18.
CFSSymbolStatisticsRecord MergeRecords(std::span<const CFSSymbolStatisticsRecord* const> group)
{
    TSL_ASSERT(!group.empty());
    // A lone record is copied as it is, without passing through the sums and the rounding.
    if (group.size() == 1) {
        return *group.front();
    }
    CFSSymbolStatisticsRecord merged;
    merged.code = group.front()->code;
    std::uint64_t count = 0;
    std::uint64_t unflaggedCount = 0;
    std::uint64_t weight = 0;
    std::array<std::int64_t, 7> sums{};
    for (const CFSSymbolStatisticsRecord* source : group) {
        count += source->count;
        unflaggedCount += source->unflaggedCount;
        const std::uint64_t sourceWeight = source->GetMeansWeight();
        weight += sourceWeight;
        const auto means = MeansOf(*source);
        for (std::size_t i = 0; i < means.size(); ++i) {
            sums[i] += static_cast<std::int64_t>(sourceWeight) * *means[i];
        }
    }
    TSL_ASSERT(weight > 0);
    merged.count = CappedCount(count);
    merged.unflaggedCount = CappedCount(unflaggedCount);
    // These are pointers into merged, so the loop below fills the record itself.
    const auto means = MeansOf(merged);
    for (std::size_t i = 0; i < means.size(); ++i) {
        *means[i] = static_cast<int>(Tsl::DivideRoundAwayFromZero(sums[i], static_cast<std::int64_t>(weight)));
    }
    return merged;
}

} // namespace

// Serialize carries neither counter, so after loading they have to be set separately.
void CFSSymbolStatistics::SetDigitCounts(int ambiguous, int small)
{
    ambiguousDigitCount = ambiguous;
    smallDigitCount = small;
}

void CFSSymbolStatistics::Build(const CFSTextRanges& ranges)
{
    TSL_ASSERT(records.IsEmpty() && ambiguousDigitCount == 0 && smallDigitCount == 0);
    Tsl::CMap<char16_t, CFSSymbolGeometrySums> sums;
    for (const CFSTextRange& range : ranges) {
        for (int index = range.begin; index < range.end; ++index) {
            const CFSSymbol& symbol = range.line->symbols[index];
            // Characters with the same representative share one record, and the digit test below
            // also looks at the representative.
            const char16_t key = GetCjkRepresentativeChar(symbol.shapedCode);
            sums.GetOrAdd(key).AddSymbol(symbol);
            // Digits are counted even when AddSymbol skipped the symbol, so these counters can
            // exceed the counts in the digits' records.
            if (AmbiguousDigits.find(key) != std::u16string_view::npos) {
                ++ambiguousDigitCount;
                smallDigitCount += symbol.Has(FSSymbolFlag::SmallDigit) ? 1 : 0;
            }
        }
    }
    for (const auto& [code, sum] : sums) {
        // GetOrAdd leaves empty sums behind for a code whose symbols were all skipped; ToRecord
        // would have no weight to divide by.
        if (sum.count != 0) {
            AddRecord(sum.ToRecord(code));
        }
    }
    RebuildCharSets();
}

void CFSSymbolStatistics::AddRecord(const CFSSymbolStatisticsRecord& record)
{
    TSL_ASSERT(!records.Has(record.code));
    records.Set(record.code, record);
}

void CFSSymbolStatistics::Merge(std::span<const CFSSymbolStatistics* const> sources)
{
    TSL_ASSERT(records.IsEmpty() && ambiguousDigitCount == 0 && smallDigitCount == 0);
    TSL_ASSERT(allChars.IsEmpty() && unflaggedChars.IsEmpty());
    // The groups point at records inside the sources, which therefore must stay unchanged until
    // the last group is merged.
    Tsl::CMap<char16_t, Tsl::CArray<const CFSSymbolStatisticsRecord*>> groups;
    Tsl::CArray<char16_t> codes;
    for (const CFSSymbolStatistics* source : sources) {
        ambiguousDigitCount += source->ambiguousDigitCount;
        smallDigitCount += source->smallDigitCount;
        for (const auto& [code, record] : source->records) {
            if (!groups.Has(code)) {
                // Noted at the first meeting, so the merged records are added in the order of the
                // sources and not in that of the groups map.
                codes.Add(code);
            }
            groups.GetOrAdd(code).Add(&record);
        }
    }
    for (const char16_t code : codes) {
        const Tsl::CArray<const CFSSymbolStatisticsRecord*>& group = *groups.Find(code);
        AddRecord(MergeRecords({group.data(), group.size()}));
    }
    RebuildCharSets();
}

// Takes a factor from 0 to 1. By 1/4, a record with count 10 and unflaggedCount 6 goes to 2.5,
// rounded to 3, and its unflaggedCount is cut to 3; a count of 1 would round to 0 and is held at
// 1. No code is lost, and loading later finds no zero count.
void CFSSymbolStatistics::Scale(Tsl::rational factor)
{
    TSL_ASSERT(factor.Numerator() >= 0 && factor <= 1);
    ambiguousDigitCount = 0;
    for (auto& [code, record] : records) {
        record.count = std::max<std::uint32_t>(1, ScaledCount(record.count, factor));
        // Not scaled, only limited to the new count, so a code with an unflagged letter keeps at
        // least one.
        record.unflaggedCount = std::min(record.unflaggedCount, record.count);
        if (AmbiguousDigits.find(code) != std::u16string_view::npos) {
            ambiguousDigitCount += static_cast<int>(record.count);
        }
    }
    // The small digits are rounded on their own, while the ambiguous ones are a sum of rounded
    // counts; the limit keeps the part from exceeding the whole.
    smallDigitCount = std::min(ambiguousDigitCount,
                               static_cast<int>(ScaledCount(static_cast<std::uint32_t>(smallDigitCount), factor)));
    RebuildCharSets();
}

void CFSSymbolStatistics::RebuildCharSets()
{
    allChars.DeleteAll();
    unflaggedChars.DeleteAll();
    for (const auto& [code, record] : records) {
        allChars.Add(code);
        if (record.unflaggedCount > 0) {
            unflaggedChars.Add(code);
        }
    }
}

void CFSSymbolStatistics::Serialize(Tsl::CArchive& archive)
{
    const int count = archive.SerializeCount(records.Size(), StoredRecordBytes);
    if (archive.IsStoring()) {
        // By character, since the order of the hashed records depends on how they grew, and a stored document must
        // give the same bytes when it is loaded and stored again.
        std::vector<char16_t> codes;
        codes.reserve(static_cast<std::size_t>(count));
        for (const auto& [code, record] : records) {
            codes.push_back(code);
        }
        std::sort(codes.begin(), codes.end());
        int written = 0;
        for (char16_t key : codes) {
            CFSSymbolStatisticsRecord& record = *records.Find(key);
            archive.Serialize(key);
            archive.Serialize(record.code);
            archive.Serialize(record.count);
            archive.Serialize(record.unflaggedCount);
            for (int* mean : MeansOf(record)) {
                // The cast keeps the bit pattern, so a negative mean survives: -3 is stored as
                // 4294967293 and read back as -3.
                auto bits = static_cast<std::uint32_t>(*mean);
                archive.Serialize(bits);
            }
            ++written;
        }
        TSL_ASSERT(written == count);
        return;
    }
    records.DeleteAll();
    for (int i = 0; i < count; ++i) {
        const auto key = archive.Read<char16_t>();
        CFSSymbolStatisticsRecord record;
        archive.Serialize(record.code);
        archive.Serialize(record.count);
        archive.Serialize(record.unflaggedCount);
        for (int* mean : MeansOf(record)) {
            *mean = static_cast<int>(archive.Read<std::uint32_t>());
        }
        // What the means and the features computed from them divide by or take as a share.
        archive.Check(key == record.code && !records.Has(key));
        // The same bounds that building, merging and scaling keep; a count of 0 stands for no
        // letters and has no place among the records.
        archive.Check(record.count >= 1 && record.count <= CFSSymbolStatisticsRecord::MaxCount &&
                      record.unflaggedCount <= record.count);
        archive.Check(record.meanConfidence >= 0 && record.meanConfidence <= MaxConfidence);
        // A letter's size is the root of its ink area, and the merge compares two sizes as shares of their sum.
        archive.Check(record.meanSize >= 0);
        records.Set(key, record);
    }
}

} // namespace Lumora
