/*
 * Condenses the measurements of several headings into one record, either for a whole cluster or
 * for two headings merged into one. Both ways run through a tally that keeps plain sums, keyword
 * counts and one weighted value set for each median. Records can be added, taken out again or
 * joined in from another tally, and the combined record is worked out from these totals without
 * going back to the single records. The value sets are sorted lazily: CombineGeneral sorts them
 * all, so it has to run before any median or quantile is read.
 */
#include "pagemodel/results/HeadingStatistics.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"
#include "tessil/Rational.h"
#include "util/NumberTools.h"
#include "util/ValueDistribution.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr int StatisticsVersion = 1;

// The lines above a cluster's headings: most of them stand at most this high on their pages.
const Tsl::rational LinesAboveQuantile(4, 5);

using CRecords = std::span<const CHeadingStatistics* const>;
using CField = std::int32_t CHeadingStatistics::*;

// The weight of a record in a median: its letters, its headings, or one for every record.
enum class Weight { Chars, Paragraphs, One };

bool IsPositive(const CHeadingStatistics& record, CField field)
{
    return record.*field > 0;
}

int WeightOf(const CHeadingStatistics& record, Weight weight)
{
    switch (weight) {
    case Weight::Chars:
        return record.charCount;
    case Weight::Paragraphs:
        return record.paragraphCount;
    case Weight::One:
        return 1;
    }
    TSL_FAIL();
}

// What a cluster and a merged heading both take from their parts, weighed by their letters.
CHeadingStatistics CombineGeneral(CRecords records)
{
    CHeadingStatisticsTally tally;
    for (const CHeadingStatistics* record : records) {
        tally.Add(*record);
    }
    return tally.CombineGeneral();
}

} // namespace

// Which records a median counts, by which field and with which weight.
struct CHeadingStatisticsTally::CMedianRule {
    Median median;
    CField field;
    Weight weight;
    // Removal asks this again for the same record, so the answer may depend on nothing but the
    // record; otherwise a value could be added and never taken out.
    bool (*admits)(const CHeadingStatistics&);
};

// Each rule names its own slot in the medians, so the order of the table does not matter, but a
// median without a rule stays empty and reads as 0. Sizes and gaps that must be positive are left
// out when they are 0, so that they do not pull the median down. Weighing by letters lets the
// longer text decide: 40 letters of size 14 against 10 letters of size 20 give 14.
const CHeadingStatisticsTally::CMedianRule CHeadingStatisticsTally::MedianRules[] = {
    {FontSizeMedian, &CHeadingStatistics::fontSize, Weight::Chars, [](const CHeadingStatistics&) { return true; }},
    {SecondFontSizeMedian, &CHeadingStatistics::secondFontSize, Weight::Chars,
     [](const CHeadingStatistics&) { return true; }},
    {BodyFontSizeMedian, &CHeadingStatistics::bodyFontSize, Weight::Chars,
     [](const CHeadingStatistics& record) { return record.bodyFontSize > 0; }},
    {BodySecondFontSizeMedian, &CHeadingStatistics::bodySecondFontSize, Weight::Chars,
     [](const CHeadingStatistics& record) { return record.bodySecondFontSize >= 1; }},
    {LinesAboveQuantileMedian, &CHeadingStatistics::linesAbove, Weight::One,
     [](const CHeadingStatistics&) { return true; }},
    {PrevFontSizeMedian, &CHeadingStatistics::prevFontSize, Weight::Paragraphs,
     [](const CHeadingStatistics& record) { return IsPositive(record, &CHeadingStatistics::prevFontSize); }},
    {NextFontSizeMedian, &CHeadingStatistics::nextFontSize, Weight::Paragraphs,
     [](const CHeadingStatistics& record) { return IsPositive(record, &CHeadingStatistics::nextFontSize); }},
    {NextSecondFontSizeMedian, &CHeadingStatistics::nextSecondFontSize, Weight::Paragraphs,
     [](const CHeadingStatistics& record) { return IsPositive(record, &CHeadingStatistics::nextSecondFontSize); }},
    {GapBeforeMedian, &CHeadingStatistics::gapBefore, Weight::Paragraphs,
     [](const CHeadingStatistics& record) { return IsPositive(record, &CHeadingStatistics::gapBefore); }},
    {GapAfterMedian, &CHeadingStatistics::gapAfter, Weight::Paragraphs,
     [](const CHeadingStatistics& record) { return IsPositive(record, &CHeadingStatistics::gapAfter); }},
    {LeftOffsetMedian, &CHeadingStatistics::leftOffset, Weight::Paragraphs,
     [](const CHeadingStatistics& record) { return record.hasBodyInfo; }},
    {RightOffsetMedian, &CHeadingStatistics::rightOffset, Weight::Paragraphs,
     [](const CHeadingStatistics& record) { return record.hasBodyInfo; }},
    {NumberingDepthMedian, &CHeadingStatistics::numberingDepth, Weight::Paragraphs,
     [](const CHeadingStatistics&) { return true; }},
};

void CHeadingStatisticsTally::CWeights::Add(int value, int weight)
{
    // A pair of weight 0 would add nothing to a median but would keep the set from being empty.
    if (weight == 0) {
        return;
    }
    // The comparison is strict because sorted also means one pair for each value. After 10 and 12,
    // a second 12 clears the flag just as an 11 would, and Sort later joins the two.
    isSorted = isSorted && (pairs.empty() || pairs.back().value < value);
    pairs.push_back({value, weight});
}

void CHeadingStatisticsTally::CWeights::Remove(int value, int weight)
{
    if (weight == 0) {
        return;
    }
    // The search needs ascending values, and the weight of one value may still be spread over
    // several pairs; sorting first brings it together, so that the whole of it can be checked and
    // reduced.
    Sort();
    const auto place = std::ranges::lower_bound(pairs, value, {}, &CValueDistribution::CPair::value);
    TSL_ASSERT(place != pairs.end() && place->value == value && place->count >= weight);
    place->count -= weight;
    // A value whose weight is used up goes away, so taking out everything that was added leaves an
    // empty set.
    if (place->count == 0) {
        pairs.erase(place);
    }
}

void CHeadingStatisticsTally::CWeights::Join(const CWeights& other)
{
    // Appending is enough here; Add notices when the order breaks, and the sorting is put off
    // until a result or a removal needs it.
    for (const CValueDistribution::CPair& pair : other.pairs) {
        Add(pair.value, pair.count);
    }
}

void CHeadingStatisticsTally::CWeights::Sort()
{
    if (isSorted) {
        return;
    }
    std::ranges::sort(pairs, {}, &CValueDistribution::CPair::value);
    int size = 0;
    // The pairs are compacted in place. The write position never passes the one being read, so no
    // unread pair is overwritten: (12, 3), (10, 5), (12, 4) sort and shrink to (10, 5), (12, 7).
    for (const CValueDistribution::CPair pair : pairs) {
        if (size > 0 && pairs[size - 1].value == pair.value) {
            pairs[size - 1].count += pair.count;
        } else {
            pairs[size++] = pair;
        }
    }
    pairs.resize(size);
    isSorted = true;
}

CValueDistribution CHeadingStatisticsTally::CWeights::Distribution() const
{
    // This method is const and cannot sort for itself, so the caller must have called Sort since
    // the last change that broke the order.
    TSL_ASSERT(isSorted);
    CValueDistribution distribution;
    for (const CValueDistribution::CPair& pair : pairs) {
        distribution.Add(pair.value, pair.count);
    }
    return distribution;
}

void CHeadingStatisticsTally::Add(const CHeadingStatistics& record)
{
    TSL_ASSERT(record.charCount >= 1);
    Count(record, 1);
}

void CHeadingStatisticsTally::Remove(const CHeadingStatistics& record)
{
    // The record must hold the same values as when it was added. The medians and keywords assert
    // when they miss what is taken out, but the plain sums would go wrong silently.
    TSL_ASSERT(records > 0);
    Count(record, -1);
}

void CHeadingStatisticsTally::Count(const CHeadingStatistics& record, int sign)
{
    records += sign;
    charCount += sign * record.charCount;
    lineCount += sign * record.lineCount;
    paragraphCount += sign * record.paragraphCount;
    longParagraphCount += sign * record.longParagraphCount;
    // Heights are weighed by lines, and widened before the product so that it is formed in 64
    // bits. One line of height 20 and two of 26 make 72, which over three lines gives a mean of
    // 24.
    heightSum += sign * (std::int64_t{record.lineHeight} * record.lineCount);
    const int chars = sign * record.charCount;
    attribute1Chars += record.hasLetterAttribute1 ? chars : 0;
    attribute20Chars += record.hasLetterAttribute20 ? chars : 0;
    upperCaseChars += record.isUpperCase ? chars : 0;
    digitsOnlyChars += record.isDigitsOnly ? chars : 0;
    consistentRecords += record.isFontSummaryConsistent ? sign : 0;
    roleMarkedRecords += record.isRoleMarked ? sign : 0;
    bodyInfoRecords += record.hasBodyInfo ? sign : 0;
    // Without body information the centring flags are not counted, yet the paragraphs stay in the
    // total, so in Combine they weigh against both centred and off-centre.
    if (record.hasBodyInfo) {
        centredParagraphs += record.isCentred ? sign * record.paragraphCount : 0;
        offCentreParagraphs += record.isOffCentre ? sign * record.paragraphCount : 0;
    }
    CountOutlineLevel(record.outlineLevel, sign);
    CountKeyword(record.keywordIndex, sign, sign * record.paragraphCount);
    for (const CMedianRule& rule : MedianRules) {
        const int weight = WeightOf(record, rule.weight);
        if (!rule.admits(record) || weight <= 0) {
            continue;
        }
        // The weight stays positive in both directions; the sign only chooses between adding and
        // removing.
        if (sign > 0) {
            medians[rule.median].Add(record.*rule.field, weight);
        } else {
            medians[rule.median].Remove(record.*rule.field, weight);
        }
    }
}

void CHeadingStatisticsTally::CountOutlineLevel(std::int32_t level, int count)
{
    // Joining a tally without outlined records arrives here with no level and a count of 0, and
    // must leave the current level alone.
    if (level == CHeadingStatistics::NoOutlineLevel || count == 0) {
        return;
    }
    if (count > 0) {
        // Records with an outline level must all agree on it, as a tally holds just one. When the
        // last of them leaves, the level is cleared and a different one may come in.
        TSL_ASSERT(outlinedRecords == 0 || outlineLevel == level);
        outlineLevel = level;
    }
    outlinedRecords += count;
    if (outlinedRecords == 0) {
        outlineLevel = CHeadingStatistics::NoOutlineLevel;
    }
}

void CHeadingStatisticsTally::CountKeyword(std::int32_t index, int recordCount, int weight)
{
    // Headings without a keyword are counted too, under the index NoKeyword, so that they can
    // outvote a keyword that few headings carry.
    const auto place = std::ranges::find(keywords, index, &CKeyword::index);
    if (place == keywords.end()) {
        TSL_ASSERT(recordCount > 0);
        keywords.push_back({index, recordCount, weight});
        return;
    }
    place->records += recordCount;
    place->weight += weight;
    // The number of records decides, not the weight, since an entry still in use may have a weight
    // of 0.
    if (place->records == 0) {
        keywords.erase(place);
    }
}

void CHeadingStatisticsTally::Join(const CHeadingStatisticsTally& other)
{
    // Leaves the same totals as adding each record of the other tally one by one, without needing
    // those records. The other tally is not changed.
    records += other.records;
    charCount += other.charCount;
    lineCount += other.lineCount;
    paragraphCount += other.paragraphCount;
    longParagraphCount += other.longParagraphCount;
    heightSum += other.heightSum;
    attribute1Chars += other.attribute1Chars;
    attribute20Chars += other.attribute20Chars;
    upperCaseChars += other.upperCaseChars;
    digitsOnlyChars += other.digitsOnlyChars;
    consistentRecords += other.consistentRecords;
    roleMarkedRecords += other.roleMarkedRecords;
    bodyInfoRecords += other.bodyInfoRecords;
    centredParagraphs += other.centredParagraphs;
    offCentreParagraphs += other.offCentreParagraphs;
    CountOutlineLevel(other.outlineLevel, other.outlinedRecords);
    for (const CKeyword& keyword : other.keywords) {
        CountKeyword(keyword.index, keyword.records, keyword.weight);
    }
    for (int m = 0; m < MedianCount; ++m) {
        medians[m].Join(other.medians[m]);
    }
}

int CHeadingStatisticsTally::MedianOf(Median median) const
{
    // A result of 0 also stands for a median that no record was admitted to.
    return medians[median].IsEmpty() ? 0 : medians[median].Distribution().Median();
}

CHeadingStatistics CHeadingStatisticsTally::CombineGeneral()
{
    TSL_ASSERT(records > 0);
    // Sorting changes only how the sets are held, not what they count, so the tally can take
    // further records afterwards.
    for (CWeights& weights : medians) {
        weights.Sort();
    }
    CHeadingStatistics combined;
    combined.charCount = charCount;
    combined.lineCount = lineCount;
    TSL_ASSERT(combined.charCount >= 1 && combined.lineCount >= 1);
    combined.fontSize = MedianOf(FontSizeMedian);
    combined.secondFontSize = MedianOf(SecondFontSizeMedian);
    // More than half of the letters must have the attribute; exactly half is not enough. Digits
    // need more than four fifths: of 100 letters, 81 pass and 80 do not, as 400 > 400 fails.
    combined.hasLetterAttribute1 = 2 * attribute1Chars > charCount;
    combined.hasLetterAttribute20 = 2 * attribute20Chars > charCount;
    combined.isUpperCase = 2 * upperCaseChars > charCount;
    combined.isDigitsOnly = 5 * digitsOnlyChars > 4 * charCount;
    // One record is enough for this flag and the next, unlike the flags above, which are decided
    // by letters.
    combined.isFontSummaryConsistent = consistentRecords > 0;
    combined.isRoleMarked = roleMarkedRecords > 0;
    combined.lineHeight = RoundDiv(heightSum, lineCount);
    combined.bodyFontSize = MedianOf(BodyFontSizeMedian);
    combined.bodySecondFontSize = MedianOf(BodySecondFontSizeMedian);
    // The level holds for the whole even if only one of the records has it.
    combined.outlineLevel = outlineLevel;
    return combined;
}

// The keyword that the most headings carry; on a tie the smaller index, so that no keyword wins over one.
int CHeadingStatisticsTally::PrevailingKeyword() const
{
    int best = CHeadingStatistics::NoKeyword;
    // Starting below 0 lets even a keyword of weight 0 be chosen. The tie rule makes the result
    // independent of the order of the list, which changes with joins and removals.
    int bestWeight = -1;
    for (const CKeyword& keyword : keywords) {
        if (keyword.weight > bestWeight || (keyword.weight == bestWeight && keyword.index < best)) {
            best = keyword.index;
            bestWeight = keyword.weight;
        }
    }
    return best;
}

CHeadingStatistics CHeadingStatisticsTally::Combine()
{
    // This call also sorts the value sets that the quantile and the medians below read.
    CHeadingStatistics combined = CombineGeneral();
    combined.paragraphCount = paragraphCount;
    TSL_ASSERT(combined.paragraphCount >= 1);
    combined.longParagraphCount = longParagraphCount;
    combined.linesAbove = medians[LinesAboveQuantileMedian].Distribution().Quantile(LinesAboveQuantile);
    combined.prevFontSize = MedianOf(PrevFontSizeMedian);
    combined.nextFontSize = MedianOf(NextFontSizeMedian);
    combined.nextSecondFontSize = MedianOf(NextSecondFontSizeMedian);
    combined.gapBefore = MedianOf(GapBeforeMedian);
    combined.gapAfter = MedianOf(GapAfterMedian);
    combined.hasBodyInfo = bodyInfoRecords > 0;
    combined.leftOffset = MedianOf(LeftOffsetMedian);
    combined.rightOffset = MedianOf(RightOffsetMedian);
    // Two tests must hold: more than half of all paragraphs are centred, and those off centre are
    // fewer than a third of the centred ones. Of 10 paragraphs, 6 centred and 1 off centre pass
    // (12 > 10, 3 < 6); with 2 off centre, 6 < 6 fails and neither flag is set.
    combined.isCentred = 2 * centredParagraphs > combined.paragraphCount && 3 * offCentreParagraphs < centredParagraphs;
    combined.isOffCentre =
        2 * offCentreParagraphs > combined.paragraphCount && 3 * centredParagraphs < offCentreParagraphs;
    combined.numberingDepth = MedianOf(NumberingDepthMedian);
    combined.keywordIndex = PrevailingKeyword();
    return combined;
}

CHeadingStatistics CHeadingStatistics::CombineCluster(CRecords records)
{
    // The tally is filled afresh, and an empty list of records fails its assertion that there is
    // at least one.
    CHeadingStatisticsTally tally;
    for (const CHeadingStatistics* record : records) {
        tally.Add(*record);
    }
    return tally.Combine();
}

CHeadingStatistics CHeadingStatistics::CombineMerged(const CHeadingStatistics& first, const CHeadingStatistics& second)
{
    // Each part must count as one paragraph, and so does the result, which lets it be a part of
    // the next merge.
    TSL_ASSERT(first.paragraphCount == 1 && second.paragraphCount == 1);
    const CHeadingStatistics* parts[] = {&first, &second};
    CHeadingStatistics combined = CombineGeneral(parts);
    combined.paragraphCount = 1;
    // Judged anew from the joined line count, because two parts that are short by themselves can
    // make a long heading together.
    combined.longParagraphCount = combined.lineCount >= LongHeadingLines ? 1 : 0;
    // What lies above the merged heading, and how it opens, comes from the first part; what lies
    // below it comes from the second. The text between the two parts is now inside the heading and
    // no longer a neighbour.
    combined.linesAbove = first.linesAbove;
    combined.prevFontSize = first.prevFontSize;
    combined.gapBefore = first.gapBefore;
    combined.numberingDepth = first.numberingDepth;
    combined.keywordIndex = first.keywordIndex;
    combined.nextFontSize = second.nextFontSize;
    combined.nextSecondFontSize = second.nextSecondFontSize;
    combined.gapAfter = second.gapAfter;
    combined.hasBodyInfo = first.hasBodyInfo || second.hasBodyInfo;
    if (first.hasBodyInfo && second.hasBodyInfo) {
        // The smaller left and the larger right offset are kept: left offsets 30 and 10 give 10,
        // right offsets 5 and 12 give 12. If only one part has body information, its offsets are
        // taken as they are, so that the other's unset values cannot win.
        combined.leftOffset = std::min(first.leftOffset, second.leftOffset);
        combined.rightOffset = std::max(first.rightOffset, second.rightOffset);
    } else if (combined.hasBodyInfo) {
        const CHeadingStatistics& known = first.hasBodyInfo ? first : second;
        combined.leftOffset = known.leftOffset;
        combined.rightOffset = known.rightOffset;
    }
    // One part that is not centred spoils the centring of the whole, while one part off centre is
    // enough to put the whole off centre.
    combined.isCentred = first.isCentred && second.isCentred;
    combined.isOffCentre = first.isOffCentre || second.isOffCentre;
    return combined;
}

void CHeadingStatistics::Serialize(Tsl::CArchive& archive)
{
    // The same calls store and load, so their order is the stored layout, including the order
    // inside the two pointer lists. The twenty 32-bit values and nine flags also enter the
    // smallest stored size of a heading, which has to change along with them.
    archive.SerializeVersion(StatisticsVersion, StatisticsVersion);
    archive.Serialize(fontSize);
    archive.Serialize(secondFontSize);
    for (bool* flag :
         {&hasLetterAttribute1, &hasLetterAttribute20, &isFontSummaryConsistent, &isUpperCase, &isDigitsOnly}) {
        archive.Serialize(*flag);
    }
    for (std::int32_t* value :
         {&paragraphCount, &lineCount, &charCount, &longParagraphCount, &lineHeight, &linesAbove, &prevFontSize,
          &nextFontSize, &nextSecondFontSize, &bodyFontSize, &bodySecondFontSize, &gapBefore, &gapAfter}) {
        archive.Serialize(*value);
    }
    archive.Serialize(hasBodyInfo);
    archive.Serialize(leftOffset);
    archive.Serialize(rightOffset);
    archive.Serialize(isCentred);
    archive.Serialize(isOffCentre);
    archive.Serialize(numberingDepth);
    archive.Serialize(keywordIndex);
    archive.Serialize(isRoleMarked);
    archive.Serialize(outlineLevel);
}

} // namespace Lumora
