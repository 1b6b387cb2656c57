#pragma once

#include "util/ValueDistribution.h"

namespace Lumora {

class CTextStreamItem;

/// Gives the paragraphs of one stream item their space before and after, in 1/7200 inch, from the gaps between
/// them. In the exact mode of PDF editing the gaps are written as measured; otherwise each is taken to the nearest
/// of the item's typical gaps and rounded down to whole points, so that paragraphs of one kind get equal spaces.
class CParagraphSpaceAfterBeforeProcessor {
public:
    CParagraphSpaceAfterBeforeProcessor(const CTextStreamItem& item, bool isExactMode);

    void Process();

private:
    /// Below these a space is no space: between paragraphs, and above the first of an item.
    static constexpr int MinSpaceBetween = 200;
    static constexpr int MinSpaceAbove = 400;
    /// Spaces are whole points.
    static constexpr int SpaceStep = 100;
    /// A typical gap of more than three lines is no spacing of the last paragraph, but the end of a column.
    static constexpr int MaxLastSpaceInLines = 3;

    const CTextStreamItem& item;
    bool isExactMode;
    CValueDistribution gaps;

    void CollectGaps();
    void SetSpacesBetweenParagraphs() const;
    void SetSpaceAboveFirst() const;
    void SetSpaceAfterLast() const;
    /// Between paragraph `index` and the next; 0 unless both have an extent.
    int GetGap(int index) const;
    /// The nearest typical gap; of two equally near, the larger.
    int SnapToTypicalGap(int gap) const;
};

} // namespace Lumora
