#include "util/UniteRegions.h"

#include <algorithm>

namespace Lumora {

namespace {

// From the first pixel of a row to just past its last.
Image::CPixelRun RowExtent(const Image::IRegion& region, int y)
{
    const Tsl::CArray<Image::CPixelRun> runs = region.GetRowRuns(y);
    return {runs.First().start, runs.Last().end};
}

// The rectangle between the two horizontal edges that face each other: the lower of the tops and the higher of the
// bottoms. Across, it spans what those edges share, or the gap between them when they share nothing.
Tsl::CRect BetweenFacingRows(const Image::IRegion& first, const Image::IRegion& second)
{
    const Tsl::CRect a = first.GetBoundingRect();
    const Tsl::CRect b = second.GetBoundingRect();
    const int top = std::max(a.top, b.top);
    const int bottom = std::min(a.bottom, b.bottom);
    const Image::CPixelRun topRow = RowExtent(a.top == top ? first : second, top);
    const Image::CPixelRun bottomRow = RowExtent(a.bottom == bottom ? first : second, bottom - 1);

    const int start = std::max(topRow.start, bottomRow.start);
    const int end = std::min(topRow.end, bottomRow.end);
    return {std::min(start, end), std::min(top, bottom), std::max(start, end), std::max(top, bottom)};
}

Tsl::CRect FindBridge(const Image::IRegion& first, const Image::IRegion& second)
{
    const Tsl::CRect rows = BetweenFacingRows(first, second);
    const Tsl::CRect columns = BetweenFacingRows(*first.Transposed(), *second.Transposed()).Transposed();
    // Either may have no width or height and still count, so this is not their union.
    const Tsl::CRect bridge(std::min(rows.left, columns.left), std::min(rows.top, columns.top),
                            std::max(rows.right, columns.right), std::max(rows.bottom, columns.bottom));
    return bridge.Inflated(1, 1) & (first.GetBoundingRect() | second.GetBoundingRect());
}

} // namespace

Tsl::CPtr<Image::IRegion> UniteHostRegions(const Image::IRegion& first, const Image::IRegion& second)
{
    Tsl::CPtr<Image::IRegion> united = first.Copy();
    united->Add(second);
    if (!first.IsEmpty() && !second.IsEmpty() && !first.Intersects(second)) {
        united->Add(FindBridge(first, second));
    }
    return united;
}

} // namespace Lumora
