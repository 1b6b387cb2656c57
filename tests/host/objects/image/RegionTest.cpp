/*
 * Checks region arithmetic against a bitmap of 16 by 16 pixels, where combining shapes is plain
 * bit logic. Each random step asks the region and the bitmap the same questions about a shape,
 * applies the same edit to both, and compares what the region reports with the painted pixels. A
 * second test covers coordinates far beyond the bitmap.
 */
#include "host/objects/image/Region.h"

#include <gmock/gmock.h>

#include <bitset>
#include <random>

namespace Host {
namespace {

using testing::ElementsAre;
using Tsl::CRect;

constexpr int GridSize = 16;
using Grid = std::bitset<GridSize * GridSize>;

// Right and bottom are exclusive, so an empty or inverted rectangle paints nothing. Edges must not
// exceed 16: a larger x would spill into the next row.
Grid Paint(const CRect& rect)
{
    Grid grid;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            grid.set(y * GridSize + x);
        }
    }
    return grid;
}

Grid Paint(std::span<const CRect> rects)
{
    Grid grid;
    for (const CRect& rect : rects) {
        grid |= Paint(rect);
    }
    return grid;
}

CRect Bounds(const Grid& grid)
{
    CRect bounds;
    for (int i = 0; i < GridSize * GridSize; ++i) {
        if (grid[i]) {
            // Bit 35 is column 3 of row 2, since 35 = 2 * 16 + 3.
            bounds |= CRect::FromSize({1, 1}, {i % GridSize, i / GridSize});
        }
    }
    return bounds;
}

// Now and then empty or inverted.
CRect RandomRect(std::mt19937& random)
{
    const int left = random() % GridSize;
    const int top = random() % GridSize;
    // Before clipping, widths and heights run from -1 to 10: left 4 gives a right edge from 3 to
    // 14.
    return {left, top, std::min<int>(GridSize, left - 1 + random() % 12),
            std::min<int>(GridSize, top - 1 + random() % 12)};
}

void ExpectSamePixels(const CRegion& region, const Grid& grid)
{
    const Tsl::CArray<CRect> rects = region.GetRects();
    EXPECT_EQ(Paint(rects), grid);
    EXPECT_TRUE(std::ranges::is_sorted(rects, {}, &CRect::top));
    EXPECT_EQ(region.GetArea(), std::int64_t(grid.count()));
    EXPECT_EQ(region.GetBoundingRect(), Bounds(grid));
    EXPECT_EQ(region.IsEmpty(), grid.none());
    // An empty grid equals its own painted bounds, so any() is needed to expect false for it.
    EXPECT_EQ(region.IsRect(), grid.any() && Paint(Bounds(grid)) == grid);

    const auto transposed = region.Transposed();
    Grid byRows;
    Grid byColumns;
    for (int i = 0; i < GridSize; ++i) {
        for (const Image::CPixelRun run : region.GetRowRuns(i)) {
            byRows |= Paint({run.start, i, run.end, i + 1});
        }
        // Row i of the transposed region is column i of the original, so its runs are painted as
        // strips one pixel wide.
        for (const Image::CPixelRun run : transposed->GetRowRuns(i)) {
            byColumns |= Paint({i, run.start, i + 1, run.end});
        }
    }
    EXPECT_EQ(byRows, grid);
    EXPECT_EQ(byColumns, grid);
}

template<class Shape>
void CompareAndCombine(CRegion& region, Grid& grid, const Shape& shape, const Grid& shapeGrid, int edit)
{
    const Grid shared = grid & shapeGrid;
    // These questions must come before the edit, which changes the region. A shape without pixels
    // is expected to be contained even in an empty region.
    EXPECT_EQ(region.Intersects(shape), shared.any());
    EXPECT_EQ(region.Contains(shape), shared == shapeGrid);
    EXPECT_EQ(region.GetSharedArea(shape), std::int64_t(shared.count()));

    if (edit == 0) {
        region.IntersectWith(shape);
        grid = shared;
    } else if (edit < 3) {
        region.Subtract(shape);
        // All shared pixels are set in the grid, so the exclusive or clears just these.
        grid ^= shared;
    } else {
        region.Add(shape);
        grid |= shapeGrid;
    }
}

TEST(Region, AgreesWithAPixelGridOnRandomShapes)
{
    std::mt19937 random(1);
    CRegion region;
    Grid grid;
    for (int step = 0; step < 3000 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        const std::array rects{RandomRect(random), RandomRect(random), RandomRect(random)};
        const int edit = random() % 7;
        if (step % 2 == 0) {
            CompareAndCombine(region, grid, rects[0], Paint(rects[0]), edit);
        } else {
            CRegion shape;
            shape.SetRects(rects);
            CompareAndCombine(region, grid, shape, Paint(rects), edit);
        }
        ExpectSamePixels(region, grid);
    }
}

TEST(Region, HoldsAPageInSmallUnitsAndCopiesAreIndependent)
{
    const auto page = Tsl::MakeObject<CRegion>(CRect{0, 0, 59520, 84192});
    page->Subtract(CRect{0, 0, 100, 70000});
    const auto copy = page->Copy();

    page->Offset(-100, 5);

    // The area, 5,004,107,840, does not fit in 32 bits; the LL suffix keeps the expected product
    // from overflowing.
    EXPECT_EQ(page->GetArea(), 59520LL * 84192 - 100 * 70000);
    EXPECT_THAT(page->GetRects(), ElementsAre(CRect{0, 5, 59420, 70005}, CRect{-100, 70005, 59420, 84197}));
    EXPECT_THAT(copy->GetRects(), ElementsAre(CRect{100, 0, 59520, 70000}, CRect{0, 70000, 59520, 84192}));
}

} // namespace
} // namespace Host
