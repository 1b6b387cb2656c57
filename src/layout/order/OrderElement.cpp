/*
 * Fills an order item from one page element or from the elements bound to a frame; both
 * constructors go through AddMember, which keeps the member list, the rectangle and the order
 * number in step.
 */
#include "layout/order/OrderElement.h"

#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/LumoraFrame.h"

namespace Lumora {

COrderElement::COrderElement(CLumoraFrame& frame) : sourceFrame(&frame)
{
    for (CPageElementPrimaryResult* member : frame.GetBindings()) {
        AddMember(member->GetElement());
    }
}

COrderElement::COrderElement(CBriefPageElement& element, CPageElementPrimaryResult* binding) : binding(binding)
{
    AddMember(element);
}

void COrderElement::AddMember(CBriefPageElement& element)
{
    members.Add(&element);
    Absorb(element.GetRect(), element.GetBlock().GetOrderNumber());
}

void COrderElement::Absorb(const Tsl::CRect& memberRect, int memberOrderNumber)
{
    rect |= memberRect;
    // Without the test for NoOrderNumber, which is -1, a member without a number would win the
    // minimum; members with 7, none and 3 give 3.
    if (memberOrderNumber != NoOrderNumber && (orderNumber == NoOrderNumber || memberOrderNumber < orderNumber)) {
        orderNumber = memberOrderNumber;
    }
}

} // namespace Lumora
