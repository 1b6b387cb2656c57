#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"

#include <span>

namespace Lumora {

class CLumoraFrame;

/// What the frame margins step keeps of one frame of a section while it runs: the frame's box, the box grown by the
/// margins, and that stretched to the columns that the placement says the frame spans. All in 1/7200 inch. The
/// record does not own the frame.
class CFrameMarginsRecord {
public:
    /// The frame's kind must be known.
    explicit CFrameMarginsRecord(CLumoraFrame& frame);

    CLumoraFrame& GetFrame() const { return *frame; }
    /// The frame is positioned on its own rather than floated in the text.
    bool IsOrdinary() const { return isOrdinary; }
    /// The box meets an element of a column, or a line of one.
    bool MeetsColumnContent() const { return meetsColumnContent; }
    /// As the frame's region was when the record was made.
    const Tsl::CRect& GetBox() const { return box; }
    const Tsl::CRect& GetMarginRect() const { return marginRect; }
    const Tsl::CRect& GetExtendedRect() const { return extendedRect; }

    void UpdateRects();
    /// Raises the margins to at least those given: a change clears the frame's pictures-only flag and makes its
    /// region the rectangle that bounds it.
    void RaiseMargins(const Tsl::CRect& least);
    void RaiseTopMargin(int least);
    void RaiseBottomMargin(int least);

    /// The lowest extended bottom of the other records above this one and level with it across, with room for the
    /// distance between two ordinary frames; the smallest integer when there is none.
    int FindLowestBottomAbove(std::span<const CFrameMarginsRecord> records) const;
    /// The mirror image: the highest extended top below; the largest integer when there is none.
    int FindHighestTopBelow(std::span<const CFrameMarginsRecord> records) const;

    /// Ascending by box top; equal tops in no particular order.
    static void SortRecordsByTop(Tsl::CArray<CFrameMarginsRecord*>& records);

private:
    /// Two ordinary frames one above the other may come this much closer than their margins say.
    static constexpr int OrdinaryFramesOverlap = 500;

    CLumoraFrame* frame;
    bool isOrdinary;
    bool meetsColumnContent = false;
    Tsl::CRect box;
    Tsl::CRect marginRect;
    Tsl::CRect extendedRect;

    bool FrameMeetsColumnContent() const;
};

} // namespace Lumora
