/*
 * Wraps a pixman region in the region interface and owns its storage from constructor to
 * destructor. The changes that take a single rectangle turn it into a temporary region and go on
 * to the version for regions. An empty rectangle therefore acts as an empty set: adding it changes
 * nothing, and intersecting with it clears the region.
 */
#pragma once

#include "hostapi/image/Region.h"

#include <pixman.h>

namespace Host {

/// A set of pixels, kept by pixman. It combines only with regions of its own class.
class CRegion final : public Image::IRegion {
public:
    CRegion();
    explicit CRegion(const Tsl::CRect& rect);
    // A member-wise copy would share pixman's box storage, and both destructors would free it;
    // Copy and Assign duplicate it instead.
    CRegion(const CRegion&) = delete;
    CRegion& operator=(const CRegion&) = delete;
    ~CRegion() override;

    Tsl::CPtr<IRegion> Copy() const override;
    Tsl::CPtr<IRegion> Transposed() const override;

    bool IsEmpty() const override { return Boxes().empty(); }
    // pixman merges boxes where it can, so pixels that fill one rectangle are one box. An empty
    // region has none and is not a rectangle.
    bool IsRect() const override { return Boxes().size() == 1; }
    Tsl::CRect GetBoundingRect() const override;
    std::int64_t GetArea() const override;
    Tsl::CArray<Tsl::CRect> GetRects() const override;
    Tsl::CArray<Image::CPixelRun> GetRowRuns(int y) const override;

    bool Intersects(const Tsl::CRect& rect) const override;
    bool Intersects(const IRegion& other) const override;
    bool Contains(const Tsl::CRect& rect) const override;
    bool Contains(const IRegion& other) const override;
    std::int64_t GetSharedArea(const Tsl::CRect& rect) const override;
    std::int64_t GetSharedArea(const IRegion& other) const override;

    void Assign(const IRegion& other) override;
    void SetRect(const Tsl::CRect& rect) override { Assign(CRegion(rect)); }
    void SetRects(std::span<const Tsl::CRect> rects) override;
    void Add(const Tsl::CRect& rect) override { Add(CRegion(rect)); }
    void Add(const IRegion& other) override;
    void Subtract(const Tsl::CRect& rect) override { Subtract(CRegion(rect)); }
    void Subtract(const IRegion& other) override;
    void IntersectWith(const Tsl::CRect& rect) override { IntersectWith(CRegion(rect)); }
    void IntersectWith(const IRegion& other) override;
    void Offset(int dx, int dy) override;

    void Serialize(Tsl::CArchive& archive) override;

    /// The same pixels.
    bool IsEqual(const CRegion& other) const { return pixman_region32_equal(&pixels, &other.pixels) != 0; }

private:
    static const CRegion& Own(const IRegion& region) { return Tsl::CheckCast<const CRegion>(region); }
    // The span points into pixman's own storage and holds only until the region changes.
    std::span<const pixman_box32_t> Boxes() const;

    pixman_region32_t pixels;
};

} // namespace Host
