#pragma once

#include "layout/order/OrderElement.h"
#include "tessil/DynamicBitSet.h"

#include <functional>

namespace Lumora {

class CBriefPage;

/// Whether a separator of the page stands between two rectangles, in image pixels.
using CSeparatorTest = std::function<bool(const Tsl::CRect&, const Tsl::CRect&)>;

/// The rectangle seen in a mirror, left and right exchanged, so that rules for reading from the left serve reading
/// from the right.
Tsl::CRect Mirrored(const Tsl::CRect& rect);

/// Whether `a` is read before `b`: above it, then left of it, then by their tops. An empty rectangle precedes nothing.
/// Right to left, the rectangles are mirrored first.
bool RectPrecedes(const Tsl::CRect& a, const Tsl::CRect& b, bool isRightToLeft);

/// Orders a list of items by their block order numbers where both have one, else by their geometry. The precedence of
/// pairs need not be an order: where it has a cycle, the topmost item that is left starts again, and of several items
/// that may come next the one that is not cut off by a separator, overlaps most and keeps the united box smallest wins.
/// Inside an area (a column), an item on the right may still come first when it lies wholly above its neighbour.
class COrderFinderAbstract {
public:
    /// The elements are ordered in place.
    COrderFinderAbstract(CSeparatorTest isSeparated, bool isRightToLeft, const Tsl::CRect& area,
                         Tsl::CArray<COrderElement>& elements);
    /// With the separators of the page.
    COrderFinderAbstract(const CBriefPage& page, bool isRightToLeft, const Tsl::CRect& area,
                         Tsl::CArray<COrderElement>& elements);

    void FindOrder();
    bool Precedes(const COrderElement& a, const COrderElement& b) const;

private:
    /// What decides between two items that may both come next.
    struct CCandidate {
        int index = Tsl::NotFound;
        int orderNumber = COrderElement::NoOrderNumber;
        bool isSeparated = false;
        std::int64_t overlap = 0;
        int width = 0;
        int height = 0;
        int widthDistance = 0;
    };

    CSeparatorTest isSeparated;
    bool isRightToLeft;
    Tsl::CRect area;
    Tsl::CArray<COrderElement>& elements;
    /// For each item, how many of the items not yet taken come before it: an item may come next only at none. Kept up
    /// to date as items are taken, so that the relation is asked about each pair a bounded number of times and is
    /// never held whole.
    Tsl::CArray<int> predecessorsLeft;
    Tsl::CDynamicBitSet taken;
    Tsl::CArray<COrderElement> result;

    Tsl::CRect Oriented(const Tsl::CRect& rect) const;
    bool Precedes(int i, int j) const;
    void Sort();
    void Take(int index, Tsl::CRect& united);
    int FindTopmostLeft() const;
    int SelectNext(int previous, const Tsl::CRect& united) const;
    bool IsPossibleNext(int previous, int index) const;
    CCandidate Describe(int previous, int index, const Tsl::CRect& united) const;
    static bool IsBetter(const CCandidate& candidate, const CCandidate& best);
};

} // namespace Lumora
