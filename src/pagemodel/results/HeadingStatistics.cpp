#include "pagemodel/results/HeadingStatistics.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"
#include "tessil/Rational.h"
#include "util/NumberTools.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <functional>

namespace Lumora {

namespace {

constexpr int StatisticsVersion = 1;

// The lines above a cluster's headings: most of them stand at most this high on their pages.
const Tsl::rational LinesAboveQuantile(4, 5);

using CRecords = std::span<const CHeadingStatistics* const>;
using CField = std::int32_t CHeadingStatistics::*;
using CFlag = bool CHeadingStatistics::*;
using CWeight = std::function<int(const CHeadingStatistics&)>;

int CharWeight(const CHeadingStatistics& record)
{
    return record.charCount;
}

int ParagraphWeight(const CHeadingStatistics& record)
{
    return record.paragraphCount;
}

// The weighted median of a field over the records that the filter admits; 0 when it admits none.
template<class Filter>
int WeightedMedian(CRecords records, CField field, const CWeight& weight, Filter admits)
{
    CValueDistribution values;
    for (const CHeadingStatistics* record : records) {
        if (admits(*record) && weight(*record) > 0) {
            values.AddUnsorted(record->*field, weight(*record));
        }
    }
    if (values.IsEmpty()) {
        return 0;
    }
    values.Normalise();
    return values.Median();
}

int WeightedMedian(CRecords records, CField field, const CWeight& weight)
{
    return WeightedMedian(records, field, weight, [](const CHeadingStatistics&) { return true; });
}

// The weight of the records that have the flag set.
int WeightWith(CRecords records, CFlag flag, const CWeight& weight)
{
    int sum = 0;
    for (const CHeadingStatistics* record : records) {
        if (record->*flag) {
            sum += weight(*record);
        }
    }
    return sum;
}

bool AnyHas(CRecords records, CFlag flag)
{
    return std::ranges::any_of(records, [flag](const CHeadingStatistics* record) { return record->*flag; });
}

int Sum(CRecords records, CField field)
{
    int sum = 0;
    for (const CHeadingStatistics* record : records) {
        sum += record->*field;
    }
    return sum;
}

int CommonOutlineLevel(CRecords records)
{
    int level = CHeadingStatistics::NoOutlineLevel;
    for (const CHeadingStatistics* record : records) {
        if (record->HasOutlineLevel()) {
            TSL_ASSERT(level == CHeadingStatistics::NoOutlineLevel || level == record->outlineLevel);
            level = record->outlineLevel;
        }
    }
    return level;
}

// What a cluster and a merged heading both take from their parts, weighed by their letters.
CHeadingStatistics CombineGeneral(CRecords records)
{
    TSL_ASSERT(!records.empty());
    for (const CHeadingStatistics* record : records) {
        TSL_ASSERT(record->charCount >= 1);
    }
    CHeadingStatistics combined;
    combined.charCount = Sum(records, &CHeadingStatistics::charCount);
    combined.lineCount = Sum(records, &CHeadingStatistics::lineCount);
    TSL_ASSERT(combined.charCount >= 1 && combined.lineCount >= 1);
    combined.fontSize = WeightedMedian(records, &CHeadingStatistics::fontSize, CharWeight);
    combined.secondFontSize = WeightedMedian(records, &CHeadingStatistics::secondFontSize, CharWeight);
    const int chars = combined.charCount;
    combined.hasLetterAttribute1 =
        2 * WeightWith(records, &CHeadingStatistics::hasLetterAttribute1, CharWeight) > chars;
    combined.hasLetterAttribute20 =
        2 * WeightWith(records, &CHeadingStatistics::hasLetterAttribute20, CharWeight) > chars;
    combined.isUpperCase = 2 * WeightWith(records, &CHeadingStatistics::isUpperCase, CharWeight) > chars;
    combined.isDigitsOnly = 5 * WeightWith(records, &CHeadingStatistics::isDigitsOnly, CharWeight) > 4 * chars;
    combined.isFontSummaryConsistent = AnyHas(records, &CHeadingStatistics::isFontSummaryConsistent);
    combined.isRoleMarked = AnyHas(records, &CHeadingStatistics::isRoleMarked);
    std::int64_t heightSum = 0;
    for (const CHeadingStatistics* record : records) {
        heightSum += std::int64_t{record->lineHeight} * record->lineCount;
    }
    combined.lineHeight = RoundDiv(heightSum, combined.lineCount);
    combined.bodyFontSize = WeightedMedian(records, &CHeadingStatistics::bodyFontSize, CharWeight,
                                           [](const CHeadingStatistics& record) { return record.bodyFontSize > 0; });
    combined.bodySecondFontSize =
        WeightedMedian(records, &CHeadingStatistics::bodySecondFontSize, CharWeight,
                       [](const CHeadingStatistics& record) { return record.bodySecondFontSize >= 1; });
    combined.outlineLevel = CommonOutlineLevel(records);
    return combined;
}

int PositiveMedian(CRecords records, CField field)
{
    return WeightedMedian(records, field, ParagraphWeight,
                          [field](const CHeadingStatistics& record) { return record.*field > 0; });
}

// The keyword that the most headings carry; on a tie the smaller index, so that no keyword wins over one.
int PrevailingKeyword(CRecords records)
{
    int best = CHeadingStatistics::NoKeyword;
    int bestWeight = -1;
    for (const CHeadingStatistics* candidate : records) {
        int weight = 0;
        for (const CHeadingStatistics* record : records) {
            if (record->keywordIndex == candidate->keywordIndex) {
                weight += record->paragraphCount;
            }
        }
        if (weight > bestWeight || (weight == bestWeight && candidate->keywordIndex < best)) {
            best = candidate->keywordIndex;
            bestWeight = weight;
        }
    }
    return best;
}

void CombineClusterPlacement(CRecords records, CHeadingStatistics& combined)
{
    const auto hasBody = [](const CHeadingStatistics& record) { return record.hasBodyInfo; };
    combined.hasBodyInfo = AnyHas(records, &CHeadingStatistics::hasBodyInfo);
    combined.leftOffset = WeightedMedian(records, &CHeadingStatistics::leftOffset, ParagraphWeight, hasBody);
    combined.rightOffset = WeightedMedian(records, &CHeadingStatistics::rightOffset, ParagraphWeight, hasBody);
    int centred = 0;
    int offCentre = 0;
    for (const CHeadingStatistics* record : records) {
        if (record->hasBodyInfo) {
            centred += record->isCentred ? record->paragraphCount : 0;
            offCentre += record->isOffCentre ? record->paragraphCount : 0;
        }
    }
    combined.isCentred = 2 * centred > combined.paragraphCount && 3 * offCentre < centred;
    combined.isOffCentre = 2 * offCentre > combined.paragraphCount && 3 * centred < offCentre;
}

void CombineClusterNeighbours(CRecords records, CHeadingStatistics& combined)
{
    CValueDistribution linesAbove;
    for (const CHeadingStatistics* record : records) {
        linesAbove.AddUnsorted(record->linesAbove);
    }
    linesAbove.Normalise();
    combined.linesAbove = linesAbove.Quantile(LinesAboveQuantile);
    combined.prevFontSize = PositiveMedian(records, &CHeadingStatistics::prevFontSize);
    combined.nextFontSize = PositiveMedian(records, &CHeadingStatistics::nextFontSize);
    combined.nextSecondFontSize = PositiveMedian(records, &CHeadingStatistics::nextSecondFontSize);
    combined.gapBefore = PositiveMedian(records, &CHeadingStatistics::gapBefore);
    combined.gapAfter = PositiveMedian(records, &CHeadingStatistics::gapAfter);
}

} // namespace

CHeadingStatistics CHeadingStatistics::CombineCluster(CRecords records)
{
    CHeadingStatistics combined = CombineGeneral(records);
    combined.paragraphCount = Sum(records, &CHeadingStatistics::paragraphCount);
    TSL_ASSERT(combined.paragraphCount >= 1);
    combined.longParagraphCount = Sum(records, &CHeadingStatistics::longParagraphCount);
    CombineClusterNeighbours(records, combined);
    CombineClusterPlacement(records, combined);
    combined.numberingDepth = WeightedMedian(records, &CHeadingStatistics::numberingDepth, ParagraphWeight);
    combined.keywordIndex = PrevailingKeyword(records);
    return combined;
}

CHeadingStatistics CHeadingStatistics::CombineMerged(const CHeadingStatistics& first, const CHeadingStatistics& second)
{
    TSL_ASSERT(first.paragraphCount == 1 && second.paragraphCount == 1);
    const CHeadingStatistics* parts[] = {&first, &second};
    CHeadingStatistics combined = CombineGeneral(parts);
    combined.paragraphCount = 1;
    combined.longParagraphCount = combined.lineCount >= LongHeadingLines ? 1 : 0;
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
        combined.leftOffset = std::min(first.leftOffset, second.leftOffset);
        combined.rightOffset = std::max(first.rightOffset, second.rightOffset);
    } else if (combined.hasBodyInfo) {
        const CHeadingStatistics& known = first.hasBodyInfo ? first : second;
        combined.leftOffset = known.leftOffset;
        combined.rightOffset = known.rightOffset;
    }
    combined.isCentred = first.isCentred && second.isCentred;
    combined.isOffCentre = first.isOffCentre || second.isOffCentre;
    return combined;
}

void CHeadingStatistics::Serialize(Tsl::CArchive& archive)
{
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
