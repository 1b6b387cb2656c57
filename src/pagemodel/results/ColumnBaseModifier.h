#pragma once

#include "tessil/Array.h"

namespace Lumora {

/// Where the text column begins on each page that one numbered list runs through: the left edge of the list's items,
/// in 1/7200 inch. The single columns of those pages are aligned to these edges.
struct CColumnBaseModifier {
    struct CEntry {
        int pageIndex = 0;
        int x = 0;

        friend bool operator==(const CEntry&, const CEntry&) = default;
    };

    /// One for each page, in page order.
    Tsl::CArray<CEntry> entries;
};

} // namespace Lumora
