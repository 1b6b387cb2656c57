#pragma once

#include <vector>

namespace Lumora {

class CBriefText;

/// Where a text may be cut into a running title and the rest, at the boundaries of its lines. Boundary i lies before
/// line i, so a text of n lines has boundaries 0 to n; the first and the last are always marked in both sets.
struct CRtLineBreakMarks {
    /// The text breaks between lines i - 1 and i.
    std::vector<bool> breaks;
    /// A white gap parts lines i - 1 and i.
    std::vector<bool> gaps;

    static CRtLineBreakMarks Calculate(const CBriefText& text);
};

} // namespace Lumora
