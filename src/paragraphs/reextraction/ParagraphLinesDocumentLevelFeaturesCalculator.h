#pragma once

#include "paragraphs/reextraction/ParagraphLinesFeatures.h"
#include "tessil/Geometry.h"

namespace Lumora {

class CBriefLine;
class CBriefPage;

/// Computes the line features of a sequence of brief lines, which may come from several texts and pages.
class CParagraphLinesDocumentLevelFeaturesCalculator {
public:
    static Tsl::CPtr<CParagraphLinesFeatures> Calculate(std::span<const CBriefLine* const> lines);

    /// The median of the lines' heights in text orientation; the upper middle one for an even count.
    static int CalcMedianLineHeight(std::span<const CBriefLine* const> lines);
    /// The median of the gaps between neighbouring lines that have one; -1 when none has.
    static int CalcMedianInterlineGap(std::span<const CBriefLine* const> lines);
    /// From the baseline of the line above to the top of the line, at least 1; -1 where the two do not stand one
    /// above the other on one page.
    static int CalcLinesVerticalGap(const CBriefLine* previous, const CBriefLine& line);
    /// The width of the column run of each line, which also marks the lines beside other blocks.
    static Tsl::CArray<int> CalcColumnWidths(std::span<const CBriefLine* const> lines,
                                             CParagraphLinesFeatures& features);
    /// Marks the lines `first` to `end` of a column run whose rectangle is `group` beside the blocks of the page that
    /// cut into the run from the left or the right.
    static void SetWrapFlags(std::span<const CBriefLine* const> lines, int first, int end, const Tsl::CRect& group,
                             const CBriefPage& page, CParagraphLinesFeatures& features);
    /// Every value of the record but the wrap marks, before they are made shares of the sequence's sizes.
    static void CalcLineFeatures(const CBriefLine& line, const CBriefLine* previous, int lineCount,
                                 CParagraphLinesFeatures::CRecord& record);
    /// Divides the values from `first` to before `end` by `divisor`, which must be at least 1.
    static void NormalizeFeatures(CParagraphLinesFeatures::CRecord& record, int first, int end, int divisor);

    static bool HasRtlLanguage(const CBriefLine& line);
    static bool HasCjkLanguage(const CBriefLine& line);
    static bool HasArabicLanguage(const CBriefLine& line);
};

} // namespace Lumora
