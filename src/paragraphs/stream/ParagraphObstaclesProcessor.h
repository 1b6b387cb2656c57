#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"

namespace TextLayout {
class IPageSection;
}

namespace Lumora {

class CTextStreamItem;

/// Makes the frames that float over a column visible to the paragraphs of the column item: a frame across the whole
/// column becomes a placeholder between the paragraphs above and below it, and a line beside a frame has its edge
/// taken to the column's edge, as if the frame's side were the column's. Rectangles are in the item's frame.
class CParagraphObstaclesProcessor {
public:
    CParagraphObstaclesProcessor(const TextLayout::IPageSection& section, CTextStreamItem& item);

    /// The four passes, in their order.
    void Process();

    void CollectObstacles();
    void InsertPlaceholders();
    void ShiftLineEdges();
    void PropagateLineEdges();

private:
    /// Lines whose edges differ by less than this, summed over both sides, are taken for one shape.
    static constexpr int MaxPropagatedEdgeDifference = 600;

    const TextLayout::IPageSection& section;
    CTextStreamItem& item;
    Tsl::CArray<Tsl::CRect> obstacles;

    void InsertPlaceholder(const Tsl::CRect& obstacle);
};

} // namespace Lumora
