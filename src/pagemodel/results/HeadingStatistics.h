#pragma once

#include <cstdint>
#include <span>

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

} // namespace Lumora
