#pragma once

#include "util/ValueDistribution.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Tsl {
class CArchive;
}

namespace Lumora {

/// The measurements of a heading candidate, or of a group of them, that every heading decision compares instead of
/// reading the text again. Font sizes are in tenths of a point, lengths in 1/7200 inch. A default record is all zero
/// and false, but for the keyword and outline level, which are unset.
struct CHeadingStatistics {
    static constexpr std::int32_t NoKeyword = -1;
    static constexpr std::int32_t NoOutlineLevel = -1;
    /// A heading of this many lines or more reads as a paragraph of text rather than a title.
    static constexpr std::int32_t LongHeadingLines = 4;

    std::int32_t fontSize = 0;
    std::int32_t secondFontSize = 0;
    /// Most letters are italic (attribute bit 0x1), or in small capitals (bit 0x20).
    bool hasLetterAttribute1 = false;
    bool hasLetterAttribute20 = false;
    bool isFontSummaryConsistent = false;
    bool isUpperCase = false;
    bool isDigitsOnly = false;
    /// The headings summarised: 1 for one candidate.
    std::int32_t paragraphCount = 0;
    std::int32_t lineCount = 0;
    /// Without a final paragraph break.
    std::int32_t charCount = 0;
    /// The summarised headings of four lines or more.
    std::int32_t longParagraphCount = 0;
    std::int32_t lineHeight = 0;
    /// The text lines before the heading on its page.
    std::int32_t linesAbove = 0;
    /// 0 where there is no neighbour.
    std::int32_t prevFontSize = 0;
    std::int32_t nextFontSize = 0;
    std::int32_t nextSecondFontSize = 0;
    std::int32_t bodyFontSize = 0;
    std::int32_t bodySecondFontSize = 0;
    /// Between baselines, never negative; 0 without a neighbour.
    std::int32_t gapBefore = 0;
    std::int32_t gapAfter = 0;
    /// The page's body-text bounds are known, so that the offsets and the centring say something.
    bool hasBodyInfo = false;
    std::int32_t leftOffset = 0;
    std::int32_t rightOffset = 0;
    bool isCentred = false;
    bool isOffCentre = false;
    /// The levels of a leading decimal numbering such as "2.3.1"; 0 without one.
    std::int32_t numberingDepth = 0;
    /// The row of the permanent-heading keyword that the text consists of.
    std::int32_t keywordIndex = NoKeyword;
    /// The block of the text carries the host's heading mark.
    bool isRoleMarked = false;
    /// Of the PDF outline entry that matches the text.
    std::int32_t outlineLevel = NoOutlineLevel;

    bool HasOutlineLevel() const { return outlineLevel != NoOutlineLevel; }
    bool HasKeyword() const { return keywordIndex != NoKeyword; }

    /// The record of a cluster of headings; the list must not be empty and every record must have letters.
    static CHeadingStatistics CombineCluster(std::span<const CHeadingStatistics* const> records);
    /// The record of a heading whose first part is followed directly by its second one; each part is one paragraph.
    static CHeadingStatistics CombineMerged(const CHeadingStatistics& first, const CHeadingStatistics& second);

    /// A version below the current one is refused.
    void Serialize(Tsl::CArchive& archive);

    friend bool operator==(const CHeadingStatistics&, const CHeadingStatistics&) = default;
};

/// What the record of a cluster is made of: the sums, the weighted counts and, for each median, the weight of each
/// value over the cluster's headings. Clusters are joined, and headings taken out of them, without going over every
/// heading again, which matters where the headings of all earlier batches come back as a few large clusters. The
/// record made from it is the one that combining all the headings' records makes.
class CHeadingStatisticsTally {
public:
    /// Every record must have letters, and records with an outline level must agree on it.
    void Add(const CHeadingStatistics& record);
    /// The record must have been added.
    void Remove(const CHeadingStatistics& record);
    void Join(const CHeadingStatisticsTally& other);
    /// The record of a cluster; at least one record must be in the tally.
    CHeadingStatistics Combine();
    /// Only the fields that a heading merged from its parts takes from all of them alike.
    CHeadingStatistics CombineGeneral();

private:
    // The weight of each value, sorted by value with none of weight 0 once it is sorted.
    class CWeights {
    public:
        void Add(int value, int weight);
        void Remove(int value, int weight);
        void Join(const CWeights& other);
        void Sort();
        bool IsEmpty() const { return pairs.empty(); }
        CValueDistribution Distribution() const;

    private:
        std::vector<CValueDistribution::CPair> pairs;
        bool isSorted = true;
    };
    struct CKeyword {
        std::int32_t index = 0;
        int records = 0;
        int weight = 0;
    };

    enum Median {
        FontSizeMedian,
        SecondFontSizeMedian,
        BodyFontSizeMedian,
        BodySecondFontSizeMedian,
        LinesAboveQuantileMedian,
        PrevFontSizeMedian,
        NextFontSizeMedian,
        NextSecondFontSizeMedian,
        GapBeforeMedian,
        GapAfterMedian,
        LeftOffsetMedian,
        RightOffsetMedian,
        NumberingDepthMedian,
        MedianCount
    };
    struct CMedianRule;
    static const CMedianRule MedianRules[];

    int records = 0;
    std::int32_t charCount = 0;
    std::int32_t lineCount = 0;
    std::int32_t paragraphCount = 0;
    std::int32_t longParagraphCount = 0;
    std::int64_t heightSum = 0;
    // Letters of the records with each flag.
    int attribute1Chars = 0;
    int attribute20Chars = 0;
    int upperCaseChars = 0;
    int digitsOnlyChars = 0;
    // Records with each flag.
    int consistentRecords = 0;
    int roleMarkedRecords = 0;
    int bodyInfoRecords = 0;
    int outlinedRecords = 0;
    std::int32_t outlineLevel = CHeadingStatistics::NoOutlineLevel;
    // Headings, by their paragraph counts, of the records with the page's body bounds that are centred or not.
    int centredParagraphs = 0;
    int offCentreParagraphs = 0;
    std::array<CWeights, MedianCount> medians;
    std::vector<CKeyword> keywords;

    void Count(const CHeadingStatistics& record, int sign);
    void CountOutlineLevel(std::int32_t level, int count);
    void CountKeyword(std::int32_t index, int records, int weight);
    int MedianOf(Median median) const;
    int PrevailingKeyword() const;
};

} // namespace Lumora
