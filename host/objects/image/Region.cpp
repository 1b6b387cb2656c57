/*
 * Does set arithmetic on pixels through pixman, which keeps a region as boxes that do not overlap,
 * ordered from top to bottom and left to right. Queries walk these boxes or ask pixman about a
 * rectangle; operations that may allocate have their result checked and throw on failure. Another
 * region passes through Own before its pixels are touched. Rectangles are half-open, with right
 * and bottom exclusive.
 */
#include "host/objects/image/Region.h"

#include "tessil/Archive.h"

#include <algorithm>
#include <vector>

namespace Host {

using Tsl::CRect;

namespace {

CRect ToRect(const pixman_box32_t& box)
{
    return {box.x1, box.y1, box.x2, box.y2};
}

pixman_box32_t ToBox(const CRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Lack of memory is the only failure that pixman reports.
void CheckAllocation(pixman_bool_t succeeded)
{
    if (!succeeded) {
        throw Tsl::CMemoryException();
    }
}

} // namespace

CRegion::CRegion()
{
    pixman_region32_init(&pixels);
}

CRegion::CRegion(const CRect& rect) : CRegion()
{
    // pixman wants a box of positive width and height. For an empty rect the region stays empty,
    // as the first constructor left it.
    if (!rect.IsEmpty()) {
        const pixman_box32_t box = ToBox(rect);
        pixman_region32_reset(&pixels, &box);
    }
}

CRegion::~CRegion()
{
    pixman_region32_fini(&pixels);
}

Tsl::CPtr<Image::IRegion> CRegion::Copy() const
{
    auto copy = Tsl::MakeObject<CRegion>();
    copy->Assign(*this);
    return copy;
}

Tsl::CPtr<Image::IRegion> CRegion::Transposed() const
{
    Tsl::CArray<CRect> rects = GetRects();
    for (CRect& rect : rects) {
        rect = rect.Transposed();
    }
    auto transposed = Tsl::MakeObject<CRegion>();
    // Transposing upsets pixman's order of the boxes, so the region is built anew from the rects.
    transposed->SetRects(rects);
    return transposed;
}

CRect CRegion::GetBoundingRect() const
{
    // The extents of an emptied region can keep a stray corner, so an empty region gives a default
    // rect instead.
    return IsEmpty() ? CRect{} : ToRect(*pixman_region32_extents(&pixels));
}

std::int64_t CRegion::GetArea() const
{
    return GetSharedArea(GetBoundingRect());
}

Tsl::CArray<CRect> CRegion::GetRects() const
{
    Tsl::CArray<CRect> rects;
    for (const pixman_box32_t& box : Boxes()) {
        rects.Add(ToRect(box));
    }
    return rects;
}

Tsl::CArray<Image::CPixelRun> CRegion::GetRowRuns(int y) const
{
    Tsl::CArray<Image::CPixelRun> runs;
    // Boxes that cross one row come from left to right with gaps between them, so the runs need no
    // sorting or joining.
    for (const pixman_box32_t& box : Boxes()) {
        if (box.y1 <= y && y < box.y2) {
            runs.Add({box.x1, box.x2});
        }
    }
    return runs;
}

bool CRegion::Intersects(const CRect& rect) const
{
    const pixman_box32_t box = ToBox(rect);
    // An empty rect meets nothing here, while Contains holds it to be inside any region, even an
    // empty one.
    return !rect.IsEmpty() && pixman_region32_contains_rectangle(&pixels, &box) != PIXMAN_REGION_OUT;
}

bool CRegion::Intersects(const IRegion& other) const
{
    return std::ranges::any_of(Own(other).Boxes(), [&](const auto& box) { return Intersects(ToRect(box)); });
}

bool CRegion::Contains(const CRect& rect) const
{
    const pixman_box32_t box = ToBox(rect);
    return rect.IsEmpty() || pixman_region32_contains_rectangle(&pixels, &box) == PIXMAN_REGION_IN;
}

bool CRegion::Contains(const IRegion& other) const
{
    // The boxes make up the whole of the other region, so testing them is enough. An empty region
    // has none and counts as contained.
    return std::ranges::all_of(Own(other).Boxes(), [&](const auto& box) { return Contains(ToRect(box)); });
}

std::int64_t CRegion::GetSharedArea(const CRect& rect) const
{
    std::int64_t area = 0;
    // As the boxes do not overlap, a pixel counts once: two 10 x 10 squares at x 0 and x 5 in the
    // same rows have an area of 150, not 200.
    for (const pixman_box32_t& box : Boxes()) {
        area += (ToRect(box) & rect).Area();
    }
    return area;
}

std::int64_t CRegion::GetSharedArea(const IRegion& other) const
{
    CRegion shared;
    CheckAllocation(pixman_region32_intersect(&shared.pixels, &pixels, &Own(other).pixels));
    return shared.GetArea();
}

void CRegion::Assign(const IRegion& other)
{
    CheckAllocation(pixman_region32_copy(&pixels, &Own(other).pixels));
}

void CRegion::SetRects(std::span<const CRect> rects)
{
    std::vector<pixman_box32_t> boxes;
    for (const CRect& rect : rects) {
        if (!rect.IsEmpty()) {
            boxes.push_back(ToBox(rect));
        }
    }
    // Built aside and swapped in after the check, so a failed allocation leaves the old pixels in
    // place. After the swap, the old ones are freed with this local.
    CRegion built;
    CheckAllocation(pixman_region32_init_rects(&built.pixels, boxes.data(), static_cast<int>(boxes.size())));
    std::swap(pixels, built.pixels);
}

void CRegion::Add(const IRegion& other)
{
    CheckAllocation(pixman_region32_union(&pixels, &pixels, &Own(other).pixels));
}

void CRegion::Subtract(const IRegion& other)
{
    CheckAllocation(pixman_region32_subtract(&pixels, &pixels, &Own(other).pixels));
}

void CRegion::IntersectWith(const IRegion& other)
{
    CheckAllocation(pixman_region32_intersect(&pixels, &pixels, &Own(other).pixels));
}

void CRegion::Offset(int dx, int dy)
{
    pixman_region32_translate(&pixels, dx, dy);
}

void CRegion::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(0);
    Tsl::CArray<CRect> rects = GetRects();
    archive.Serialize(rects);
    if (archive.IsLoading()) {
        SetRects(rects);
    }
}

std::span<const pixman_box32_t> CRegion::Boxes() const
{
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&pixels, &count);
    return {boxes, static_cast<std::size_t>(count)};
}

} // namespace Host
