#pragma once

#include "tessil/Geometry.h"
#include "tessil/Ptr.h"

namespace Image {
class IRegion;
}

namespace Lumora {

class CBriefDaBlock;
class CBriefLineAllocator;
class CBriefText;

/// Cuts a text element in two where its text flows round another block, a picture or a table set into the middle of
/// a text block, so that the part above and the part beside or below can take different places in the page
/// structure. It works on the analysed pages of a batch, before any structure is decided; it owns nothing.
class CFlowedPageElementsSplitter {
public:
    /// Cuts the free text elements of every analysed page; nothing in PDF edit mode, which keeps the blocks.
    static void Split(CBriefLineAllocator& batch);
    /// The line of an upright text before which the text is cut, or -1: the first line, far enough below the top,
    /// that another block reaches when the line is stretched upwards, provided no other block overlaps the lines.
    static int FindFlowBreakLine(const CBriefText& text);
    /// The regions of the other blocks of the page whose bounds meet the rectangle, united in a new region.
    static Tsl::CPtr<Image::IRegion> CollectOtherBlocksRegion(const CBriefDaBlock& block, const Tsl::CRect& rect);

private:
    static void SplitBlock(CBriefDaBlock& block);
};

} // namespace Lumora
