#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"

namespace Lumora {

struct CColumnLayoutHypothesis;
struct CPageStructureHypotheses;
struct CSectionHypothesis;

/// Improves the divisions into columns of every analysed page with the regular multi-column sections of the pages
/// around it: a narrow single column is widened to the neighbour's width, the neighbour's pattern of columns is tried
/// as a further division where frames fill its missing columns, and unequal columns are widened to the neighbour's
/// width. Then the sections of a page share their column bounds, and columns of unequal widths are thinned out.
class CMultipleColumnsHypothesesCorrector {
public:
    /// A division with the section and the page hypotheses that hold it.
    struct CPlace {
        CPageStructureHypotheses* page = nullptr;
        CSectionHypothesis* section = nullptr;
        CColumnLayoutHypothesis* layout = nullptr;
    };
    struct CInterval {
        int left = 0;
        int right = 0;

        friend bool operator==(const CInterval&, const CInterval&) = default;
    };

    /// One for every page of the batch, in page order.
    static void Correct(const Tsl::CPointerArray<CPageStructureHypotheses>& pages);

    static void CorrectByNeighbour(const Tsl::CPointerArray<CPageStructureHypotheses>& pages, const CPlace& place,
                                   int neighbour, int skippedSection);
    static bool IsRegularMultiColumn(const CPlace& place);
    static bool HasEqualColumnWidths(const CColumnLayoutHypothesis& layout);
    static void WidenSingleColumn(const CPlace& place, const CPlace& pattern);
    static void AlignToPattern(const CPlace& place, const CColumnLayoutHypothesis& pattern, bool byLeft);
    static void AddPatternColumns(const Tsl::CArray<Tsl::CRect>& pattern, const CPlace& place);
    static bool AreFramesCovering(const Tsl::CRect& rect, const CColumnLayoutHypothesis& layout);
    static void WidenColumns(const CPlace& place, const CPlace& pattern);
    /// Widens every interval to the width, keeping the gap to its neighbours and to the page's edges; false, and
    /// the intervals partly changed, when one is already wider or has no room.
    static bool WidenIntervals(int width, int gap, int pageWidth, Tsl::CArray<CInterval>& intervals);
    static void HarmonizePageSections(CPageStructureHypotheses& page);
    static void CopyColumnBounds(const CColumnLayoutHypothesis& source, CColumnLayoutHypothesis& target);
    static bool AreColumnsNested(const CColumnLayoutHypothesis& source, const CColumnLayoutHypothesis& target);
    /// The narrowest column without a main text, -1 when every column has one.
    static int FindNarrowestFreeColumn(const CColumnLayoutHypothesis& layout);

private:
    static void CorrectPageByNeighbours(const Tsl::CPointerArray<CPageStructureHypotheses>& pages, int index);
    // Until the widths are equal, or only columns with a main text are left.
    static void ThinOut(CColumnLayoutHypothesis& layout);
};

} // namespace Lumora
