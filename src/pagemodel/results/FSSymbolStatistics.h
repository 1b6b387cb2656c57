#pragma once

#include "tessil/Map.h"
#include "tessil/Rational.h"
#include "tessil/UnicodeSet.h"

#include <cstdint>
#include <span>

namespace Tsl {
class CArchive;
} // namespace Tsl

namespace Lumora {

class CFSTextRanges;

/// The letters of one character code in a font-style cluster: how many there are and the means of their geometry.
/// The means weigh a letter marked uncertain once and any other letter ten times; lengths are in 1/7200 inch.
struct CFSSymbolStatisticsRecord {
    /// No count goes beyond it, however many letters are summed.
    static constexpr std::uint32_t MaxCount = 100000;
    /// How much more a letter that is not uncertain weighs than one that is.
    static constexpr std::uint32_t SureLetterWeight = 10;

    char16_t code = 0;
    std::uint32_t count = 0;
    /// The letters without the uncertain mark.
    std::uint32_t unflaggedCount = 0;
    int meanWidth = 0;
    int meanHeight = 0;
    int meanMetricB = 0;
    int meanMetricC = 0;
    int meanSize = 0;
    /// The stroke thickness.
    int meanMetricA = 0;
    /// 0 to 100.
    int meanConfidence = 0;

    /// The weight of the record's letters in the means: `count` plus nine for each sure letter.
    std::uint64_t GetMeansWeight() const { return count + (SureLetterWeight - 1) * std::uint64_t{unflaggedCount}; }

    friend bool operator==(const CFSSymbolStatisticsRecord&, const CFSSymbolStatisticsRecord&) = default;
};

/// The letters of a font-style cluster by character code, with the counts of the digits 0, 1 and 2 that tell
/// old-style figures from lining ones. Ideographs and Hangul syllables each share one code.
class CFSSymbolStatistics {
public:
    using CRecords = Tsl::CMap<char16_t, CFSSymbolStatisticsRecord>;

    const CRecords& GetRecords() const { return records; }
    const CFSSymbolStatisticsRecord* Find(char16_t code) const { return records.Find(code); }
    bool IsEmpty() const { return records.IsEmpty(); }

    /// Every letter 0, 1 or 2 that the statistics were built from, counted or not.
    int GetAmbiguousDigitCount() const { return ambiguousDigitCount; }
    /// Those of them drawn as small, old-style figures.
    int GetSmallDigitCount() const { return smallDigitCount; }
    void SetDigitCounts(int ambiguous, int small);
    /// Old-style figures are the rule when more than half of the digits 0, 1 and 2 are small.
    bool HaveSmallDigitsDominate() const { return 2 * smallDigitCount > ambiguousDigitCount; }

    /// Every code that has a record.
    const Tsl::CUnicodeSet& GetAllChars() const { return allChars; }
    /// Every code with a letter that is not uncertain.
    const Tsl::CUnicodeSet& GetUnflaggedChars() const { return unflaggedChars; }

    /// Fills empty statistics from the symbols of the ranges; only plainly recognised symbols make records, but
    /// every 0, 1 and 2 counts among the digits.
    void Build(const CFSTextRanges& ranges);
    /// A record for a code that has none; a code that has one already is an internal error.
    void AddRecord(const CFSSymbolStatisticsRecord& record);
    /// Fills empty statistics with the union of the sources: the counts are summed and the means weighed by them.
    void Merge(std::span<const CFSSymbolStatistics* const> sources);
    /// Rescales every count by a factor of at most 1; no record falls below one letter.
    void Scale(Tsl::rational factor);
    void RebuildCharSets();

    /// Only the records are stored. After loading, the caller sets the digit counts and rebuilds the sets.
    void Serialize(Tsl::CArchive& archive);

private:
    CRecords records;
    int ambiguousDigitCount = 0;
    int smallDigitCount = 0;
    Tsl::CUnicodeSet allChars;
    Tsl::CUnicodeSet unflaggedChars;
};

} // namespace Lumora
