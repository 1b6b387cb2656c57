/*
 * Decides for each font-style cluster of a batch whether its text is bold and writes that to the
 * formatting flag. Detect first stores every cluster's usable boldness, then condenses these
 * values into one record per page, and then walks the families through a chain of tests that ends
 * at the first answer. The steps build on each other: page records read the stored boldness, the
 * stroke test reads the page records, and a variant reads the flag already settled for its leader.
 * A boldness of 0 stands for "not measured" throughout.
 */
#include "fonts/bold/FSBoldDetector.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/relations/FSClustersFamiliesBuilder.h"
#include "fontstyles/text/FSCharWriting.h"
#include "fontstyles/text/FSText.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"
#include "util/Units.h"

#include <algorithm>

namespace Lumora {

CFSBoldDetector::CFSBoldDetector(const CFSClustersStorage& storage,
                                 std::span<const std::span<CFSCluster* const>> families)
    : storage(storage), families(families)
{
}

// Meant for a single call per object, as BuildPageRecords asserts that no records exist yet.
void CFSBoldDetector::Detect()
{
    for (const CFSCluster* cluster : storage.Clusters()) {
        boldness.Set(cluster, KeptBoldness(*cluster));
    }
    BuildPageRecords();
    for (const std::span<CFSCluster* const> family : families) {
        // Member order matters: a variant listed before its leader gets no weight from it and
        // falls through to the stroke test.
        for (CFSCluster* member : family) {
            TSL_ASSERT(member->formatting != nullptr);
            if (member->storedRecord == nullptr) {
                member->formatting->formatting.formatFlags.Set(FSFormattingFlag::Bold, IsBold(*member, family));
            }
            // Clusters with a stored record are marked too; their flag stays as it was, and
            // variants may still inherit it.
            processed.Set(member, true);
        }
    }
    TSL_ASSERT(processed.Size() == static_cast<int>(storage.Clusters().size()));
}

// A boldness counts only with enough samples behind it for the cluster's size.
int CFSBoldDetector::KeptBoldness(const CFSCluster& cluster) const
{
    const CFSFeaturePair& measure = cluster.integralFeatures.relativeThickness;
    // The division truncates, so 15 symbols need 10 samples, 39 also need 10, and 50 need 20.
    const int samplesNeeded = SamplesPerSymbols * std::max(1, cluster.length / SymbolsPerSample);
    return measure.value >= MinBoldness && measure.weight >= samplesNeeded ? measure.value : 0;
}

void CFSBoldDetector::BuildPageRecords()
{
    TSL_ASSERT(pageRecords.IsEmpty());
    for (const CFSText* page : storage.GetOwner().Entries()) {
        // A skipped page still gets its empty record, because Threshold looks pages up by index.
        CPageRecord& record = pageRecords.AddNew();
        if (!page->IsBuilt() || page->symbolCount == 0) {
            continue;
        }
        std::int64_t weight = 0;
        std::int64_t boldnessSum = 0;
        std::int64_t heightSum = 0;
        for (const CFSCluster* cluster : storage.Placement().GetPageClusters(*page)) {
            const int kept = *boldness.Find(cluster);
            if (kept == 0) {
                continue;
            }
            const int count = cluster->GetSymbolCountOnPage(page->pageIndex);
            weight += count;
            // The cap applies per cluster before averaging: 10 symbols at 400 and 90 at 200 give
            // (2800 + 18000) / 100 = 208, not 220.
            boldnessSum += std::int64_t{std::min(kept, MaxPageBoldness)} * count;
            heightSum += std::int64_t{MeanHeight(*cluster)} * count;
        }
        if (weight != 0) {
            record = {static_cast<int>(weight), static_cast<int>(boldnessSum / weight),
                      static_cast<int>(heightSum / weight)};
        }
    }
}

bool CFSBoldDetector::IsBold(const CFSCluster& cluster, std::span<CFSCluster* const> family) const
{
    const CFSFamilyMembership* membership = cluster.family.get();
    // Being the bold variant settles the matter before the PDF style is asked, so a regular bit
    // cannot overrule it.
    if (membership != nullptr && membership->relationKind == FSRelationKind::BoldParent) {
        return true;
    }
    if (const std::optional<bool> byPdf = DecideByPdfStyle(cluster)) {
        return *byPdf;
    }
    if (const std::optional<bool> byFamily = DecideByFamily(cluster, family)) {
        return *byFamily;
    }
    return DecideByBoldness(cluster);
}

std::optional<bool> CFSBoldDetector::DecideByPdfStyle(const CFSCluster& cluster) const
{
    if (!cluster.IsPdfStyleDominant() || cluster.dominantPdfStyle == nullptr) {
        return std::nullopt;
    }
    const std::uint32_t bits = cluster.dominantPdfStyle->styleBits;
    // Bold wins if both bits are set; with neither, the family decides next.
    if ((bits & PdfBoldBit) != 0) {
        return true;
    }
    if ((bits & PdfRegularBit) != 0) {
        return false;
    }
    return std::nullopt;
}

// A cluster whose bold variant outnumbers it is the weaker weight; small capitals and shifted letters take the
// weight of their parent, and so does an italic one unless it is clearly the bolder.
std::optional<bool> CFSBoldDetector::DecideByFamily(const CFSCluster& cluster,
                                                    std::span<CFSCluster* const> family) const
{
    for (const CFSCluster* member : family) {
        const CFSFamilyMembership* membership = member->family.get();
        if (membership != nullptr && membership->leader == &cluster &&
            membership->relationKind == FSRelationKind::BoldParent) {
            // Equal counts do not make the cluster the weaker weight; its own relation to a leader
            // is then examined below.
            if (member->symbolCount > cluster.symbolCount) {
                return false;
            }
            break;
        }
    }
    const CFSFamilyMembership* membership = cluster.family.get();
    // Only a processed leader has a final flag to pass on.
    if (membership == nullptr || membership->leader == nullptr || processed.Find(membership->leader) == nullptr) {
        return std::nullopt;
    }
    const CFSCluster& parent = *membership->leader;
    const bool isParentBold = parent.formatting->formatting.formatFlags.Has(FSFormattingFlag::Bold);
    switch (membership->relationKind) {
    case FSRelationKind::SmallCapsParent:
    case FSRelationKind::SubSuperScriptParent:
        return isParentBold;
    case FSRelationKind::ItalicParent: {
        const int own = *boldness.Find(&cluster);
        const int parents = *boldness.Find(&parent);
        // With a parent at 200, an own boldness of 240 is not enough but 241 is, provided the
        // thickness passes too. If either boldness is unmeasured, the parent's weight stands.
        const bool isBolder =
            own != 0 && parents != 0 && own > BolderItalic * parents &&
            cluster.integralFeatures.thickness.value > BolderItalic * parent.integralFeatures.thickness.value;
        return isBolder || isParentBold;
    }
    default:
        return std::nullopt;
    }
}

bool CFSBoldDetector::DecideByBoldness(const CFSCluster& cluster) const
{
    const int kept = *boldness.Find(&cluster);
    // The comparison is strict, so a boldness equal to the bar stays regular.
    return cluster.writing != static_cast<int>(FSWriting::Hieroglyph) && kept != 0 && kept > Threshold(cluster);
}

// Pages full of measured text set the bar by their own boldness; a cluster alone on its pages meets the default.
// Either way the bar rises by the larger of two doubts about the strokes: the share by which the ink grows over a
// step of grey (blurred letters thicken as the threshold moves), and one pixel of the letter's height, where strokes
// are a pixel or two.
int CFSBoldDetector::Threshold(const CFSCluster& cluster) const
{
    TSL_ASSERT(!cluster.pages.IsEmpty());
    std::int64_t weight = 0;
    std::int64_t boldnessSum = 0;
    std::int64_t heightSum = 0;
    Tsl::rational coverage = 0;
    int pageCount = 0;
    for (const int pageIndex : cluster.pages) {
        ++pageCount;
        const CPageRecord& record = pageRecords[pageIndex];
        if (record.weight == 0) {
            continue;
        }
        weight += record.weight;
        boldnessSum += std::int64_t{record.meanBoldness} * record.weight;
        heightSum += std::int64_t{record.meanHeight} * record.weight;
        // Each page counts for at most 1, and pages without a record add 0 but still count in the
        // divisor: weights of 1500 and 500 give (1 + 0.5) / 2 = 0.75.
        coverage += std::min(Tsl::rational(record.weight, FullPageWeight), Tsl::rational(1));
    }
    TSL_ASSERT(pageCount > 0);
    const int meanBoldness = weight != 0 ? static_cast<int>(boldnessSum / weight) : 0;
    const int meanHeight = weight != 0 ? static_cast<int>(heightSum / weight) : 0;
    coverage /= pageCount;
    TSL_ASSERT(coverage >= 0 && coverage <= 1);
    const int ownHeight = MeanHeight(cluster);
    if (coverage > 0) {
        // Text taller than its pages' mean relies less on them: at twice the mean height, coverage
        // halves and the default bar gains the difference.
        coverage *= std::min(Tsl::rational(meanHeight, std::max(ownHeight, 1)), Tsl::rational(1));
    }
    const int pagesBar = std::clamp(BarNumerator * meanBoldness / BarDenominator, MinBar, MaxBar);
    // With a mean of 200 the pages' bar is 1400 / 6 = 233; at coverage 0.75 the base is 174.75 +
    // 60, rounded to 235. At coverage 0 the clamped bar drops out and the base is 240.
    const int base = (coverage * pagesBar + (1 - coverage) * DefaultBar).Round();
    const int pixels = ScaleFrom7200(ownHeight, cluster.resolution);
    // At 20 pixels the surcharge is at least 1/20, which lifts a base of 235 by 12 to 247. A
    // height of 0 counts as one pixel, so the bar at least doubles.
    const Tsl::rational surcharge =
        std::max(Tsl::rational(cluster.meanBlackArea, HundredPercent), Tsl::rational(1, std::max(pixels, 1)));
    return base + (base * surcharge).Round();
}

// Of the symbols that the statistics hold, in 1/7200 inch.
int CFSBoldDetector::MeanHeight(const CFSCluster& cluster)
{
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const auto& [code, record] : cluster.symbolStatistics.GetRecords()) {
        sum += std::int64_t{record.meanHeight} * record.count;
        count += record.count;
    }
    // The mean is weighted by symbol count and truncated; without counted symbols it is 0, which
    // Threshold guards against in its divisors.
    return count > 0 ? static_cast<int>(sum / count) : 0;
}

} // namespace Lumora
