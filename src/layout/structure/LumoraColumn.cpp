/*
 * Ties page elements to a column of a section by writing the column into each element's layout,
 * and hands them out again together with the column's footnotes. The layout keeps a plain pointer
 * back to the column, so a column has to stay at its address while its elements refer to it.
 */
#include "pagemodel/results/LumoraColumn.h"

#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/FootNoteContent.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PageElementPrimaryResults.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"

namespace Lumora {

CLumoraColumn::CLumoraColumn(CLumoraSection& section, int index, std::span<CBriefPageElement* const> elements,
                             const Tsl::CRect& rect)
    : section(section),
      index(index),
      rect(rect),
      rect7200(ScaleRectTo7200(rect, section.GetPage().GetResolution())),
      elements(elements)
{
    for (CBriefPageElement* element : elements) {
        CElementLayout& layout = element->GetLayout();
        ChangeElementRole(layout, ElementRole::ColumnText);
        layout.column = this;
        TSL_ASSERT(&element->GetBlock().GetPage() == &section.GetPage());
        // An element has one holder at a time: a column, a frame binding or another holder.
        TSL_ASSERT(layout.frameBinding == nullptr && layout.otherHolder == nullptr);
    }
}

Tsl::CArray<CBriefPageElement*> CLumoraColumn::CollectElementsAndFootnotes() const
{
    Tsl::CArray<CBriefPageElement*> flow = elements;
    for (const IFootNoteContent* footnote : footnotes) {
        CBriefPageElement& element = footnote->GetFirstContentBlock();
        // A footnote's first block is not column text, so finding it among the elements would put
        // it into the flow twice.
        TSL_ASSERT(!flow.Has(&element));
        flow.Add(&element);
    }
    return flow;
}

} // namespace Lumora
