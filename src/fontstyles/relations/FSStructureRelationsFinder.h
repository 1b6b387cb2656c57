#pragma once

#include "fontstyles/relations/FSRelationTable.h"
#include "pagemodel/results/FSTextRanges.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"

#include <cstdint>

namespace Lumora {

class CFSBlockText;
class CFSClustersStorage;
class CFSFoundRelations;
class CFSLine;
class CFSText;

/// Relates the clusters that have text in the header and footer lines of a page, and in the page numbers of those
/// lines, to the page's dominant cluster: the one with the most symbols. It borrows the page's text and storage.
class CFSStructureRelationsFinder {
public:
    static constexpr std::uint32_t NoDominant = UINT32_MAX;

    CFSStructureRelationsFinder(const CFSText& text, CFSClustersStorage& storage) : text(text), storage(storage) {}

    /// Every cluster of the storage must lie on this page alone; of equal counts the first is taken.
    void FindPageDominant();
    std::uint32_t Dominant() const { return dominant; }
    /// Headers, footers and their page numbers; the kinds must be enabled and the dominant found.
    void FindRelations();

    /// The ranges of a line that may be a page number: a short line whole, or a short head or tail cut off by a
    /// wide gap.
    static CFSTextRanges GetPageNumberRanges(const CFSLine& line);
    /// The spaces and tabs of a line, but its first and last symbol, that are wider than twice its height.
    static Tsl::CArray<int> FindWideGaps(const CFSLine& line);

private:
    /// A page number stands in at most this many characters, at the head or the tail of a line.
    static constexpr int PageNumberLength = 4;
    /// A header or footer line is at most half as high again as the page's lines are on average.
    static constexpr int MaxLineHeightNumerator = 3;
    static constexpr int MaxLineHeightDenominator = 2;
    /// A gap that sets a page number apart is wider than this many line heights.
    static constexpr int WideGapHeights = 2;

    enum class Edge { Top, Bottom };

    const CFSText& text;
    CFSClustersStorage& storage;
    std::uint32_t dominant = NoDominant;

    void AddRelationsToDominant(const CFSTextRanges& ranges, FSRelationKind kind, CFSFoundRelations& found) const;
    void AddEdgeLines(Edge edge, const Tsl::CRect& area, int meanHeight, CFSFoundRelations& found) const;
    /// The first line of an upright text at the top, its last at the bottom; null for none.
    static const CFSLine* FindEdgeLine(const CFSBlockText& blockText, Edge edge);
    Tsl::CRect GetPageArea() const;
    int GetMeanLineHeight() const;
};

} // namespace Lumora
