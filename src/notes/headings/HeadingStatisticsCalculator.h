#pragma once

#include "pagemodel/results/HeadingStatistics.h"
#include "tessil/Geometry.h"
#include "tessil/UnicodeString.h"

namespace Lumora {

class CBriefParagraph;
class CBriefText;
struct CPdfOutlineItem;

/// Measures one heading candidate: its letters, lines and neighbours, where it stands against the body text of its
/// page, its numbering and keyword, and how well it matches the outline item of its first line.
class CHeadingStatisticsCalculator {
public:
    /// The item may be null.
    CHeadingStatisticsCalculator(const CBriefParagraph& paragraph, const CPdfOutlineItem* outlineItem);

    CHeadingStatistics Calculate() const;

    /// The paragraph before or after this one in its text or, at the text's end, the nearest paragraph of another
    /// text element above or below its own; null where there is none.
    static const CBriefParagraph* GetAdjacentParagraph(const CBriefParagraph& paragraph, bool isForward);
    /// The index of the permanent-heading keyword that the text consists of, or NoKeyword.
    static int FindKeyword(std::u16string_view text);
    /// The levels of a leading decimal numbering such as "2.3.1"; 0 without one.
    static int CalcNumberingDepth(std::u16string_view text);

private:
    const CBriefParagraph& paragraph;
    const CPdfOutlineItem* outlineItem;

    Tsl::CUnicodeString GetText() const;
    void MeasureLetters(const Tsl::CUnicodeString& text, CHeadingStatistics& statistics) const;
    void MeasureLines(CHeadingStatistics& statistics) const;
    void MeasureNeighbours(CHeadingStatistics& statistics) const;
    void MeasurePosition(CHeadingStatistics& statistics) const;
    void MatchOutline(int textLength, CHeadingStatistics& statistics) const;
};

/// The text stands outside the ordinary flow: turned or mirrored.
bool IsOutsideFlow(const CBriefText& text);

} // namespace Lumora
