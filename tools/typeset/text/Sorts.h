#pragma once

#include "tools/typeset/text/ParagraphFormat.h"
#include "tools/typeset/text/TypeCase.h"

#include <span>

namespace Typeset {

/// A character with the glyph that prints it. Lengths are in pixels.
struct CSort {
    char32_t code = 0;
    CTextStyle style;
    const CGlyph* glyph = nullptr;
    /// With kerning and letter spacing.
    double advance = 0;
    /// Above the baseline.
    double rise = 0;
    /// From the start side of the column, once the sort has its place in a line.
    double position = 0;

    bool IsTab() const { return code == U'\t'; }
    bool IsSpace() const { return code == U' ' || code == NoBreakSpace; }
};

/// One sort for each character, with Arabic letters in their joined forms.
std::vector<CSort> MakeSorts(const CStyledText& text, CTypeCase& typeCase);

/// The sort of a character that stands alone.
CSort MakeSort(const CStyledChar& character, CTypeCase& typeCase);

/// Whether the character belongs to a script that is written without spaces and may be cut anywhere.
bool IsIdeographic(char32_t code);

} // namespace Typeset
