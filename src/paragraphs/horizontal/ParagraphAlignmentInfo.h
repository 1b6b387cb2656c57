#pragma once

#include "hostapi/textlayout/ParagraphParams.h"
#include "paragraphs/horizontal/HorizontalParamsTools.h"
#include "paragraphs/horizontal/ParagraphEdgeClusters.h"

namespace Lumora {

class CTextStreamItem;
class CTextStreamParagraph;

/// What is decided of the horizontal layout of one paragraph of a stream item: the clusters that its line edges
/// belong to, its alignment, justification and three indents. The trained steps fill it in turn, paragraphs that go
/// together copy each other's values, and the record then writes them into its host paragraph. Lengths are in
/// 1/7200 inch in the item's frame; a cluster is an index into the item's clusters.
struct CParagraphAlignmentInfo {
    static constexpr int NoCluster = -1;
    static constexpr int NoIndent = -1;

    const CTextStreamItem& item;
    int paragraphIndex;
    const CTextStreamParagraph& paragraph;
    const CParagraphEdgeClusters& clusters;
    /// Of the first line's edge on the side where the lines start.
    int firstLineCluster = NoCluster;
    int bodyLeft = NoCluster;
    int bodyRight = NoCluster;
    int bodyCentre = NoCluster;
    /// The outermost edge clusters that the lines reach; the item's sides until they are found.
    int leftEdge;
    int rightEdge;
    TextLayout::ParagraphAlignment alignment = TextLayout::ParagraphAlignment::Left;
    TextLayout::Justification justification = TextLayout::Justification::None;
    /// From the indent on the side where the lines start.
    int firstLineIndent = NoIndent;
    int leftIndent = NoIndent;
    int rightIndent = NoIndent;

    /// The paragraph at the index must have a host paragraph.
    CParagraphAlignmentInfo(const CTextStreamItem& item, int paragraphIndex, const CParagraphEdgeClusters& clusters);

    bool IsRightToLeft() const;
    int LineCount() const;
    /// The near side is where the lines start: the left for left-to-right text.
    int& NearIndent() { return IsRightToLeft() ? rightIndent : leftIndent; }
    int NearIndent() const { return IsRightToLeft() ? rightIndent : leftIndent; }
    int& FarIndent() { return IsRightToLeft() ? leftIndent : rightIndent; }
    int FarIndent() const { return IsRightToLeft() ? leftIndent : rightIndent; }

    /// Finds the clusters of the lines and the edges. A paragraph without lines keeps what it had.
    void Calculate();
    void WriteToHost() const;

private:
    void FindBodyClusters(const Tsl::CArray<int>& lefts, const Tsl::CArray<int>& rights,
                          const Tsl::CArray<int>& centres);
    void SnapTabStops() const;
    /// A one-line paragraph whose first line moves takes its tabs along.
    void MoveTabs(int shift) const;
};

} // namespace Lumora
