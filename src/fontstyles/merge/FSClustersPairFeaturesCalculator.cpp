/*
 * Turns a pair of clusters into the table of numbers that the merge models read by position. The
 * clusters are ordered by length, and the characters they share are collected before the symbol,
 * height and thickness groups, which all draw on that list. Results are kept in the storage under
 * the two ids: a later call for the same pair copies the part that depends on the clusters alone
 * and computes only the relation part anew. A measure that cannot be taken leaves its default in
 * the table.
 */
#include "fontstyles/merge/FSClustersPairFeaturesCalculator.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/relations/FSRelationTable.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/NumberTools.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

// Where each group of features starts in the table.
constexpr int AttributesStart = 13;
// The groups adjoin without gaps, so each start is the one before plus the size of its group: 13 +
// 7 attributes = 20, and 20 + 8 writings = 28. A group that grows moves all later starts.
constexpr int WritingStart = 20;
constexpr int DigitsStart = 28;
constexpr int PagesDistance = 34;
// Nineteen slots: three single values, the shift as a pair, and seven distances as pairs.
constexpr int CommonSymbolsStart = 35;
constexpr int HeightStart = 54;
constexpr int ThicknessStart = 60;
constexpr int BinarizationStart = 72;
// The border of the cache: slots from here on are computed at each call, those below only once per
// pair. A feature that reads relations must therefore not be placed below it.
constexpr int RelationsStart = 76;
constexpr int ParagraphDominanceStart = 88;
constexpr int StructureStart = 95;
constexpr int FamilyStart = 106;
constexpr int ContextWritingStart = 116;
// A writing lies between 0 and 7 and is shown as eight slots, one of them set; both writing groups
// have this size.
constexpr int WritingCount = 8;

// Heights are compared per mille, and the resolution of the geometry is 7200 dots per inch.
constexpr int PerMille = 1000;
constexpr int GeometryResolution = 7200;
// Weights of the measures that go into the distribution of height ratios, as shares of the smaller weight.
constexpr int ClassHeightWeightDivisor = 2;
// The division is an integer one, and the result is raised to 1 at least: a smaller weight of 40
// counts as 20 for a class height and as 8 for the estimated x-height.
constexpr int EstimatedXHeightWeightDivisor = 5;
// Weights are shown to the models in tenths.
constexpr double WeightScale = 0.1;
// The ink difference of the binarisation, scaled to the range of the other features.
constexpr double BinarizationScale = 0.000625;

double ToDouble(Tsl::rational weight)
{
    // Both parts are converted before dividing, as an integer division would turn 1/4 into 0.
    return static_cast<double>(weight.Numerator()) / static_cast<double>(weight.Denominator());
}

float ToFloat(Tsl::rational weight)
{
    return static_cast<float>(ToDouble(weight));
}

float Capped(double value)
{
    // Limits the upper end only: 0.3 stays, 4.2 becomes 1.
    return static_cast<float>(std::min(1.0, value));
}

// The relation kinds that the features 76 to 87 read, in their order; the second one is the common weight of the
// first kind.
constexpr FSRelationKind ContactKinds[] = {
    FSRelationKind::InlineContactOnLeft, FSRelationKind::InlineContactOnRight,
    FSRelationKind::InterlineContact,    FSRelationKind::CommonLine,
    FSRelationKind::CommonParagraph,     FSRelationKind::CommonBlock,
    FSRelationKind::CommonTableRow,      FSRelationKind::CommonTableHeaderRow,
    FSRelationKind::CommonTableColumn,   FSRelationKind::CommonTableColumnWithoutHeader,
};

// The structure kinds whose common weights follow the six dominance features of the page.
constexpr FSRelationKind StructureKinds[] = {
    FSRelationKind::PageNumberInHeader,
    FSRelationKind::PageNumberInFooter,
    FSRelationKind::Footer,
    FSRelationKind::Header,
};

// The family kinds, each with its common weight and the strongest partner of either cluster.
constexpr FSRelationKind FamilyKinds[] = {
    FSRelationKind::ItalicParent,
    FSRelationKind::SmallCapsParent,
    FSRelationKind::BoldParent,
};

} // namespace

// The shorter cluster becomes the first: lengths 30 and 12 put the one of 12 in front, whatever
// the order of the arguments. At equal lengths the given order stays.
CFSClustersPairFeaturesCalculator::CFSClustersPairFeaturesCalculator(CFSClustersStorage& storage, const CFSCluster& a,
                                                                     const CFSCluster& b)
    : storage(storage),
      first(b.length < a.length ? b : a),
      second(b.length < a.length ? a : b),
      minimumLength(std::min(a.length, b.length))
{
}

void CFSClustersPairFeaturesCalculator::Calculate()
{
    CFSPairFeaturesCache& cache = storage.PairFeatures();
    if (const CFSPairFeatures* cached = cache.Find(first.id, second.id)) {
        // What the clusters alone give stays; their relations change with every merge around them.
        const CFSPairFeatures& defaults = DefaultPairFeatures();
        std::copy(cached->begin(), cached->begin() + RelationsStart, features.begin());
        // The defaults are needed underneath, because the relation steps leave their slots alone
        // when a kind of relation is not enabled.
        std::copy(defaults.begin() + RelationsStart, defaults.end(), features.begin() + RelationsStart);
        CalcRelationFeatures();
        return;
    }
    features = DefaultPairFeatures();
    CollectCommonCodes();
    CalcStatistics();
    CalcAttributes();
    CalcDigits();
    CalcPagesDistance();
    CalcCommonSymbols();
    CalcHeights();
    CalcThickness();
    CalcBinarization();
    CalcRelationFeatures();
    // Stored only once all groups are filled. The relation part goes in as well, but a later hit
    // does not read it.
    cache.Put(first.id, second.id, features);
}

void CFSClustersPairFeaturesCalculator::CalcRelationFeatures()
{
    CalcRelations();
    CalcParagraphDominance();
    CalcStructure();
    CalcFamily();
    CalcContextWriting();
}

void CFSClustersPairFeaturesCalculator::CollectCommonCodes()
{
    const CFSSymbolStatistics& secondStatistics = second.symbolStatistics;
    // Only codes found in both clusters enter the list. It points to the records instead of
    // copying them, so the statistics must not change while it is in use.
    for (const auto& [code, record] : first.symbolStatistics.GetRecords()) {
        if (const CFSSymbolStatisticsRecord* other = secondStatistics.Find(code)) {
            // The weight is what both clusters can match: counts of 12 and 5 give 5. Other
            // characters get 0 but stay in the list, since the height comparison weighs them by
            // its own measure.
            const int weight =
                IsLetterOrDigit(code) ? static_cast<int>(std::min(record.unflaggedCount, other->unflaggedCount)) : 0;
            commonCodes.Add({code, &record, other, weight});
        }
    }
}

void CFSClustersPairFeaturesCalculator::CalcStatistics()
{
    const CFSClusterIntegralFeatures& a = first.integralFeatures;
    const CFSClusterIntegralFeatures& b = second.integralFeatures;
    Set(0, static_cast<float>(first.length));
    Set(1, static_cast<float>(second.length));
    Set(2, static_cast<float>(minimumLength));
    Set(3, ShareOf(first.length, second.length));
    // The mean is raised to 1 at least. The next step converts it to pixels: 600 units at 300 dots
    // per inch make 600 * 300 / 7200 = 25.
    const int meanXHeight = std::max(1, (a.estimatedXHeight.value + b.estimatedXHeight.value) / 2);
    Set(4,
        static_cast<float>(Tsl::MulDiv(meanXHeight, (first.resolution + second.resolution) / 2, GeometryResolution)));
    Set(5, static_cast<float>(a.sureAlphaNumericCount));
    Set(6, ShareOf(a.sureAlphaNumericCount, first.length));
    Set(7, static_cast<float>(b.sureAlphaNumericCount));
    Set(8, ShareOf(b.sureAlphaNumericCount, second.length));
    Set(9, static_cast<float>(a.upperCaseLetterCount));
    Set(10, static_cast<float>(b.upperCaseLetterCount));
    Set(11, static_cast<float>(a.lowerCaseLetterCount));
    Set(12, static_cast<float>(b.lowerCaseLetterCount));
}

void CFSClustersPairFeaturesCalculator::CalcAttributes()
{
    const auto pairFlags =
        FSClusterStyleFlag::DropCap | FSClusterStyleFlag::Strikeout | FSClusterStyleFlag::ColumnsBased;
    // The mandatory rules never let clusters of other attributes meet.
    TSL_ASSERT((first.styleFlags & pairFlags) == (second.styleFlags & pairFlags));
    // The assertion makes these three flags equal in both clusters, so one slot each is enough;
    // italic and small caps get a slot per cluster.
    Set(AttributesStart, second.styleFlags.Has(FSClusterStyleFlag::DropCap));
    Set(AttributesStart + 1, second.styleFlags.Has(FSClusterStyleFlag::Strikeout));
    Set(AttributesStart + 2, second.styleFlags.Has(FSClusterStyleFlag::ColumnsBased));
    Set(AttributesStart + 3, first.styleFlags.Has(FSClusterStyleFlag::Italic));
    Set(AttributesStart + 4, second.styleFlags.Has(FSClusterStyleFlag::Italic));
    Set(AttributesStart + 5, first.styleFlags.Has(FSClusterStyleFlag::SmallCaps));
    Set(AttributesStart + 6, second.styleFlags.Has(FSClusterStyleFlag::SmallCaps));
    TSL_ASSERT(first.writing == 0 || second.writing == 0 || first.writing == second.writing);
    // A cluster of writing 0 takes the other's: 0 and 4 set slot 24, and two zeros set slot 20.
    const int writing = first.writing != 0 ? first.writing : second.writing;
    TSL_ASSERT(writing >= 0 && writing < WritingCount);
    for (int index = 0; index < WritingCount; ++index) {
        Set(WritingStart + index, index == writing);
    }
}

void CFSClustersPairFeaturesCalculator::CalcDigits()
{
    const CFSCluster* pair[] = {&first, &second};
    // The clusters alternate within the group: the first fills slots 28, 30 and 32, the second 29,
    // 31 and 33. The three shares are nested, from digits to ambiguous digits to small ones.
    for (int member = 0; member < 2; ++member) {
        const CFSClusterIntegralFeatures& integral = pair[member]->integralFeatures;
        const CFSSymbolStatistics& statistics = pair[member]->symbolStatistics;
        Set(DigitsStart + member, ShareOf(integral.digitCount, integral.alphaNumericCount));
        Set(DigitsStart + 2 + member, ShareOf(statistics.GetAmbiguousDigitCount(), integral.digitCount));
        Set(DigitsStart + 4 + member, ShareOf(statistics.GetSmallDigitCount(), statistics.GetAmbiguousDigitCount()));
    }
}

void CFSClustersPairFeaturesCalculator::CalcPagesDistance()
{
    TSL_ASSERT(!first.pages.IsEmpty() && !second.pages.IsEmpty());
    // Clusters that start on the same page get 0. Otherwise the value is the negated span of the
    // first cluster's pages: pages 3 to 5 give 3 - (5 + 1) = -3.
    const int firstLowest = first.pages.FindFirstElement();
    if (firstLowest == second.pages.FindFirstElement()) {
        Set(PagesDistance, 0.F);
        return;
    }
    // The models learnt this measure, which looks at the second cluster's pages only to see that it starts elsewhere.
    Set(PagesDistance, static_cast<float>(firstLowest - (first.pages.FindLastElement() + 1)));
}

void CFSClustersPairFeaturesCalculator::CalcCommonSymbols()
{
    std::int64_t weightSum = 0;
    std::int64_t shiftSum = 0;
    int weightedCount = 0;
    for (const CCommonCode& common : commonCodes) {
        if (common.weight > 0) {
            weightSum += common.weight;
            // The sign is kept, so that opposite differences cancel and only a common offset
            // remains. Weights 3 and 1 with differences 10 and 2 give (30 + 2) / 4 = 8.
            shiftSum += std::int64_t{common.weight} * (common.first->meanSize - common.second->meanSize);
            ++weightedCount;
        }
    }
    // Without a common letter or digit the whole group keeps its defaults, and the divisions by
    // the sum below are not reached.
    if (weightSum == 0) {
        return;
    }
    // The sizes of the ink may differ by a constant, as between two binarisations of one font.
    const std::int64_t shift = shiftSum / weightSum;
    // The distances are divided by this height, which makes them independent of the size of the
    // type.
    const double height = MeanXHeight();
    const auto total = static_cast<double>(weightSum);
    Set(CommonSymbolsStart, static_cast<float>(total));
    // Relative to the shorter cluster; the lower bound of 1 keeps a length of 0 out of the
    // divisor.
    Set(CommonSymbolsStart + 1, static_cast<float>(total / std::max(minimumLength, 1)));
    Set(CommonSymbolsStart + 2, static_cast<float>(weightedCount));
    SetPair(CommonSymbolsStart + 3, Capped(static_cast<double>(std::llabs(shift)) / height));
    std::array<double, 7> sums{};
    for (const CCommonCode& common : commonCodes) {
        if (common.weight <= 0) {
            continue;
        }
        const CFSSymbolStatisticsRecord& a = *common.first;
        const CFSSymbolStatisticsRecord& b = *common.second;
        // Stored statistics may hold any value, so the differences are taken in wide integers.
        const auto distance = [](int first, int second) {
            return static_cast<double>(std::llabs(static_cast<std::int64_t>(first) - second));
        };
        const double width = distance(a.meanWidth, b.meanWidth);
        const double vertical = distance(a.meanHeight, b.meanHeight);
        const double spreadB = distance(a.meanMetricB, b.meanMetricB);
        const double spreadC = distance(a.meanMetricC, b.meanMetricC);
        const double size = distance(a.meanSize, b.meanSize);
        // Takes the common offset out: with a shift of 8, sizes 30 and 20 are 10 apart but only 2
        // after the correction.
        const double shiftedSize =
            std::fabs(static_cast<double>(static_cast<std::int64_t>(a.meanSize) - b.meanSize - shift));
        const double shape = width + 2 * vertical;
        const double spread = 3 * spreadB + 3 * spreadC;
        // The order of the entries is the order of their slots. With a height of 20, a width
        // difference of 4 and a vertical one of 1, the first entry is (4 + 2) / 60 = 0.1.
        const double values[] = {
            shape / (3 * height),
            spread / (2 * height),
            (spreadB + vertical) / (2 * height),
            0.2 * (shape + spread) / height,
            size / height,
            (2 * size + shape + spread) / (7 * height),
            (2 * shiftedSize + shape + spread) / (7 * height),
        };
        for (std::size_t index = 0; index < sums.size(); ++index) {
            // The cap applies to each character before weighting, so a single odd one adds no more
            // than its weight, and the weighted mean stays between 0 and 1.
            sums[index] += common.weight * std::min(1.0, values[index]);
        }
    }
    // The last measure needs two characters at least, or it only repeats the shift.
    const std::size_t written = weightedCount > 1 ? sums.size() : sums.size() - 1;
    // The distances fill pairs from slot 40 on. With a single weighted character its shifted
    // difference is 0 by construction, so slots 52 and 53 keep their defaults.
    for (std::size_t index = 0; index < written; ++index) {
        SetPair(CommonSymbolsStart + 5 + 2 * static_cast<int>(index), static_cast<float>(sums[index] / total));
    }
}

double CFSClustersPairFeaturesCalculator::MeanXHeight() const
{
    // An integer mean, so 25 and 30 give 27. It is never below 1, because the symbol distances
    // divide by it.
    return std::max(
        1, (first.integralFeatures.estimatedXHeight.value + second.integralFeatures.estimatedXHeight.value) / 2);
}

void CFSClustersPairFeaturesCalculator::CalcHeights()
{
    const CFSClusterIntegralFeatures& a = first.integralFeatures;
    const CFSClusterIntegralFeatures& b = second.integralFeatures;
    const std::pair<const CFSFeaturePair*, const CFSFeaturePair*> classHeights[] = {
        {&a.capHeight, &b.capHeight},
        {&a.xHeight, &b.xHeight},
        {&a.hebrewHeight, &b.hebrewHeight},
        {&a.ascenderHeight, &b.ascenderHeight},
        {&a.hieroglyphHeight, &b.hieroglyphHeight},
        {&a.pdfHeight, &b.pdfHeight},
    };
    // Gathers height ratios of the first cluster to the second from several sources and takes
    // their median, so that a few wrongly measured heights do not decide the result.
    CValueDistribution ratios;
    for (const auto& [height, other] : classHeights) {
        // A height of 0 on either side gives no ratio; this also keeps 0 out of the divisor.
        if (height->value != 0 && other->value != 0) {
            // The weaker side sets the weight: 9 and 4 count as 2, while 1 and 1 would halve to 0
            // and are raised to 1.
            ratios.Add(PerMilleOf(height->value, other->value),
                       std::max(std::min(height->weight, other->weight) / ClassHeightWeightDivisor, 1));
        }
    }
    for (const CCommonCode& common : commonCodes) {
        const int weight = CFSClusterIntegralFeatures::GetStatisticsWeight(*common.first);
        const int otherWeight = CFSClusterIntegralFeatures::GetStatisticsWeight(*common.second);
        if (weight != 0 && otherWeight != 0 && common.first->meanHeight != 0 && common.second->meanHeight != 0) {
            ratios.Add(PerMilleOf(common.first->meanHeight, common.second->meanHeight), std::min(weight, otherWeight));
        }
    }
    // Must run before the estimated x-height joins the distribution. The same total is written
    // again afterwards, so the models can see how much of the evidence is the estimate.
    SetWeights(HeightStart, WeightScale * ratios.TotalCount());
    const CFSFeaturePair& estimate = a.estimatedXHeight;
    const CFSFeaturePair& otherEstimate = b.estimatedXHeight;
    if (estimate.value != 0 && otherEstimate.value != 0) {
        ratios.Add(PerMilleOf(estimate.value, otherEstimate.value),
                   std::max(std::min(estimate.weight, otherEstimate.weight) / EstimatedXHeightWeightDivisor, 1));
    }
    SetWeights(HeightStart + 2, WeightScale * ratios.TotalCount());
    if (!ratios.IsEmpty()) {
        // The bound of 1 keeps the ratio above 0, as its inverse may be taken next.
        const double ratio = std::max(ratios.Median(), 1) / static_cast<double>(PerMille);
        // The larger height is always put over the smaller: medians of 1250 and 800 both give a
        // factor of 1.25 and a feature of 0.25. Equal heights give 0.
        const double factor = ratio > 1 ? ratio : 1 / ratio;
        SetPair(HeightStart + 4, static_cast<float>(factor - 1));
    }
}

int CFSClustersPairFeaturesCalculator::PerMilleOf(int value, int other)
{
    // Widened before the multiplication, which would leave the int range for values above about
    // 2.1 million. 30 against 24 gives 1250. The divisor must not be 0, which the callers check.
    return static_cast<int>(std::int64_t{PerMille} * value / other);
}

// Fills two slots, the weight itself and the weight per symbol of the shorter cluster: 24 at a
// length of 12 gives 24 and 2.
void CFSClustersPairFeaturesCalculator::SetWeights(int index, double weight)
{
    Set(index, static_cast<float>(weight));
    Set(index + 1, static_cast<float>(weight / std::max(minimumLength, 1)));
}

void CFSClustersPairFeaturesCalculator::CalcThickness()
{
    const CFSFeaturePair& thickness = first.integralFeatures.thickness;
    const CFSFeaturePair& otherThickness = second.integralFeatures.thickness;
    // If either cluster has no weight for its thickness, slots 60 to 65 keep their defaults.
    if (const int weight = std::min(thickness.weight, otherThickness.weight); weight != 0) {
        SetWeights(ThicknessStart, WeightScale * weight);
        const float difference = SafeRatio(thickness.value, otherThickness.value);
        SetPair(ThicknessStart + 2, difference);
        // The signed value before it tells which cluster is thicker, this one only by how much
        // they differ.
        SetPair(ThicknessStart + 4, std::fabs(difference));
    }
    std::int64_t weightSum = 0;
    double differenceSum = 0;
    for (const CCommonCode& common : commonCodes) {
        // Characters of weight 0 add nothing to either sum, so they need no test here.
        weightSum += common.weight;
        differenceSum +=
            common.weight * static_cast<double>(SafeRatio(common.first->meanSize, common.second->meanSize));
    }
    // Also guards the division: without a common letter or digit, slots 66 to 71 stay as they are.
    if (weightSum > 0) {
        const auto total = static_cast<double>(weightSum);
        // This weight goes in as the plain symbol count, not in tenths like the one above.
        SetWeights(ThicknessStart + 6, total);
        // Twice the weighted mean of differences that are doubled already: the models learnt it so.
        const double difference = 2 * differenceSum / total;
        SetPair(ThicknessStart + 8, static_cast<float>(difference));
        SetPair(ThicknessStart + 10, static_cast<float>(std::fabs(difference)));
    }
}

void CFSClustersPairFeaturesCalculator::CalcBinarization()
{
    const int thresholdDifference = second.meanBinarizationThreshold - first.meanBinarizationThreshold;
    const int meanBlackArea = (first.meanBlackArea + second.meanBlackArea) / 2;
    // Thresholds of 100 and 120 with a mean black area of 80 give 80 * 20 * 0.000625 = 1. The sign
    // follows the threshold difference, second less first, and only the last slot drops it.
    const double normalized = meanBlackArea * thresholdDifference * BinarizationScale;
    Set(BinarizationStart, static_cast<float>(thresholdDifference));
    Set(BinarizationStart + 1, static_cast<float>(meanBlackArea));
    Set(BinarizationStart + 2, static_cast<float>(normalized));
    Set(BinarizationStart + 3, static_cast<float>(std::fabs(normalized)));
}

void CFSClustersPairFeaturesCalculator::CalcRelations()
{
    const CFSRelationTable& contacts = storage.Relations(FSRelationKind::InlineContact);
    Set(RelationsStart, LargerWeight(contacts));
    Set(RelationsStart + 1, ToFloat(contacts.GetCommonWeight(first.id, second.id)));
    for (int index = 0; index < std::ssize(ContactKinds); ++index) {
        // The list's order is the slot order: its first kind lands in slot 78, its tenth in 87. A
        // kind inserted in the middle would move those after it.
        Set(RelationsStart + 2 + index, LargerWeight(storage.Relations(ContactKinds[index])));
    }
}

void CFSClustersPairFeaturesCalculator::CalcParagraphDominance()
{
    const CFSRelationTable& dominants = storage.Relations(FSRelationKind::ParagraphDominant);
    // The flag lets the models tell measured dominance values from defaults, which the six slots
    // after it hold when the table is off.
    Set(ParagraphDominanceStart, dominants.IsEnabled());
    if (dominants.IsEnabled()) {
        CalcDominance(dominants, ParagraphDominanceStart + 1);
    }
}

void CFSClustersPairFeaturesCalculator::CalcStructure()
{
    const CFSRelationTable& dominants = storage.Relations(FSRelationKind::PageDominant);
    Set(StructureStart, dominants.IsEnabled());
    // Page dominance decides for the whole group: without it the header, footer and page number
    // slots are not filled either.
    if (!dominants.IsEnabled()) {
        return;
    }
    CalcDominance(dominants, StructureStart + 1);
    for (int index = 0; index < std::ssize(StructureKinds); ++index) {
        const CFSRelationTable& relations = storage.Relations(StructureKinds[index]);
        // The flag takes slot 95 and the dominance values 96 to 101, so these four run from 102 to
        // 105.
        Set(StructureStart + 7 + index, ToFloat(relations.GetCommonWeight(first.id, second.id)));
    }
}

void CFSClustersPairFeaturesCalculator::CalcDominance(const CFSRelationTable& dominants, int start)
{
    const double forward = ToDouble(dominants.GetWeight(first.id, second.id));
    const double backward = ToDouble(dominants.GetWeight(second.id, first.id));
    Set(start, static_cast<float>(forward));
    Set(start + 1, static_cast<float>(backward));
    Set(start + 2, static_cast<float>(forward + backward));
    Set(start + 3, ToFloat(dominants.GetCommonWeight(first.id, second.id)));
    // The entries of each cluster with itself, where the filter for dominant clusters looks too.
    Set(start + 4, ToFloat(dominants.GetWeight(first.id, first.id)));
    Set(start + 5, ToFloat(dominants.GetWeight(second.id, second.id)));
}

void CFSClustersPairFeaturesCalculator::CalcFamily()
{
    // The italic table answers for all three family kinds; the small-caps and bold tables are read
    // only if it is enabled.
    const bool isEnabled = storage.Relations(FSRelationKind::ItalicParent).IsEnabled();
    Set(FamilyStart, isEnabled);
    if (!isEnabled) {
        return;
    }
    for (int index = 0; index < std::ssize(FamilyKinds); ++index) {
        const CFSRelationTable& parents = storage.Relations(FamilyKinds[index]);
        // Three slots per kind after the flag: italic starts at 107, small caps at 110, bold at
        // 113.
        const int start = FamilyStart + 1 + 3 * index;
        Set(start, ToFloat(parents.GetCommonWeight(first.id, second.id)));
        Set(start + 1, ToFloat(parents.GetStrongestPartner(first.id).weight));
        Set(start + 2, ToFloat(parents.GetStrongestPartner(second.id).weight));
    }
}

void CFSClustersPairFeaturesCalculator::CalcContextWriting()
{
    // The writing of the one cluster that both touch most in their lines.
    const CFSRelationTable& contacts = storage.Relations(FSRelationKind::InlineContact);
    const CFSRelationPartner partner = contacts.GetStrongestPartner(first.id);
    const CFSRelationPartner otherPartner = contacts.GetStrongestPartner(second.id);
    int writing = 0;
    // Existence is tested before the ids are compared, so two clusters without any partner do not
    // pass for sharing one.
    if (partner.Exists() && otherPartner.Exists() && partner.id == otherPartner.id) {
        const CFSCluster* context = storage.FindCluster(partner.id);
        // Writing 0, and with it slot 116, covers several cases: no common partner, one that the
        // storage does not find, or one whose own writing is 0.
        writing = context != nullptr ? context->writing : 0;
    }
    TSL_ASSERT(writing >= 0 && writing < WritingCount);
    for (int index = 0; index < WritingCount; ++index) {
        Set(ContextWritingStart + index, index == writing);
    }
}

float CFSClustersPairFeaturesCalculator::LargerWeight(const CFSRelationTable& relations) const
{
    // Relations have a direction; taking the larger weight makes the feature independent of which
    // cluster is first.
    return std::max(ToFloat(relations.GetWeight(first.id, second.id)),
                    ToFloat(relations.GetWeight(second.id, first.id)));
}

// One value fills two neighbouring slots, so callers must step by two and leave the slot after the
// index free.
void CFSClustersPairFeaturesCalculator::SetPair(int index, float value)
{
    features[index] = value;
    features[index + 1] = value;
}

} // namespace Lumora
