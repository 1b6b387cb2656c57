#pragma once

#include "pagemodel/results/FootNote.h"

#include <optional>

namespace Lumora {

class CBriefPage;
class CLumoraColumn;
class CLumoraSection;
struct CBriefSeparator;

/// Where the footnote region of a column begins, and what marks it: a footnote rule above it, or the host's word
/// that its first block is footnote text.
struct CFootNoteRegionStart {
    /// Its ordinal is 0.
    CFootNoteTextPosition position;
    bool hasSeparator = false;
    bool isExplicit = false;
};

/// The search for the footnote region at the foot of one column of one section of an analysed page, and the tests
/// that the region is plausible. Rectangles are in image pixels; the previous section's bottom is 0 for the first
/// section of a page.
class CFootNoteRegion {
public:
    /// A short horizontal rule under the running text that starts where the column starts.
    static bool IsFootnoteSeparator(const CBriefSeparator& separator, const CLumoraSection& section, int columnIndex,
                                    int previousSectionBottom);

    /// Host-marked footnote text first, then the lowest footnote rule, then a conspicuous line gap in the lower half
    /// of the page.
    static std::optional<CFootNoteRegionStart> FindRegionStart(const CLumoraSection& section, int columnIndex,
                                                               int previousSectionBottom);
    static std::optional<CFootNoteTextPosition> StartBelowSeparator(const CLumoraSection& section, int columnIndex,
                                                                    int previousSectionBottom);
    static std::optional<CFootNoteTextPosition> StartAtLineGap(const CLumoraSection& section, int columnIndex);

    /// Italic lines that are clearly smaller than the others are not footnotes but, say, the captions of a column.
    static bool IsRejectedByItalicLines(const CLumoraColumn& column, const CFootNoteTextPosition& start);
    /// No line of the region is set in a larger type than the document's body text.
    static bool IsNotLargerThanBody(const CBriefPage& page, const CLumoraColumn& column,
                                    const CFootNoteTextPosition& start);
};

} // namespace Lumora
