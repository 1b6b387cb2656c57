#pragma once

#include "pagemodel/results/PageElementPrimaryResults.h"
#include "tessil/Errors.h"
#include "tessil/PointerArray.h"

namespace Image {
class IRegion;
}

namespace Lumora {

class CBriefLine;
class CBriefPage;
class CLumoraSection;

/// Rebuilds a list of owned objects in the given order, which must name each of them once.
template<class T>
void ReorderOwned(Tsl::CPointerArray<T>& owned, std::span<T* const> order)
{
    TSL_ASSERT(static_cast<int>(order.size()) == owned.Size());
    Tsl::CPointerArray<T> reordered;
    for (T* object : order) {
        // A slot once taken is null, so an object named twice is not found the second time.
        const int index = object != nullptr ? owned.Find(object) : Tsl::NotFound;
        TSL_ASSERT(index != Tsl::NotFound);
        reordered.Add(owned.ExtractAt(index));
    }
    owned = std::move(reordered);
}

/// How a frame stands beside the text of its section's columns.
enum class FramePlacement { NotPlaced = -1, TextOnLeft = 0, TextOnRight = 1, TextOnBothSides = 2, TopAndBottom = 3 };

/// How a frame floats in the text.
enum class FloatKind { Unset = 0, Ordinary = 1, BetweenTexts = 2, Wrapped = 3, Inline = 4 };

/// Whatever stands apart from a section's text flow: a picture, a table, boxed or wrapped text, an inset. Each
/// member is a binding that the frame owns; the frame keeps the union of their regions in image pixels and the same
/// in 1/7200 inch, one reference to each. The section owns the frame.
class CLumoraFrame {
public:
    static constexpr int NoAnchorColumn = -1;

    explicit CLumoraFrame(CLumoraSection& section);
    CLumoraFrame(const CLumoraFrame&) = delete;
    CLumoraFrame& operator=(const CLumoraFrame&) = delete;
    ~CLumoraFrame();

    const CBriefPage& GetPage() const { return page; }
    CLumoraSection& GetSection() const { return section; }
    /// In reading order once the reading order has been found.
    std::span<CPageElementPrimaryResult* const> GetBindings() const { return bindings.Span(); }
    const Image::IRegion& GetRegion() const { return *region; }
    const Image::IRegion& GetRegion7200() const { return *region7200; }

    /// Appends a member, whose region the frame's grows by.
    void AddElement(Tsl::CPtrOwner<CPageElementPrimaryResult> binding);
    /// Makes the region the rectangle that bounds it.
    void RecalcRegions();
    /// Grows the region by one in image pixels, such as a background taken in.
    void AddToRegion(const Image::IRegion& other);
    /// The list must hold every binding of the frame once.
    void SetBindingsOrder(std::span<CPageElementPrimaryResult* const> order);

    FramePlacement GetPlacement() const { return placement; }
    void SetPlacement(FramePlacement newPlacement) { placement = newPlacement; }
    /// The frame meets column content and holds nothing but pictures; a change of its margins clears it.
    bool HasPicturesOnly() const { return hasPicturesOnly; }
    void SetPicturesOnly(bool picturesOnly) { hasPicturesOnly = picturesOnly; }
    FloatKind GetFloatKind() const { return floatKind; }
    void SetFloatKind(FloatKind kind) { floatKind = kind; }

    /// The line of the column flow that the frame stands next to, and whether it follows that line.
    int GetAnchorColumnIndex() const { return anchorColumnIndex; }
    const CBriefLine* GetAnchorLine() const { return anchorLine; }
    int GetAnchorValue() const { return anchorValue; }
    bool IsAfterAnchor() const { return isAfterAnchor; }
    void SetAnchor(int columnIndex, const CBriefLine* line, int value, bool isAfter);
    void SetAfterAnchor(bool isAfter) { isAfterAnchor = isAfter; }

    /// In 1/7200 inch.
    const Tsl::CRect& GetMargins() const { return margins; }
    void SetMargins(const Tsl::CRect& newMargins) { margins = newMargins; }

private:
    const CBriefPage& page;
    CLumoraSection& section;
    Tsl::CPointerArray<CPageElementPrimaryResult> bindings;
    Tsl::CPtr<Image::IRegion> region7200;
    Tsl::CPtr<Image::IRegion> region;
    FramePlacement placement = FramePlacement::NotPlaced;
    bool hasPicturesOnly = false;
    FloatKind floatKind = FloatKind::Unset;
    int anchorColumnIndex = NoAnchorColumn;
    const CBriefLine* anchorLine = nullptr;
    int anchorValue = 0;
    bool isAfterAnchor = false;
    /// Left, top, right and bottom, as the sides of a rectangle.
    Tsl::CRect margins;

    void RebuildRegion7200();
};

} // namespace Lumora
