#pragma once

#include "tabs/positions/TabPosClusters.h"

#include <array>

namespace TextLayout {
class IParagraph;
}

namespace Lumora {

class CTextStreamItem;

/// Corrects the tab stops of the host paragraphs of one stream item. Positions in the item are measured from the
/// item's start-side edge, so that stops of paragraphs with different indents compare; they are in 1/7200 inch.
class CTabPositionsCorrector {
public:
    CTabPositionsCorrector(const CTextStreamItem& item, int tolerance);

    /// Of the paragraphs of one direction.
    void CollectTabStops(bool isRightToLeft);
    void MoveTabStops(bool isRightToLeft);
    void DeleteClusters();

    static int ToItemPosition(int position, const TextLayout::IParagraph& paragraph);
    /// Where a stop of the kind at item position `position` moves for a tab at `tabOffset`; -1 for nowhere.
    int GetCorrectedPosition(const TextLayout::IParagraph& paragraph, int position, int tabOffset, int kind) const;

private:
    static constexpr int KindCount = 3;

    /// A tab character of a paragraph and what becomes of it.
    struct CTabRecord {
        int position = 0;
        int tabOffset = 0;
        /// Tsl::NotFound when the tab leads to no stop.
        int stopIndex = 0;
        int newPosition = 0;
    };

    const CTextStreamItem& item;
    std::array<CTabPosClusters, KindCount> clustersByKind;

    /// Internal error for a kind that has no clusters.
    CTabPosClusters& GetClusters(int kind);
    const CTabPosClusters& GetClusters(int kind) const;
    /// The part of the first-line indent that the stops of the host are measured without.
    static int GetFirstLineShift(const TextLayout::IParagraph& paragraph);
    Tsl::CArray<CTabRecord> BuildTabRecords(const TextLayout::IParagraph& paragraph) const;
};

} // namespace Lumora
