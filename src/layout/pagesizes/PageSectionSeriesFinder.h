#pragma once

#include "layout/pagesizes/PageSectionInfo.h"
#include "tessil/PointerArray.h"

#include <span>

namespace Lumora {

/// Finds the runs of page sections, in document order, that continue one another: the same direction, the same
/// number of columns at much the same places, on pages of much the same kind and size.
class CPageSectionSeriesFinder {
public:
    /// Replaces the series; each info learns its series and the next member.
    static void FindSeries(std::span<CPageSectionInfo* const> infos, Tsl::CPointerArray<CPageSeries>& series);

    static bool CanContinueSeries(const CPageSectionInfo& last, const CPageSectionInfo& next);
    /// `mirrorTest` compares the margins of facing pages as well.
    static bool HaveSameColumns(const CPageSectionInfo& last, const CPageSectionInfo& next, Tsl::CSize lastSize,
                                Tsl::CSize nextSize, bool mirrorTest);
    static void CloseSeries(CPageSeries& series);

private:
    /// The image kind whose pages are compared by size.
    static constexpr int SizedImageKind = 2;
    /// Sizes agree within 1/20 of their sum.
    static constexpr int SizeToleranceDivisor = 40;
    /// Gaps agree within a sixth of the narrower column.
    static constexpr int GapToleranceFactor = 6;
    /// Widths differ by less than this, or by at most an eighth of the narrower one.
    static constexpr int WidthTolerance = 1024;
    static constexpr int WidthToleranceFactor = 8;
    /// Columns that overlap by less than 8/10 are tested as facing pages, whose margins may be off by this much.
    static constexpr int MirrorOverlapTenths = 8;
    static constexpr int MirrorMarginTolerance = 1200;

    static bool AreSizesClose(Tsl::CSize a, Tsl::CSize b);
    static bool AreFacingPages(const CPageSectionInfo& last, const CPageSectionInfo& next, Tsl::CSize lastSize,
                               Tsl::CSize nextSize);
};

} // namespace Lumora
