#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"

namespace Lumora {

class CBriefPageElement;
class CLumoraColumn;
class CPageElementPrimaryResult;

/// The part of the page structure that a page element was given.
enum class ElementRole {
    Unassigned = 0,
    ColumnText = 1,
    Footnote = 2,
    FrameMember = 3,
    RunningTitle = 4,
    Caption = 5,
    Garbage = 6,
    /// Left out of the structure altogether, as the blocks that the host marked as noise are from the start.
    Artefact = 7
};

/// What the page layout decides about one page element, kept with the element, which owns it. The group rectangle
/// is the element's own rectangle united with those of the members that were merged into it; it is recomputed with
/// UpdateGroupRect whenever either changes.
struct CElementLayout {
    /// Never null.
    CBriefPageElement* owner = nullptr;
    ElementRole role = ElementRole::Unassigned;
    /// Where a caption stands beside the element that it belongs to.
    int captionPosition = 0;
    /// The table or picture that a caption belongs to; null for any other element.
    CBriefPageElement* captionOwner = nullptr;
    /// Captions and inflated members, in the order in which they were taken in; not owned.
    Tsl::CArray<CBriefPageElement*> members;
    /// In image pixels, and in 1/7200 inch.
    Tsl::CRect groupRect;
    Tsl::CRect groupRect7200;
    /// The element's text goes on in the part that was split off it. A split hands it on to the new part.
    bool continuesInNextPart = false;

    /// At most one of the three is set: the column or the frame binding that took the element, or another holder.
    CLumoraColumn* column = nullptr;
    CPageElementPrimaryResult* frameBinding = nullptr;
    const void* otherHolder = nullptr;

    explicit CElementLayout(CBriefPageElement& owner) : owner(&owner) {}
};

} // namespace Lumora
