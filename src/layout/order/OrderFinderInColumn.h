#pragma once

#include "layout/order/OrderElement.h"

namespace Lumora {

class CBriefLine;
class CLumoraColumn;
class CLumoraSection;

/// The reading order of one column: its own elements and footnotes in their stored order, with the frames and
/// floating elements that the section assigned to it slotted in by geometry. It also anchors the ordinary frames to
/// a line of the flow. A section without columns is read as a single column without a flow of its own.
class COrderFinderInColumn {
public:
    static constexpr int NoColumn = -1;

    /// `frames` gathers the section's frames in reading order, `pageOrder` the page's elements.
    COrderFinderInColumn(CLumoraSection& section, bool isRightToLeft, int columnIndex,
                         Tsl::CArray<COrderElement>& elements, Tsl::CArray<CLumoraFrame*>& frames,
                         Tsl::CArray<CBriefPageElement*>& pageOrder, bool needsLogicalStructure);

    void FindOrder();

private:
    /// Where a frame stands in the flow.
    struct CAnchor {
        int columnIndex = NoColumn;
        const CBriefLine* line = nullptr;
        bool isAfter = false;
    };
    struct CAnchorElement {
        const CBriefPageElement* element = nullptr;
        bool isAfter = false;
    };

    CLumoraSection& section;
    bool isRightToLeft;
    int columnIndex;
    CLumoraColumn* column;
    Tsl::CArray<COrderElement>& elements;
    Tsl::CArray<CLumoraFrame*>& frames;
    Tsl::CArray<CBriefPageElement*>& pageOrder;
    bool needsLogicalStructure;

    Tsl::CArray<COrderElement> TakeElementsBefore(const COrderElement& next);
    /// `anchorIndex` is the place in the backbone before which the elements stand.
    void OrderAndEmit(Tsl::CArray<COrderElement>& group, int anchorIndex);
    void AnchorFrame(CLumoraFrame& frame, const CAnchor& ordinaryAnchor) const;
    CAnchor MakeFrameAnchor(int anchorIndex) const;
    CAnchorElement FindAnchorElement(int anchorIndex) const;
};

} // namespace Lumora
