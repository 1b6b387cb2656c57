#pragma once

#include "tessil/Array.h"

namespace Lumora {

class CBriefParagraph;
class CBriefText;

/// Finds the baseline-to-baseline distance of the paragraphs of one brief text, in 1/7200 inch, from the steps
/// between their lines: runs of neighbouring paragraphs of one size share the mean of their steps, and a paragraph
/// too short to have steps of its own takes that of the paragraphs of its size. The distances are left in the
/// paragraphs' parameters, 0 where none is found.
class CExactLineSpacingCalculator {
public:
    static void Calculate(CBriefText& text);

private:
    /// Two steps that differ by at most this are taken for one spacing (one point).
    static constexpr int StepTolerance = 100;
    /// Sizes within a tenth of their sum are one size.
    static constexpr int CloseSizeRatio = 10;
    /// Sizes of one group differ by at most a twentieth of the sum of their keys; keys are ten sizes.
    static constexpr int GroupSizeScale = 10;
    static constexpr int GroupSizeRatio = 20;
    /// A step to a neighbouring paragraph may be a tenth wider than the spacing inside it.
    static constexpr int NeighbourStepSlack = 10;

    struct CSizeGroup {
        int key = 0;
        Tsl::CArray<int> members;
    };

    CBriefText& text;
    int resolution;

    explicit CExactLineSpacingCalculator(CBriefText& text);

    int ParagraphCount() const;
    CBriefParagraph& Paragraph(int index) const;
    int& Spacing(int index) const;
    int Size(int index) const;

    /// From the baseline of the line before it to that of the line; 0 where the step is not measured.
    int LineStep(int lineIndex) const;
    /// Of the steps inside the paragraphs [from, to), after their first lines.
    int MeanStep(int from, int to) const;
    static bool AreSizesClose(int first, int second);

    void SetSpacing(int from, int to, int spacing) const;
    void BuildGreedyRuns() const;
    void Refine(int from, int to) const;
    bool CanJoin(int first, int second, int spacing) const;
    void FillBySizeGroups() const;
    Tsl::CArray<CSizeGroup> GroupBySize() const;
    void FillGroup(const CSizeGroup& group) const;
    /// The narrower of the steps into the paragraph and out of it, widened by the slack; -1 for none.
    int FindNeighbourStep(int index) const;
};

} // namespace Lumora
