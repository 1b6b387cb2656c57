#pragma once

#include "tessil/Array.h"

namespace Lumora {

class CBriefLine;

/// What the analyses found about text that is printed one letter to a box, as on forms, in terms of brief lines. It
/// is written into the host texts with the other document results; the lines of pages that are not attached to the
/// host then are left out.
class CBoxedTextResults {
public:
    /// `lineCount` lines from `line` on are boxed text with one value.
    struct CBoxedRun {
        const CBriefLine* line = nullptr;
        /// Never 0.
        int lineCount = 0;
        int value = 0;
    };

    Tsl::CArray<CBoxedRun> boxedRuns;
    /// The paragraphs of these lines get the two marks; none of the lines is null.
    Tsl::CArray<const CBriefLine*> linesOfSecondKind;
    Tsl::CArray<const CBriefLine*> linesOfFirstKind;
    /// The characters of these lines get the boxed character mark.
    Tsl::CArray<const CBriefLine*> boxedCharLines;

    /// Writes all four lists into the host texts.
    void WriteToText() const;
};

} // namespace Lumora
