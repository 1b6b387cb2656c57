/*
 * Guards the role that an element plays on the page and binds an element to a frame. Making a
 * binding marks the element as used, changes its role and leaves a pointer to the binding in its
 * layout.
 */
#include "pagemodel/results/PageElementPrimaryResults.h"

#include "hostapi/image/Region.h"
#include "pagemodel/BriefPageElement.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

bool MayTakeRole(ElementRole current, ElementRole role)
{
    // Column text may still move into a frame or become a footnote; a running title, for one, can
    // become neither.
    switch (role) {
    case ElementRole::FrameMember:
    case ElementRole::Footnote:
        return current == ElementRole::Unassigned || current == ElementRole::ColumnText;
    default:
        return current == ElementRole::Unassigned;
    }
}

} // namespace

void ChangeElementRole(CElementLayout& layout, ElementRole role)
{
    // Repeating a role is allowed, which lets a frame member be bound anew when sections are
    // merged.
    if (layout.role == role) {
        return;
    }
    TSL_ASSERT(MayTakeRole(layout.role, role));
    layout.role = role;
}

CPageElementPrimaryResult::CPageElementPrimaryResult(CBriefPageElement& element) : element(element)
{
    element.SetUsed(true);
    CElementLayout& layout = element.GetLayout();
    ChangeElementRole(layout, ElementRole::FrameMember);
    TSL_ASSERT(layout.column == nullptr && layout.otherHolder == nullptr);
    layout.frameBinding = this;
    // A copy, so that adding the group members' regions leaves the element's own region unchanged.
    region = element.GetRegion().Copy();
    for (const CBriefPageElement* member : layout.members) {
        region->Add(member->GetRegion());
    }
}

CPageElementPrimaryResult::~CPageElementPrimaryResult() = default;

} // namespace Lumora
