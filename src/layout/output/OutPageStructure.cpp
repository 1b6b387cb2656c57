/*
 * Builds the output structure of a page and writes it into the host layout. The first constructor
 * sorts the analysed page into sections, artefacts, garbage and running titles; the second reads
 * back what the host layout holds. FillStreams works only on the first kind and in a fixed order:
 * clear the layout, set the element shapes, then write the streams that adjust those shapes.
 */
#include "layout/output/OutPageStructure.h"

#include "hostapi/document/RunningTitles.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageStructure.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/RunningTitle.h"
#include "util/RectScaling.h"

namespace Lumora {

namespace {

const CPagePrimaryStructure& CheckedPrimaryStructure(const CBriefPage& page)
{
    TSL_ASSERT(page.GetPrimaryStructure() != nullptr);
    return *page.GetPrimaryStructure();
}

// Only that the rectangle is not empty matters to a structure that writes no background.
Tsl::CRect NonEmpty(const Tsl::CRect& rect)
{
    // An empty rectangle grows to one unit each way from its top left corner.
    return rect.IsEmpty() ? Tsl::CRect(rect.left, rect.top, rect.left + 1, rect.top + 1) : rect;
}

} // namespace

// The sections are made in the body, once contentRect is set, because their columns measure their
// bounds from it through this structure.
COutPageStructure::COutPageStructure(CBriefPage& page)
    : page(page),
      primaryStructure(&CheckedPrimaryStructure(page)),
      contentRect(primaryStructure->GetContentRect()),
      background(&page, contentRect)
{
    for (CLumoraSection* section : primaryStructure->GetSections()) {
        sections.AddNew(*section, *this);
    }
    TSL_ASSERT(page.IsLoaded());
    for (CBriefPageElement* element : page.GetElements()) {
        // Artefacts other than texts get no stream, while garbage below is taken whatever its
        // type.
        if (element->GetType() == TextLayout::PageElementType::Text &&
            element->GetLayout().role == ElementRole::Artefact) {
            artefacts.AddNew(*element, *this);
        }
    }
    for (CBriefPageElement* element : page.GetElements()) {
        if (element->GetLayout().role == ElementRole::Garbage) {
            garbage.AddNew(*element, *this);
        }
    }
    if (const CRunningTitle* titles = primaryStructure->GetRunningTitle()) {
        runningTitle = Tsl::MakeOwner<COutPageRunningTitle>(*this, *titles);
    }
}

COutPageStructure::COutPageStructure(CBriefPage& page, TextLayout::IPageStructure& layout)
    : page(page),
      primaryStructure(nullptr),
      contentRect(layout.GetContentRect()),
      background(nullptr, NonEmpty(contentRect))
{
    for (const Tsl::CPtr<TextLayout::IPageSection>& section : layout.GetSections()) {
        sections.AddNew(*section, layout, *this);
    }
    TextLayout::IRunningTitleContainer* header = layout.GetRunningTitle(TextLayout::RunningTitleSide::Header);
    TextLayout::IRunningTitleContainer* footer = layout.GetRunningTitle(TextLayout::RunningTitleSide::Footer);
    if (header != nullptr || footer != nullptr) {
        runningTitle = Tsl::MakeOwner<COutPageRunningTitle>(*this, header, footer);
    }
    for (const Tsl::CPtr<TextLayout::IPageContainer>& container : layout.GetContainers()) {
        // Containers of other kinds are skipped, which is why garbage does not come back.
        if (container->GetKind() == TextLayout::PageContainerKind::Artefacts) {
            artefacts.AddNew(*this, *container);
        }
    }
}

COutPageStructure::~COutPageStructure() = default;

void COutPageStructure::FillStreams(TextLayout::IPageStructure& pageInfo)
{
    // A structure read back from the host has no primary structure and cannot be written. Nor can
    // one be written twice, since each stream accepts a single WriteItems.
    TSL_ASSERT(primaryStructure != nullptr);
    pageInfo.Reset();
    // Must come before the sections and loose elements, because fitting a text starts from the
    // shape its host element has; run later, it would undo the fitting.
    WriteElementShapes();
    primaryStructure->WriteToHost();
    background.WriteToHost(pageInfo);
    for (COutPageSection* section : sections) {
        section->WriteToHost(pageInfo);
    }
    WriteLooseElements(artefacts.Span(), TextLayout::PageContainerKind::Artefacts, pageInfo);
    WriteLooseElements(garbage.Span(), TextLayout::PageContainerKind::Garbage, pageInfo);
}

void COutPageStructure::WriteElementShapes() const
{
    // The shapes start as the regions, and writing the streams fits them to their columns and frames.
    for (const CBriefPageElement* element : page.GetElements()) {
        TextLayout::IPageElement* host = element->GetHostElement();
        TSL_ASSERT(host != nullptr);
        host->SetShape(element->GetRegion());
    }
}

void COutPageStructure::WriteLooseElements(std::span<COutPageLooseElement* const> streams,
                                           TextLayout::PageContainerKind kind, TextLayout::IPageStructure& pageInfo)
{
    for (COutPageLooseElement* stream : streams) {
        TextLayout::IPageContainer& container = pageInfo.AddContainer(kind);
        // Bounds 0 and 0 keep a plain text's shape as it is, since a loose element has no column.
        stream->WriteItems(0, 0, container.GetStream());
        // The container gets only the bounding rectangle, so an outline of another form is not
        // there to be read back later.
        container.SetRect(stream->GetRegion().GetBoundingRect());
    }
}

} // namespace Lumora
