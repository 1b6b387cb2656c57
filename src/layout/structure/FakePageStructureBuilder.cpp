/*
 * Gives a page one section with one frame round its elements, and settles the order of its blocks.
 * The block order goes first, then the section, then the frame, which is filled while still held
 * locally, so that the section receives a complete frame or none. All results land in the page's
 * CPagePrimaryStructure, which must exist by then.
 */
#include "layout/structure/FakePageStructureBuilder.h"

#include "hostapi/blocks/Block.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"

namespace Lumora {

void CFakePageStructureBuilder::Build(CBriefPage& page)
{
    TSL_ASSERT(page.IsBuiltFromLoadedPage());
    if (page.GetElements().empty()) {
        return;
    }
    BuildBlockOrder(page);
    CLumoraSection& section = BuildSection(page);
    Tsl::CPtrOwner<CLumoraFrame> frame = Tsl::MakeOwner<CLumoraFrame>(section);
    for (CBriefPageElement* element : page.GetElements()) {
        // Binding an artefact would ask for the role FrameMember, which MayTakeRole refuses to it.
        if (element->GetLayout().role != ElementRole::Artefact) {
            frame->AddElement(Tsl::MakeOwner<CPageElementPrimaryResult>(*element));
        }
    }
    // A page of artefacts alone keeps its section, which lists them, but gets no frame: a frame always has members.
    if (frame->GetBindings().empty()) {
        return;
    }
    frame->SetPlacement(FramePlacement::TopAndBottom);
    frame->SetPicturesOnly(false);
    // Widens the region to its bounding rectangle, so it has to come after the last AddElement.
    frame->RecalcRegions();
    section.GetFrames().Add(std::move(frame));
}

void CFakePageStructureBuilder::BuildBlockOrder(CBriefPage& page)
{
    CPagePrimaryStructure* structure = page.GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    Tsl::CArray<CBriefDaBlock*>& order = structure->GetBlockOrder();
    order = Tsl::CArray<CBriefDaBlock*>(page.GetBlocks());
    int last = DocumentProcessing::NoOrderNumber;
    for (const CBriefDaBlock* block : order) {
        const int number = block->GetOrderNumber();
        if (number == DocumentProcessing::NoOrderNumber) {
            continue;
        }
        // Equal numbers pass. With 4, none, 7, 5 the unnumbered block is skipped, then 5 < 7 sorts
        // the whole list; 4, 7, 7 stays as it is.
        if (last != DocumentProcessing::NoOrderNumber && number < last) {
            structure->SortBlockOrder();
            return;
        }
        last = number;
    }
}

CLumoraSection& CFakePageStructureBuilder::BuildSection(CBriefPage& page)
{
    CPagePrimaryStructure* structure = page.GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr && structure->GetSections().IsEmpty());
    return structure->GetSections().AddNew(page, page.GetElements(), false);
}

} // namespace Lumora
