#pragma once

#include "paragraphs/horizontal/ParagraphEdgeClusters.h"
#include "tessil/Array.h"

#include <cstdint>

namespace Lumora {

class CTextStreamItem;
class CTextStreamParagraph;

/// What the rules of the old path decide of one paragraph of a stream item: the clusters of its line edges, the
/// alignments that its shape allows, the one chosen, and whether the paragraph decided it alone. Records of similar
/// paragraphs share their decisions, and the record writes its alignment and indents into the host paragraph.
/// Lengths are in 1/7200 inch in the item's frame; a cluster is an index into the item's clusters, -1 for none.
class COldParagraphAlignmentInfo {
public:
    COldParagraphAlignmentInfo(const CTextStreamItem& item, int paragraphIndex, const CParagraphEdgeClusters& clusters);

    static constexpr int NoCluster = -1;
    enum Alignment { Left = 0, Centre = 1, Right = 2 };

    const CTextStreamParagraph& GetParagraph() const { return paragraph; }
    int GetLineCount() const;

    void Calculate();
    bool CanTakeAlignmentOf(const COldParagraphAlignmentInfo& other) const;
    void TakeAlignmentOf(const COldParagraphAlignmentInfo& other);
    void WriteToHost();

private:
    /// Distances to the item's edges: a gap of this many line heights is wide, a third less in a table cell.
    static constexpr int WideGapInLines = 2;
    static constexpr int CellGapNumerator = 3;
    static constexpr int CellGapDenominator = 4;
    /// A body edge within this of the item's edge stands at it.
    static constexpr int NearEdge = 1200;
    /// Runs of equal edges this long are the lines of justified text.
    static constexpr int MinJustifiedRun = 4;
    /// Indents of less than this are none, and those above it are whole points, less a little slack for right text.
    static constexpr int MinIndent = 700;
    static constexpr int MinCentreOffset = 300;
    static constexpr int MaxIndentSlack = 200;
    static constexpr int IndentStep = 100;
    /// A right-aligned paragraph nearer to the left than this many line heights starts at the left.
    static constexpr int FarLeftInTenthLines = 25;
    /// Edges of two paragraphs more than this many tolerances apart do not go together.
    static constexpr int MaxEdgeDifferenceInTolerances = 10;

    const CTextStreamItem& item;
    int paragraphIndex;
    const CTextStreamParagraph& paragraph;
    const CParagraphEdgeClusters& clusters;
    int itemLeft;
    int itemRight;
    bool isListItem;
    bool hasTabStops;
    bool isRightToLeft;
    int firstLineCluster = NoCluster;
    int bodyLeft = NoCluster;
    int bodyRight = NoCluster;
    int bodyCentre = NoCluster;
    bool areLeftEdgesShared = false;
    bool areRightEdgesShared = false;
    int leftEdge;
    int rightEdge;
    int alignment = Left;
    int justify = 0;
    std::uint32_t mask = 0;
    bool isDecided = false;
    /// The clusters of each line.
    Tsl::CArray<int> lefts;
    Tsl::CArray<int> rights;
    Tsl::CArray<int> centres;

    int Start() const { return isRightToLeft ? Right : Left; }
    int End() const { return isRightToLeft ? Left : Right; }
    static std::uint32_t Bit(int value) { return 1U << value; }
    int Mean(const CValueSeriesClusters& set, int cluster) const { return set[cluster].GetRoundedMean(); }
    int MeanLineHeight() const;
    int WideGap() const;
    bool IsJustified() const { return justify == 1; }
    bool IsFirstLineAtBody() const;
    void SetPossible() { mask = isListItem || hasTabStops ? Bit(alignment) : Bit(Left) | Bit(Centre) | Bit(Right); }
    void Close();

    void FindLineClusters();
    void DecideOneLine();
    int CountNeighbourEdgeMatches(int& lookedAt, bool isLeft) const;
    int DecideOneLineByNeighbours() const;
    void DecideTwoLines();
    void FindManyLineBodies(bool& isStartSet, bool& isEndSet);
    void DecideManyLines();
    void DecideByLastLine();
    int SumOfLongRuns(const Tsl::CArray<int>& list) const;
    bool CanTakeUnjustified(const COldParagraphAlignmentInfo& other) const;
    bool CanTakeJustified(const COldParagraphAlignmentInfo& other) const;
    void TakeSideClusters(const COldParagraphAlignmentInfo& other);
    void TakeFirstLine(const COldParagraphAlignmentInfo& other);
    void WriteCentreIndents() const;
    void ChooseWrittenBodies();
    int CalcIndent(int distance, bool isAlignedSide) const;
    void WriteSideIndents();
};

} // namespace Lumora
