#pragma once

#include "layout/order/OrderElement.h"

namespace Lumora {

class CLumoraSection;

/// The reading order of one section: the members of each frame, then the columns one after the other with the
/// frames and floating elements that stand in or beside each, then the footnotes that belong to no column. It leaves
/// the section's frames in the order in which they are read.
class COrderFinderInSection {
public:
    /// `specialElements` are the garbage and artefacts that are read within the section.
    COrderFinderInSection(CLumoraSection& section, Tsl::CArray<CBriefPageElement*> specialElements,
                          Tsl::CArray<CBriefPageElement*>& pageOrder, bool needsLogicalStructure);

    void FindOrder();

private:
    CLumoraSection& section;
    Tsl::CArray<CBriefPageElement*> specialElements;
    Tsl::CArray<CLumoraFrame*> frames;
    Tsl::CArray<CBriefPageElement*>& pageOrder;
    bool needsLogicalStructure;
    bool isRightToLeft = false;

    bool IsRightToLeft() const;
    void OrderFrameMembers(CLumoraFrame& frame) const;
    void OrderContent();
    int FindColumn(const COrderElement& element) const;
};

} // namespace Lumora
