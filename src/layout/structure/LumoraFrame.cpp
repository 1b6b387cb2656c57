/*
 * Owns the bindings of a frame's elements and keeps the area they cover twice, in page pixels and
 * converted with the page's resolution. The pixel region is the master: each method that changes
 * it then rebuilds the other from it.
 */
#include "pagemodel/results/LumoraFrame.h"

#include "hostapi/image/Region.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/LumoraSection.h"
#include "util/ImageRegions.h"

namespace Lumora {

CLumoraFrame::CLumoraFrame(CLumoraSection& section)
    : page(section.GetPage()), section(section), region7200(CreateImageRegion()), region(CreateImageRegion())
{
}

CLumoraFrame::~CLumoraFrame() = default;

void CLumoraFrame::AddElement(Tsl::CPtrOwner<CPageElementPrimaryResult> binding)
{
    TSL_ASSERT(binding != nullptr);
    // The binding is moved into the array first; its region is read from the stored object, as the
    // local pointer is empty by then.
    region->Add(bindings.Add(std::move(binding))->GetRegion());
    RebuildRegion7200();
}

void CLumoraFrame::RecalcRegions()
{
    // Fills gaps: parts at (0,0,10,10) and (20,20,30,30) become the whole of (0,0,30,30).
    region->Add(region->GetBoundingRect());
    RebuildRegion7200();
}

void CLumoraFrame::AddToRegion(const Image::IRegion& other)
{
    region->Add(other);
    RebuildRegion7200();
}

void CLumoraFrame::SetBindingsOrder(std::span<CPageElementPrimaryResult* const> order)
{
    ReorderOwned(bindings, order);
}

void CLumoraFrame::SetAnchor(int columnIndex, const CBriefLine* line, int value, bool isAfter)
{
    anchorColumnIndex = columnIndex;
    anchorLine = line;
    anchorValue = value;
    isAfterAnchor = isAfter;
}

void CLumoraFrame::RebuildRegion7200()
{
    region7200 = CreateHostRegion(*region, page.GetResolution());
}

} // namespace Lumora
