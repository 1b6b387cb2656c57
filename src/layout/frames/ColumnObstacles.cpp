/*
 * Lists what stands in each column of a section by walking its elements and footnotes once, at
 * construction; the lists do not follow later changes to the layout.
 */
#include "layout/frames/ColumnObstacles.h"

#include "layout/frames/ColumnContent.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"

namespace Lumora {

// The section is kept by reference and the items point to its lines, so both must outlive this
// object.
CColumnObstacles::CColumnObstacles(const CLumoraSection& section) : section(section)
{
    for (const CLumoraColumn* column : section.GetColumns()) {
        CColumn& obstacles = columns.AddNew();
        obstacles.column = column;
        obstacles.left = column->GetRect7200().left;
        obstacles.right = column->GetRect7200().right;
        ColumnObstacles(obstacles);
    }
}

void CColumnObstacles::ColumnObstacles(CColumn& obstacles)
{
    for (const CBriefPageElement* element : obstacles.column->CollectElementsAndFootnotes()) {
        if (!IsTextElement(*element)) {
            const Tsl::CRect& rect = element->GetLayout().groupRect7200;
            // Empty rectangles are left out here and for lines below, so users of the lists need
            // not test for them.
            if (!rect.IsEmpty()) {
                obstacles.items.Add(CItem{rect, nullptr});
            }
            continue;
        }
        for (const CBriefLine* line : element->GetText()->GetLines()) {
            const Tsl::CRect rect = GetLineRect7200(*line);
            if (!rect.IsEmpty()) {
                obstacles.items.Add(CItem{rect, line});
            }
        }
    }
}

} // namespace Lumora
