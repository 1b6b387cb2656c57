#pragma once

#include "tessil/Array.h"

#include <cstdint>
#include <span>

namespace Tsl {
class CArchive;
}

namespace Lumora {

/// What the body-text search knows of a group of paragraphs: its counts, its typical letter, line pitch and width,
/// and, while the group lies on one page, its bounds. Letter heights and thicknesses are in tenths of a point, the
/// rest in 1/7200 inch. A page keeps the records of its share of the body text when it is released, so that later
/// batches see it without its paragraphs. A default record is all zero.
struct CPreBodyClusterStatistics {
    /// Of a group that lies on more than one page.
    static constexpr std::int32_t NoPageId = -1;

    /// A reliable font and an even line pitch.
    bool isRegular = false;
    std::int32_t lineCount = 0;
    /// Line-to-line gaps inside paragraphs: the line count less the paragraph count.
    std::int32_t gapCount = 0;
    std::int32_t charCount = 0;
    std::int32_t letterHeight = 0;
    std::int32_t thickness = 0;
    /// More than half of the characters are italic. Not stored.
    bool isEmphasized = false;
    std::int32_t lineHeight = 0;
    /// The smallest distance between the baselines of two lines of a paragraph; 0 without a gap.
    std::int32_t linePitch = 0;
    std::int32_t width = 0;
    /// The smallest distance between the baselines across the boundary to a neighbouring paragraph of a similar
    /// letter height, and how many such boundaries there were.
    std::int32_t paragraphGap = 0;
    std::int32_t paragraphGapCount = 0;
    std::int32_t pageId = 0;
    /// All 0 for a group on several pages.
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t firstLineLeft = 0;

    /// The record of the union of the members' paragraphs; the list must not be empty.
    static CPreBodyClusterStatistics Merge(std::span<const CPreBodyClusterStatistics* const> members);

    bool HasGaps() const { return gapCount > 0; }
    /// A loaded record refuses counts that no group of paragraphs can have.
    void Serialize(Tsl::CArchive& archive);

    friend bool operator==(const CPreBodyClusterStatistics&, const CPreBodyClusterStatistics&) = default;
};

/// The records that a page keeps: a plain 32-bit count, then each record.
void SerializeBodyStatistics(Tsl::CArchive& archive, Tsl::CArray<CPreBodyClusterStatistics>& records);

} // namespace Lumora
