#pragma once

#include "hostapi/textlayout/PageStructure.h"

namespace Lumora {

/// Calls `visit` with every element stream of a written page's structure: the column stream, frames and footnotes of
/// each section, then the page's containers. Running titles and backgrounds hold no stream and are left to the caller.
template<class Visit>
void ForEachPageStream(const TextLayout::IPageStructure& host, Visit&& visit)
{
    for (const Tsl::CPtr<TextLayout::IPageSection>& section : host.GetSections()) {
        visit(section->GetColumnStream());
        for (const Tsl::CPtr<TextLayout::IPageFrameGroup>& group : section->GetFrameGroups()) {
            for (const Tsl::CPtr<TextLayout::IPageFrame>& frame : group->GetFrames()) {
                visit(frame->GetStream());
            }
        }
        for (const Tsl::CPtr<TextLayout::IPageFootnote>& footnote : section->GetFootnotes()) {
            visit(footnote->GetStream());
        }
    }
    for (const Tsl::CPtr<TextLayout::IPageContainer>& container : host.GetContainers()) {
        visit(container->GetStream());
    }
}

} // namespace Lumora
