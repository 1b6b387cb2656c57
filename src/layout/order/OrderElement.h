#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"

namespace Lumora {

class CBriefPageElement;
class CLumoraFrame;
class CPageElementPrimaryResult;

/// One item of a list whose reading order is to be found: a page element, one member of a frame, or a whole frame.
/// Its rectangle, in image pixels, and its order number are gathered from its members.
struct COrderElement {
    /// No member has a block order number.
    static constexpr int NoOrderNumber = -1;

    /// The union of the members' rectangles.
    Tsl::CRect rect;
    /// The smallest block order number among the members.
    int orderNumber = NoOrderNumber;
    /// In reading order; not owned.
    Tsl::CArray<CBriefPageElement*> members;
    /// Set when the item stands for one member of a frame.
    CPageElementPrimaryResult* binding = nullptr;
    /// Set when the item stands for a whole frame.
    CLumoraFrame* sourceFrame = nullptr;

    COrderElement() = default;
    /// The frame's members in the order of its bindings.
    explicit COrderElement(CLumoraFrame& frame);
    explicit COrderElement(CBriefPageElement& element, CPageElementPrimaryResult* binding = nullptr);

    void AddMember(CBriefPageElement& element);
    /// Folds a member's rectangle and order number into the item's.
    void Absorb(const Tsl::CRect& memberRect, int memberOrderNumber);
    bool HasOrderNumber() const { return orderNumber != NoOrderNumber; }
};

} // namespace Lumora
