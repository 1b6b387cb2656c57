#pragma once

#include <cstdint>

namespace Tsl {

struct CSize {
    int width = 0;
    int height = 0;

    constexpr CSize() = default;
    constexpr CSize(int width, int height) : width(width), height(height) {}

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr std::int64_t Area() const { return std::int64_t{width} * height; }
    [[nodiscard]] constexpr CSize Transposed() const { return {height, width}; }

    constexpr bool operator==(const CSize&) const = default;
};

/// A position or a displacement; y grows downwards.
struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int x, int y) : x(x), y(y) {}

    constexpr CPoint operator-() const { return {-x, -y}; }
    constexpr CPoint operator+(CPoint other) const { return {x + other.x, y + other.y}; }
    constexpr CPoint operator-(CPoint other) const { return {x - other.x, y - other.y}; }
    constexpr CPoint& operator+=(CPoint other) { return *this = *this + other; }
    constexpr CPoint& operator-=(CPoint other) { return *this = *this - other; }
    constexpr bool operator==(const CPoint&) const = default;
};

/// A half-open rectangle: `right` and `bottom` lie just outside it. It is empty unless left < right and top < bottom.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int left, int top, int right, int bottom) : left(left), top(top), right(right), bottom(bottom) {}
    static constexpr CRect FromSize(CSize size, CPoint topLeft = {})
    {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    /// Zero for an empty rectangle.
    constexpr std::int64_t Area() const { return IsEmpty() ? 0 : Size().Area(); }
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }

    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr bool Contains(CPoint point) const
    {
        return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
    }
    /// An empty rectangle is contained in any other.
    constexpr bool Contains(const CRect& inner) const { return inner.IsEmpty() || ContainsOnBothAxes(inner); }
    /// Inclusion tested axis by axis: it passes on an axis along which `inner` has no extent.
    constexpr bool ContainsOnBothAxes(const CRect& inner) const
    {
        return (inner.left >= inner.right || (left <= inner.left && inner.right <= right)) &&
               (inner.top >= inner.bottom || (top <= inner.top && inner.bottom <= bottom));
    }
    /// True when the two share a point; touching is not enough.
    constexpr bool Intersects(const CRect& other) const { return !Intersection(other).IsEmpty(); }

    /// The length that the two projections share; minus the gap when they lie apart.
    constexpr int HorizontalOverlap(const CRect& other) const
    {
        return Min(right, other.right) - Max(left, other.left);
    }
    constexpr int VerticalOverlap(const CRect& other) const { return Min(bottom, other.bottom) - Max(top, other.top); }

    /// The common part; all zeros when there is none.
    [[nodiscard]] constexpr CRect Intersection(const CRect& other) const
    {
        const CRect common{Max(left, other.left), Max(top, other.top), Min(right, other.right),
                           Min(bottom, other.bottom)};
        return common.IsEmpty() ? CRect{} : common;
    }
    /// The bounding rectangle of the two. An empty rectangle adds nothing.
    [[nodiscard]] constexpr CRect Union(const CRect& other) const
    {
        if (other.IsEmpty()) {
            return *this;
        }
        if (IsEmpty()) {
            return other;
        }
        return {Min(left, other.left), Min(top, other.top), Max(right, other.right), Max(bottom, other.bottom)};
    }
    [[nodiscard]] constexpr CRect Translated(int dx, int dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    [[nodiscard]] constexpr CRect Translated(CPoint shift) const { return Translated(shift.x, shift.y); }
    /// Every side moved outwards; negative amounts shrink.
    [[nodiscard]] constexpr CRect Inflated(int dx, int dy) const
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    [[nodiscard]] constexpr CRect Transposed() const { return {top, left, bottom, right}; }

    constexpr void Offset(int dx, int dy) { *this = Translated(dx, dy); }
    constexpr void Offset(CPoint shift) { *this = Translated(shift); }
    constexpr void Inflate(int dx, int dy) { *this = Inflated(dx, dy); }

    constexpr CRect operator&(const CRect& other) const { return Intersection(other); }
    constexpr CRect operator|(const CRect& other) const { return Union(other); }
    constexpr CRect& operator&=(const CRect& other) { return *this = Intersection(other); }
    constexpr CRect& operator|=(const CRect& other) { return *this = Union(other); }
    constexpr bool operator==(const CRect&) const = default;

    constexpr std::uint32_t HashKey() const
    {
        constexpr std::uint32_t Multiplier = 33;
        std::uint32_t hash = 0;
        const int sides[] = {left, top, right, bottom};
        for (const int side : sides) {
            hash = hash * Multiplier + static_cast<std::uint32_t>(side);
        }
        return hash;
    }

private:
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a < b ? b : a; }
};

} // namespace Tsl
