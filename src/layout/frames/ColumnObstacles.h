#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CBriefLine;
class CLumoraColumn;
class CLumoraSection;

/// The content of each column of a section as the rectangles that the margins of its frames keep clear of: every
/// line of a text, and every other element whole, in 1/7200 inch. Built for one section while its frame margins are
/// found; it owns its lists and none of what they name.
class CColumnObstacles {
public:
    /// One piece of a column's content; the line is null for an element that is not a text.
    struct CItem {
        Tsl::CRect rect;
        const CBriefLine* line = nullptr;
    };
    struct CColumn {
        const CLumoraColumn* column = nullptr;
        int left = 0;
        int right = 0;
        /// In the column's order, none empty.
        Tsl::CArray<CItem> items;
    };

    explicit CColumnObstacles(const CLumoraSection& section);

    const CLumoraSection& GetSection() const { return section; }
    /// In the section's order.
    const Tsl::CPointerArray<CColumn>& GetColumns() const { return columns; }

private:
    const CLumoraSection& section;
    Tsl::CPointerArray<CColumn> columns;

    static void ColumnObstacles(CColumn& obstacles);
};

} // namespace Lumora
