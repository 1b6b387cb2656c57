#pragma once

#include "layout/pagesizes/PageSizeCluster.h"

#include <climits>
#include <span>

namespace Lumora {

/// Finds the content rectangle of every page of a primary section, all of one size, and the room that they leave up
/// to the extent of their pages, apart for odd and even pages. In 1/7200 inch.
class CContentSizeFinder {
public:
    /// `pages` holds the page records of the whole document, by page index.
    CContentSizeFinder(const CDocumentPrimarySection& section, CPageSizeClusterSection& result,
                       std::span<const CPageSectionsGeometry* const> pages);

    /// Fills the result's content rectangles.
    void Find();
    /// Widens the result's six margins.
    void AccumulateMarginsByParity();

private:
    /// Content keeps this far from a running title.
    static constexpr int RunningTitleClearance = 500;
    /// The bottoms of the rectangles grow at most this much towards the bottom running titles.
    static constexpr int MaxBottomExtension = 1000;
    static constexpr int NoTopLimit = INT_MIN;
    static constexpr int NoBottomLimit = INT_MAX;
    static constexpr int NoGap = INT_MAX;

    const CDocumentPrimarySection& section;
    CPageSizeClusterSection& result;
    const std::span<const CPageSectionsGeometry* const> pages;

    void BuildInitialRects();
    void ExtendBottoms();
    int FindBottomGap() const;
    void AlignTops();
    void AlignBottoms();
    void CalcSectionContentRect();
    void EqualizeHeights();
    static void FitPageHeight(const CPageSectionsGeometry& page, int height, const Tsl::CRect& all, Tsl::CRect& rect);
    static void FitHeightWithinLimits(int height, int pageHeight, int topLimit, int bottomLimit, Tsl::CRect& rect);
    void EqualizeWidths();
    int ColumnBoundsSpan() const;
    Tsl::CRect UnionOfRects() const;

    int PageCount() const { return section.pages.Size(); }
    const CPageSectionsGeometry& PageRecord(int position) const;
    const CPageSectionInfo& GetPageSection(int position) const;
};

} // namespace Lumora
