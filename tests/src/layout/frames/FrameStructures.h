#pragma once

#include "layout/structure/LumoraStructureBuilder.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tests/src/layout/StructureTestPages.h"

#include <optional>
#include <string>
#include <vector>

namespace Lumora {

/// The element named by the first word of its text, or "picture" followed by its place among the pictures, from 1.
inline CBriefPageElement& ElementNamed(const CBriefPage& page, const std::string& name)
{
    if (name.rfind("picture", 0) != 0 || name == "picture") {
        return ElementOf(page, name);
    }
    int place = std::stoi(name.substr(std::string("picture").size()));
    for (CBriefPageElement* element : page.GetElements()) {
        if (element->GetType() == TextLayout::PageElementType::Picture && --place == 0) {
            return *element;
        }
    }
    TSL_FAIL();
}

/// Appends to the page's structure a section of the named elements: columns, each in the rectangle of its elements
/// unless one is given, and frames.
inline CLumoraSection& AddFrameSection(CBriefPage& page, const std::vector<std::vector<std::string>>& columns,
                                       const std::vector<std::vector<std::string>>& frames,
                                       const std::vector<Tsl::CRect>& columnRects = {})
{
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &page;
    CSectionHypothesis& section = hypotheses.sections.AddNew();
    CColumnLayoutHypothesis& layout = section.layouts.AddNew();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        CColumnHypothesis& column = layout.columns.AddNew();
        Tsl::CRect rect;
        for (const std::string& name : columns[i]) {
            CBriefPageElement& element = ElementNamed(page, name);
            column.elements.Add(&element);
            section.elements.Add(&element);
            rect |= element.GetRect();
        }
        if (i < columnRects.size()) {
            rect = columnRects[i];
        }
        column.left = rect.left, column.right = rect.right, column.top = rect.top, column.bottom = rect.bottom;
    }
    for (const std::vector<std::string>& names : frames) {
        CFrameHypothesis& frame = layout.frames.AddNew();
        for (const std::string& name : names) {
            frame.elements.Add(&ElementNamed(page, name));
            section.elements.Add(&ElementNamed(page, name));
        }
    }
    CLumoraStructureBuilder::Build(hypotheses);
    return *page.GetPrimaryStructure()->GetSections().Last();
}

} // namespace Lumora
