#pragma once

#include "tabs/alignment/EdgeHistogram.h"
#include "textmodel/IPreOutText.h"

namespace Lumora {

/// Finds the alignment of the paragraphs of one text outside tables, from the edges of their lines, and then their
/// indents. A paragraph that has an alignment keeps it.
class CTextAlignmentExpert {
public:
    explicit CTextAlignmentExpert(IPreOutText& text);

    void Process();

private:
    /// Indexes of lines in the text; both ends count.
    struct CLineRange {
        int first = 0;
        int last = 0;

        static CLineRange Of(const IPreOutParagraph& paragraph);
        CLineRange FirstAlone() const { return {first, first}; }
        CLineRange WithoutFirst() const { return {first + 1, last}; }
        CLineRange WithoutLast() const { return {first, last - 1}; }
    };

    /// One x for each line of the text.
    using CEdges = Tsl::CArray<int>;

    IPreOutText& text;
    CEdges lefts;
    CEdges centers;
    CEdges rights;
    /// The union of the lines.
    Tsl::CRect bounds;
    CEdgeHistogram histogram;

    PreOutAlignment FindAlignment(const IPreOutParagraph& paragraph);
    PreOutAlignment FindAlignmentOfLong(const IPreOutParagraph& paragraph);
    PreOutAlignment FindAlignmentOfShort(const IPreOutParagraph& paragraph);
    bool IsCenteredInText(const IPreOutParagraph& paragraph) const;
    void JustifyLikeNeighbour(IPreOutParagraph& paragraph) const;

    bool AreLeftsAligned(CLineRange lines);
    bool AreRightsAligned(CLineRange lines);
    bool AreEdgesAligned(const CEdges& edges, CLineRange lines, LineFlags skippedLines = {});
    bool AreEdgesClose(const CEdges& edges, CLineRange lines, CLineRange otherLines) const;
    bool EdgesMatchNeighbourLines(const CEdges& edges, CLineRange lines) const;

    int GetEdgeTolerance(int lineIndex) const;
    int GetXHeight(int lineIndex) const { return text.GetLine(lineIndex).GetXHeight(); }
    int PointsToPixels(int points) const;
};

} // namespace Lumora
