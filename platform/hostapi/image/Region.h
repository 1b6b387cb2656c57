#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Image {

/// The pixels of one row from start up to, but not including, end.
struct CPixelRun {
    int start = 0;
    int end = 0;

    friend bool operator==(const CPixelRun&, const CPixelRun&) = default;
};

/// A set of pixels of any shape, empty when created. It has no unit and no bounds of its own, so it serves for image
/// pixels and for 1/7200 inch alike. An empty or inverted rectangle is a set without pixels.
class IRegion : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Image.Region";

    virtual Tsl::CPtr<IRegion> Copy() const = 0;
    /// A copy whose rows are this region's columns.
    virtual Tsl::CPtr<IRegion> Transposed() const = 0;

    virtual bool IsEmpty() const = 0;
    /// The region is one rectangle that is not empty.
    virtual bool IsRect() const = 0;
    /// All zero for an empty region.
    virtual Tsl::CRect GetBoundingRect() const = 0;
    virtual std::int64_t GetArea() const = 0;
    /// Disjoint rectangles in horizontal bands: from top to bottom, and from left to right within a band.
    virtual Tsl::CArray<Tsl::CRect> GetRects() const = 0;
    /// From left to right.
    virtual Tsl::CArray<CPixelRun> GetRowRuns(int y) const = 0;

    /// The two share a pixel; touching edges are not enough.
    virtual bool Intersects(const Tsl::CRect& rect) const = 0;
    virtual bool Intersects(const IRegion& other) const = 0;
    /// Every pixel of the argument belongs to this region.
    virtual bool Contains(const Tsl::CRect& rect) const = 0;
    virtual bool Contains(const IRegion& other) const = 0;
    virtual std::int64_t GetSharedArea(const Tsl::CRect& rect) const = 0;
    virtual std::int64_t GetSharedArea(const IRegion& other) const = 0;

    virtual void Assign(const IRegion& other) = 0;
    virtual void SetRect(const Tsl::CRect& rect) = 0;
    /// The rectangles may overlap and come in any order.
    virtual void SetRects(std::span<const Tsl::CRect> rects) = 0;
    virtual void Add(const Tsl::CRect& rect) = 0;
    virtual void Add(const IRegion& other) = 0;
    virtual void Subtract(const Tsl::CRect& rect) = 0;
    virtual void Subtract(const IRegion& other) = 0;
    virtual void IntersectWith(const Tsl::CRect& rect) = 0;
    virtual void IntersectWith(const IRegion& other) = 0;
    virtual void Offset(int dx, int dy) = 0;
};

} // namespace Image
