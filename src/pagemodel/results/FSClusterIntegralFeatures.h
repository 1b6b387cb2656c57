#pragma once

#include <cstdint>
#include <span>

namespace Lumora {

class CFSCluster;
class CFSSymbolStatistics;
struct CFSSymbolStatisticsRecord;

/// A measure of a cluster with the weight of the letters that gave it; both 0 when no letter did.
struct CFSFeaturePair {
    int value = 0;
    int weight = 0;

    friend bool operator==(const CFSFeaturePair&, const CFSFeaturePair&) = default;
};

/// What the letters of a font-style cluster add up to: the heights of classes of letters, in 1/7200 inch, the
/// stroke thickness and the counts of kinds of letters. The comparators and the font detection read them.
struct CFSClusterIntegralFeatures {
    CFSFeaturePair capHeight;
    CFSFeaturePair xHeight;
    CFSFeaturePair hebrewHeight;
    CFSFeaturePair ascenderHeight;
    CFSFeaturePair hieroglyphHeight;
    /// From the sizes of the dominant PDF font style.
    CFSFeaturePair pdfHeight;
    CFSFeaturePair estimatedXHeight;
    /// Per mille; 1000 is normal.
    CFSFeaturePair horizontalScaling;
    CFSFeaturePair thickness;
    /// Per mille of the estimated x-height.
    CFSFeaturePair relativeThickness;
    /// 0 to 100.
    CFSFeaturePair weightedConfidence;
    int digitCount = 0;
    int alphaNumericCount = 0;
    int sureAlphaNumericCount = 0;
    int upperCaseLetterCount = 0;
    /// Lower-case letters that are not also upper-case.
    int lowerCaseLetterCount = 0;

    /// How much a record tells of the font: its means weigh letters, digits and CJK characters by how sure they
    /// are; a small sign tells nothing, and any other character little.
    static int GetStatisticsWeight(const CFSSymbolStatisticsRecord& record);

    /// Every feature of a cluster whose statistics and PDF styles are complete.
    void Compute(const CFSCluster& cluster);

    /// The five class heights, the thickness and the letter counts, which the statistics give alone. Small capitals
    /// have no ascenders and take their x-height from the lower-case letters that they draw as capitals.
    void ComputeFromStatistics(const CFSSymbolStatistics& statistics, bool isSmallCapitals);

    /// The PDF font style of some of a cluster's letters, as far as the confidence reads it.
    struct CPdfStyleShare {
        std::uint32_t flags = 0;
        std::uint32_t count = 0;
    };
    /// A PDF style with this flag vouches for its letters; one with only the other flag doubts them.
    static constexpr std::uint32_t SurePdfTextFlag = 0x10;
    static constexpr std::uint32_t DoubtfulPdfTextFlag = 0x20;

    /// The mean confidence of the letters, and of the letters of PDF styles that say how sure their text is.
    void ComputeConfidence(const CFSSymbolStatistics& statistics, std::span<const CPdfStyleShare> pdfStyles);
    /// The thickness per mille of the estimated x-height, undone of a horizontal scaling that is sure enough.
    void ComputeRelativeThickness();

    friend bool operator==(const CFSClusterIntegralFeatures&, const CFSClusterIntegralFeatures&) = default;

private:
    void ComputePdfHeight(const CFSCluster& cluster);
    void ComputeEstimatedXHeight(const CFSCluster& cluster);
    void ComputeHorizontalScaling(const CFSCluster& cluster);
    void ComputeClassHeights(const CFSSymbolStatistics& statistics, bool isSmallCapitals);
    void ComputeThickness(const CFSSymbolStatistics& statistics);
    void CountLetters(const CFSSymbolStatistics& statistics);
};

} // namespace Lumora
