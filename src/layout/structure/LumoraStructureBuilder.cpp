/*
 * Builds the final sections of a page from its hypotheses, in the order in which these are listed.
 * Each section is added to the page's structure first, and its columns and frames are then made
 * with a reference to it. Making them also assigns roles to the elements, so an element may stand
 * in a column or in a frame of the layout, but not in both.
 */
#include "layout/structure/LumoraStructureBuilder.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/PageStructureHypotheses.h"

namespace Lumora {

void CLumoraStructureBuilder::Build(const CPageStructureHypotheses& hypotheses)
{
    TSL_ASSERT(hypotheses.page != nullptr && hypotheses.page->IsBuiltFromLoadedPage());
    CBriefPage& page = *hypotheses.page;
    for (const CSectionHypothesis* hypothesis : hypotheses.sections) {
        CPagePrimaryStructure* structure = page.GetPrimaryStructure();
        TSL_ASSERT(structure != nullptr);
        CLumoraSection& section =
            structure->GetSections().AddNew(page, hypothesis->elements.Span(), hypothesis->isRightToLeft);
        TSL_ASSERT(hypothesis->layouts.Size() == 1);
        BuildColumns(*hypothesis->layouts.First(), section);
        BuildFrames(*hypothesis->layouts.First(), section);
    }
}

void CLumoraStructureBuilder::BuildColumns(const CColumnLayoutHypothesis& layout, CLumoraSection& section)
{
    const int count = layout.columns.Size();
    for (int i = 0; i < count; ++i) {
        // With three columns read from the right, i = 0 takes columns[2] and i = 2 takes
        // columns[0], while the new column's index is i either way.
        const CColumnHypothesis& column = *layout.columns[section.IsRightToLeft() ? count - 1 - i : i];
        section.GetColumns().AddNew(section, i, column.elements.Span(),
                                    Tsl::CRect(column.left, column.top, column.right, column.bottom));
    }
}

void CLumoraStructureBuilder::BuildFrames(const CColumnLayoutHypothesis& layout, CLumoraSection& section)
{
    // Until all are built, a failure deletes the frames made so far.
    Tsl::CPointerArray<CLumoraFrame> frames;
    for (const CFrameHypothesis* hypothesis : layout.frames) {
        CLumoraFrame& frame = frames.AddNew(section);
        for (CBriefPageElement* element : hypothesis->elements) {
            // RecalcRegions is not called here, so the frame's region stays the union of its
            // elements' regions, gaps included.
            frame.AddElement(Tsl::MakeOwner<CPageElementPrimaryResult>(*element));
        }
    }
    for (int i = 0; i < frames.Size(); ++i) {
        section.GetFrames().Add(frames.ExtractAt(i));
    }
}

} // namespace Lumora
