/*
 * Decides how a paragraph is aligned, justified and indented from where its lines begin, end and
 * have their middles. Calculate replaces the line edges by indices of shared edge clusters and
 * picks an alignment, with a mask of those still possible. CanTakeAlignmentOf and TakeAlignmentOf
 * then let one paragraph adopt another's decision, merging edges and clusters and ruling out
 * alignments on which the two disagree. WriteToHost turns the outcome into host parameters.
 * Calculate has to come first, since the others read its results, and indices can be compared only
 * between paragraphs that use the same clusters.
 */
#include "paragraphs/horizontal/OldParagraphAlignmentInfo.h"

#include "hostapi/textlayout/Paragraph.h"
#include "paragraphs/horizontal/HorizontalParamsTools.h"
#include "paragraphs/horizontal/ScriptJustification.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"
#include "util/Histo.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

// The cluster that every line of [from, to) that has one shares, when two at least do.
int Common(const Tsl::CArray<int>& list, int clusterCount, int from, int to)
{
    return CHisto::FindMaximumInWindow(clusterCount, list.Span(), from, to);
}

} // namespace

// The edges start as the item's own, so an empty paragraph, which Calculate leaves early, keeps
// the full width. The clusters are held by reference and must outlive this object. List
// membership, tab stops and direction are read from the host once, here.
COldParagraphAlignmentInfo::COldParagraphAlignmentInfo(const CTextStreamItem& item, int paragraphIndex,
                                                       const CParagraphEdgeClusters& clusters)
    : item(item),
      paragraphIndex(paragraphIndex),
      paragraph(*item.GetParagraphs()[paragraphIndex]),
      clusters(clusters),
      itemLeft(item.GetRect().left),
      itemRight(item.GetRect().right),
      leftEdge(itemLeft),
      rightEdge(itemRight)
{
    const TextLayout::IParagraph* host = paragraph.GetHostParagraph();
    TSL_ASSERT(host != nullptr);
    isListItem = host->GetListMembership().IsListItem();
    hasTabStops = !host->GetTabStops().empty();
    isRightToLeft = host->GetParams().isRightToLeft;
}

int COldParagraphAlignmentInfo::GetLineCount() const
{
    return paragraph.GetLineCount();
}

int COldParagraphAlignmentInfo::MeanLineHeight() const
{
    return paragraph.GetMeanLineHeight();
}

int COldParagraphAlignmentInfo::WideGap() const
{
    const int height = MeanLineHeight();
    return item.IsTableCell() ? CellGapNumerator * height / CellGapDenominator : WideGapInLines * height;
}

// A first line without a cluster stands at the body exactly when the body has no right edge either.
bool COldParagraphAlignmentInfo::IsFirstLineAtBody() const
{
    if (firstLineCluster == NoCluster) {
        return bodyRight == NoCluster;
    }
    return firstLineCluster == (isRightToLeft ? bodyRight : bodyLeft);
}

// Only the start alignment is the paragraph's own decision; any other may yet be taken from a neighbour.
void COldParagraphAlignmentInfo::Close()
{
    isDecided = alignment == Start();
    if (!isDecided) {
        justify = 0;
    }
}

// Fills three lists with one entry per line, in line order, so index 0 is the first line
// everywhere below. It appends, so a second run would double the lists.
void COldParagraphAlignmentInfo::FindLineClusters()
{
    for (const CTextStreamLine& line : paragraph.GetLines()) {
        lefts.Add(clusters.left.FindNearest(line.leftEdge));
        rights.Add(clusters.right.FindNearest(line.rightEdge));
        centres.Add(clusters.centre.FindNearest((line.leftEdge + line.rightEdge) / 2));
        TSL_ASSERT(lefts.Last() != Tsl::NotFound && rights.Last() != Tsl::NotFound && centres.Last() != Tsl::NotFound);
    }
}

// An empty paragraph, of a cell, takes any alignment.
void COldParagraphAlignmentInfo::Calculate()
{
    const int lineCount = GetLineCount();
    if (lineCount == 0) {
        alignment = Start();
        SetPossible();
        isDecided = true;
        return;
    }
    FindLineClusters();
    // Clusters are taken as ordered from left to right, so the smallest left index and the largest
    // right one stand for the outermost edges.
    leftEdge = Mean(clusters.left, *std::min_element(lefts.begin(), lefts.end()));
    rightEdge = Mean(clusters.right, *std::max_element(rights.begin(), rights.end()));
    firstLineCluster = isRightToLeft ? rights[0] : lefts[0];
    if (lineCount == 1) {
        bodyLeft = lefts[0];
        bodyRight = rights[0];
        bodyCentre = centres[0];
        areLeftEdgesShared = true;
        areRightEdgesShared = true;
        DecideOneLine();
    } else if (lineCount == 2) {
        DecideTwoLines();
    } else {
        DecideManyLines();
    }
}

void COldParagraphAlignmentInfo::DecideOneLine()
{
    const CTextStreamLine& line = paragraph.GetLines()[0];
    const int wideGap = WideGap();
    if (isListItem) {
        alignment = Start();
    } else if (hasTabStops) {
        justify = 1;
        alignment = Start();
    } else {
        const int leftGap = line.leftEdge - itemLeft;
        const int rightGap = itemRight - line.rightEdge;
        if (rightGap < wideGap) {
            alignment = leftGap >= wideGap ? Right : Start();
        } else if (leftGap < wideGap) {
            alignment = Left;
        } else if (std::abs((line.leftEdge + line.rightEdge) / 2 - (itemLeft + itemRight) / 2) < MeanLineHeight()) {
            alignment = Centre;
        } else {
            alignment = item.IsTableCell() ? DecideOneLineByNeighbours() : Start();
        }
    }
    SetPossible();
    Close();
}

// How many one-line neighbours share this line's left (or right) cluster.
int COldParagraphAlignmentInfo::CountNeighbourEdgeMatches(int& lookedAt, bool isLeft) const
{
    int matches = 0;
    lookedAt = 0;
    const std::span<CTextStreamParagraph* const> paragraphs = item.GetParagraphs();
    for (const int neighbour : {paragraphIndex + 1, paragraphIndex - 1}) {
        if (neighbour < 0 || neighbour >= static_cast<int>(paragraphs.size()) ||
            paragraphs[neighbour]->GetLineCount() != 1) {
            continue;
        }
        ++lookedAt;
        const CTextStreamLine& line = paragraphs[neighbour]->GetLines()[0];
        const int cluster =
            isLeft ? clusters.left.FindNearest(line.leftEdge) : clusters.right.FindNearest(line.rightEdge);
        if (cluster != NoCluster && cluster == (isLeft ? lefts[0] : rights[0])) {
            ++matches;
        }
    }
    return matches;
}

// A cell's one line far from both sides follows the cells above and below it.
int COldParagraphAlignmentInfo::DecideOneLineByNeighbours() const
{
    int lookedAt = 0;
    const int leftMatches = CountNeighbourEdgeMatches(lookedAt, true);
    const int rightMatches = CountNeighbourEdgeMatches(lookedAt, false);
    if (leftMatches > rightMatches) {
        return Left;
    }
    if (leftMatches < rightMatches) {
        return Right;
    }
    // The two counts are equal here. Below lookedAt they settle nothing, and the start alignment
    // stands. When they equal it, as they also do without a one-line neighbour, the distances to
    // the item's sides decide.
    if (leftMatches != lookedAt) {
        return Start();
    }
    const bool isFarFromLeft = std::abs(Mean(clusters.left, bodyLeft) - itemLeft) > NearEdge;
    const bool isNearRight = std::abs(Mean(clusters.right, bodyRight) - itemRight) <= NearEdge;
    if (isRightToLeft) {
        return isFarFromLeft || isNearRight ? Right : Left;
    }
    return isFarFromLeft && isNearRight ? Right : Left;
}

void COldParagraphAlignmentInfo::DecideTwoLines()
{
    TSL_ASSERT(GetLineCount() == 2);
    // Whether an edge is shared has to be noted before the body cluster is overwritten. On the
    // start side the second line gives the body, as the first may be indented; on the end side,
    // without a shared cluster, the first line does, as the last may stop short.
    bodyLeft = Common(lefts, clusters.left.Size(), 0, 2);
    areLeftEdgesShared = bodyLeft != NoCluster;
    if (!isRightToLeft) {
        bodyLeft = lefts[1];
    }
    bodyRight = Common(rights, clusters.right.Size(), 0, 2);
    areRightEdgesShared = bodyRight != NoCluster;
    if (isRightToLeft) {
        bodyRight = rights[1];
    }
    bodyCentre = Common(centres, clusters.centre.Size(), 0, 2);
    if (bodyLeft == NoCluster && isRightToLeft) {
        bodyLeft = lefts[0];
    }
    if (bodyRight == NoCluster && !isRightToLeft) {
        bodyRight = rights[0];
    }
    TSL_ASSERT(bodyLeft != NoCluster && bodyRight != NoCluster);
    alignment = Start();
    const bool areStartsShared = isRightToLeft ? areRightEdgesShared : areLeftEdgesShared;
    const bool areEndsShared = isRightToLeft ? areLeftEdgesShared : areRightEdgesShared;
    // In left-to-right text, left clusters 0, 0 with right ones 3, 2 keep the start, justified if
    // cluster 3 lies within NearEdge of the item's right side. Left clusters 1, 0 with right ones
    // 3, 3 give the end alignment, unless there are tab stops.
    if (areStartsShared) {
        const int endDistance = isRightToLeft ? std::abs(Mean(clusters.left, bodyLeft) - itemLeft)
                                              : std::abs(Mean(clusters.right, bodyRight) - itemRight);
        if (endDistance <= NearEdge) {
            justify = 1;
        }
    } else if (!hasTabStops && areEndsShared) {
        alignment = End();
    }
    mask = hasTabStops ? Bit(Start()) : Bit(Left) | Bit(Right);
    Close();
    if (!hasTabStops && bodyCentre != NoCluster) {
        mask |= Bit(Centre);
        if (!areLeftEdgesShared && !areRightEdgesShared) {
            alignment = Centre;
        }
    }
}

// Counts the lines that stand in unbroken runs of one cluster, leaving out runs shorter than
// MinJustifiedRun. If that were 3, clusters 0, 0, 0, 1, 2, 2 would give 3.
int COldParagraphAlignmentInfo::SumOfLongRuns(const Tsl::CArray<int>& list) const
{
    int sum = 0;
    for (int start = 0; start < list.Size();) {
        int end = start + 1;
        while (end < list.Size() && list[end] == list[start]) {
            ++end;
        }
        if (end - start >= MinJustifiedRun) {
            sum += end - start;
        }
        start = end;
    }
    return sum;
}

void COldParagraphAlignmentInfo::FindManyLineBodies(bool& isStartSet, bool& isEndSet)
{
    const int count = GetLineCount();
    areLeftEdgesShared = Common(lefts, clusters.left.Size(), 0, count) != NoCluster;
    areRightEdgesShared = Common(rights, clusters.right.Size(), 0, count) != NoCluster;
    // The first line of a paragraph starts at its own place.
    bodyLeft = Common(lefts, clusters.left.Size(), isRightToLeft ? 0 : 1, count);
    bodyRight = Common(rights, clusters.right.Size(), isRightToLeft ? 1 : 0, count);
    bodyCentre = Common(centres, clusters.centre.Size(), 0, count);
    // Taken before the fallback below: an end cluster found without the last line sets the body
    // but leaves isEndSet false, so DecideManyLines does not treat it as an edge common to all
    // lines.
    isStartSet = (isRightToLeft ? bodyRight : bodyLeft) != NoCluster;
    isEndSet = (isRightToLeft ? bodyLeft : bodyRight) != NoCluster;
    // The last line ends where its text does.
    if (isRightToLeft && bodyLeft == NoCluster) {
        bodyLeft = Common(lefts, clusters.left.Size(), 0, count - 1);
    }
    if (!isRightToLeft && bodyRight == NoCluster) {
        bodyRight = Common(rights, clusters.right.Size(), 0, count - 1);
    }
}

void COldParagraphAlignmentInfo::DecideManyLines()
{
    const int count = GetLineCount();
    TSL_ASSERT(count >= 3);
    bool isStartSet = false;
    bool isEndSet = false;
    FindManyLineBodies(isStartSet, isEndSet);
    // Long runs on both sides over at least half the lines mean justified text, even if some lines
    // break the common edge. Of 7 lines, 4 in such runs on each side suffice, as 8 >= 7. A side
    // without a body cluster leaves the opposite alignment possible as well.
    if (2 * SumOfLongRuns(lefts) >= count && 2 * SumOfLongRuns(rights) >= count) {
        justify = 1;
        isDecided = true;
        alignment = Start();
        mask = Bit(Start()) | (bodyLeft == NoCluster ? Bit(Right) : 0) | (bodyRight == NoCluster ? Bit(Left) : 0);
        return;
    }
    if (!isStartSet) {
        if (!hasTabStops && isEndSet) {
            alignment = End();
            mask = Bit(End());
            isDecided = false;
        }
    } else {
        DecideByLastLine();
    }
    // An empty mask here means that no side was found, so a shared centre becomes the choice;
    // otherwise it is just added as a possibility. With tab stops the centre is not considered,
    // and an empty mask falls back to an undecided start.
    if (!hasTabStops && bodyCentre != NoCluster) {
        if (mask == 0) {
            alignment = Centre;
        }
        mask |= Bit(Centre);
    } else if (mask == 0) {
        isDecided = false;
        alignment = Start();
        mask = Bit(Start());
    }
}

// A last line that ends about where the one before it does closes a justified paragraph.
void COldParagraphAlignmentInfo::DecideByLastLine()
{
    const int count = GetLineCount();
    const auto& lines = paragraph.GetLines();
    const int lastStep = isRightToLeft ? lines[count - 2].leftEdge - lines[count - 1].leftEdge
                                       : lines[count - 1].rightEdge - lines[count - 2].rightEdge;
    const bool isEndSideSet = (isRightToLeft ? bodyLeft : bodyRight) != NoCluster;
    alignment = Start();
    mask = Bit(Start());
    isDecided = isEndSideSet && lastStep < MeanLineHeight();
    if (isDecided) {
        justify = 1;
    }
}

// Paragraphs of one direction share a decision when the other allows the alignment and their edges agree.
bool COldParagraphAlignmentInfo::CanTakeAlignmentOf(const COldParagraphAlignmentInfo& other) const
{
    if (isRightToLeft != other.isRightToLeft || GetLineCount() == 0 || other.GetLineCount() == 0) {
        return false;
    }
    // The question is one-sided: this paragraph's mask must allow the other's alignment, not the
    // reverse. Two empty masks agree at once, while an empty one here against a set one there
    // fails the next test.
    if (mask == 0 && other.mask == 0) {
        return true;
    }
    if ((mask & Bit(other.alignment)) == 0) {
        return false;
    }
    return other.IsJustified() ? CanTakeJustified(other) : CanTakeUnjustified(other);
}

bool COldParagraphAlignmentInfo::CanTakeUnjustified(const COldParagraphAlignmentInfo& other) const
{
    const bool isOneLine = GetLineCount() == 1;
    int difference = 0;
    switch (other.alignment) {
    case Centre: {
        if (bodyCentre != other.bodyCentre) {
            return false;
        }
        if (!isOneLine) {
            return true;
        }
        // A lone line that nearly fills the item has its middle near the centre whatever its
        // alignment, so it needs a wide gap on at least one side to follow a centred paragraph.
        const CTextStreamLine& line = paragraph.GetLines()[0];
        return line.leftEdge - itemLeft >= WideGap() || itemRight - line.rightEdge >= WideGap();
    }
    case Right:
        if ((isRightToLeft && firstLineCluster != other.firstLineCluster) ||
            (bodyRight != other.bodyRight && !(isRightToLeft && isOneLine)) ||
            (!isRightToLeft && areRightEdgesShared != other.areRightEdgesShared)) {
            return false;
        }
        difference = leftEdge - other.leftEdge;
        break;
    case Left:
        // In left-to-right text Left is the start side, so the first lines must agree, but a
        // one-line paragraph may differ in body: standing at cluster 2, it can follow one whose
        // first line is at 2 and whose body is at 0. In right-to-left text Left is the end side,
        // and the bodies must agree, as must whether the lines share that edge. The case above
        // mirrors this.
        if ((!isRightToLeft && firstLineCluster != other.firstLineCluster) ||
            (bodyLeft != other.bodyLeft && !(!isRightToLeft && isOneLine)) ||
            (isRightToLeft && areLeftEdgesShared != other.areLeftEdgesShared)) {
            return false;
        }
        difference = rightEdge - other.rightEdge;
        break;
    default:
        TSL_FAIL();
        return false;
    }
    return std::abs(difference) < MaxEdgeDifferenceInTolerances * clusters.tolerance || isOneLine ||
           other.GetLineCount() == 1;
}

bool COldParagraphAlignmentInfo::CanTakeJustified(const COldParagraphAlignmentInfo& other) const
{
    const bool isMultiLine = GetLineCount() > 1;
    // First lines may differ in one case: a two-line paragraph with its first line off the body
    // can follow one whose first line is at it.
    if (firstLineCluster != other.firstLineCluster &&
        !(GetLineCount() == 2 && !IsFirstLineAtBody() && other.IsFirstLineAtBody())) {
        return false;
    }
    if (bodyLeft != other.bodyLeft && isMultiLine) {
        return false;
    }
    if (bodyRight != other.bodyRight) {
        if (isMultiLine) {
            return false;
        }
    } else if (isMultiLine) {
        if (other.GetLineCount() == 1) {
            return true;
        }
        if (std::abs(leftEdge - other.leftEdge) >= clusters.tolerance ||
            std::abs(rightEdge - other.rightEdge) >= clusters.tolerance) {
            return false;
        }
    }
    // This paragraph's end edge may not pass the body of one with several lines. In left-to-right
    // text, with the other's body at right cluster 3, an edge nearest to cluster 2 is accepted and
    // one nearest to 4 is refused.
    if (other.GetLineCount() > 1) {
        if (isRightToLeft) {
            return clusters.left.FindNearest(leftEdge) >= other.bodyLeft;
        }
        return clusters.right.FindNearest(rightEdge) <= other.bodyRight;
    }
    return true;
}

void COldParagraphAlignmentInfo::TakeAlignmentOf(const COldParagraphAlignmentInfo& other)
{
    TSL_ASSERT(&clusters == &other.clusters && isRightToLeft == other.isRightToLeft);
    // An empty mask sets no limits, so it first becomes the other's; the intersection below then
    // leaves what both allow. Left, Right and Centre against Left and Centre leave Left and
    // Centre.
    if (mask == 0) {
        mask = other.mask;
    }
    alignment = other.alignment;
    isDecided = other.isDecided;
    mask &= other.mask;
    TSL_ASSERT(mask == 0 || (mask & Bit(alignment)) != 0);
    leftEdge = std::min(leftEdge, other.leftEdge);
    rightEdge = std::max(rightEdge, other.rightEdge);
    TakeSideClusters(other);
    TakeFirstLine(other);
    // Comes last, because both steps above can clear isDecided, and they test this paragraph's own
    // justification as it was before.
    if (other.IsJustified() && isDecided) {
        justify = 1;
    }
}

void COldParagraphAlignmentInfo::TakeSideClusters(const COldParagraphAlignmentInfo& other)
{
    // A missing centre, or any centre once Centre is chosen, is taken from the other paragraph.
    // When both have one and they differ, the alignment is ruled out: with Left chosen, centres 1
    // and 2 clear the Centre bit. The sides below work alike, except that justified text takes
    // both of their clusters from the other.
    if ((mask & Bit(Centre)) != 0 || alignment == Centre) {
        if (bodyCentre == NoCluster || alignment == Centre) {
            bodyCentre = other.bodyCentre;
        } else if (other.bodyCentre != NoCluster && other.bodyCentre != bodyCentre) {
            mask &= ~Bit(Centre);
        }
    }
    if (!((mask & Bit(Left)) == 0 && alignment != Left && !isDecided && !IsJustified())) {
        if (bodyLeft == NoCluster || alignment == Left || IsJustified()) {
            bodyLeft = other.bodyLeft;
        } else if (other.bodyLeft != NoCluster && other.bodyLeft != bodyLeft) {
            mask &= ~Bit(Left);
            isDecided = false;
        }
    }
    if ((mask & Bit(Right)) != 0 || alignment == Right || isDecided || IsJustified()) {
        if (bodyRight == NoCluster || alignment == Right || IsJustified()) {
            bodyRight = other.bodyRight;
        } else if (other.bodyRight != NoCluster && other.bodyRight != bodyRight) {
            mask &= ~Bit(Right);
        }
    }
}

void COldParagraphAlignmentInfo::TakeFirstLine(const COldParagraphAlignmentInfo& other)
{
    if ((mask & Bit(Start())) == 0 && alignment != Start() && !isDecided && !IsJustified()) {
        return;
    }
    // Runs after TakeSideClusters, so this paragraph's first line is measured against the merged
    // body. Where the start is merely possible, differing first lines rule it out. Where it is
    // chosen, or the text is justified, the other's cluster is taken if both first lines are at
    // their bodies or both are off them.
    if (firstLineCluster != NoCluster && !IsJustified() && alignment != Start()) {
        if (other.firstLineCluster != NoCluster && other.firstLineCluster != firstLineCluster) {
            isDecided = false;
            mask &= ~Bit(Start());
        }
    } else if (IsFirstLineAtBody() == other.IsFirstLineAtBody()) {
        firstLineCluster = other.firstLineCluster;
    }
}

void COldParagraphAlignmentInfo::WriteToHost()
{
    TextLayout::IParagraph& host = *paragraph.GetHostParagraph();
    auto justification = static_cast<TextLayout::Justification>(justify);
    if (justify == 1) {
        CheckCjkAndThaiJustification(paragraph, justification);
        if (justification == TextLayout::Justification::BetweenWords) {
            CheckArabicJustification(paragraph, justification);
        }
    }
    // A paragraph with a drop cap is neither centred nor set right. The alignment itself is
    // changed, so the side indents below are worked out for Left.
    if ((alignment == Centre || alignment == Right) && host.GetDropCapLength() > 0) {
        justification = TextLayout::Justification::BetweenWords;
        alignment = Left;
    }
    TextLayout::CParagraphParams& params = host.GetParams();
    params.alignment = static_cast<TextLayout::ParagraphAlignment>(alignment);
    // With an empty mask the alignment is still written, but the indents are zeroed and the
    // justification is left as the host has it.
    if (mask == 0) {
        params.leftIndent = 0;
        params.firstLineIndent = 0;
        params.rightIndent = 0;
        return;
    }
    params.justification = justification;
    if (alignment == Centre) {
        WriteCentreIndents();
        return;
    }
    WriteSideIndents();
    // The tab limit is computed from the written indents, so this has to follow WriteSideIndents.
    if (bodyLeft != NoCluster && bodyRight != NoCluster) {
        SnapLastTabStop(paragraph, false, {Mean(clusters.left, bodyLeft), Mean(clusters.right, bodyRight)});
    }
}

// A centred paragraph shifted to one side by more than a little is indented on the other.
void COldParagraphAlignmentInfo::WriteCentreIndents() const
{
    TextLayout::CParagraphParams& params = paragraph.GetHostParagraph()->GetParams();
    const int middle = (itemLeft + itemRight) / 2;
    const int byEdges = middle - (leftEdge + rightEdge) / 2;
    const int byCluster = bodyCentre == NoCluster ? byEdges : middle - Mean(clusters.centre, bodyCentre);
    // An indent on one side moves a centred line by half its size, hence the doubling. The smaller
    // offset wins: in an item from 0 to 10000, edges 2000 and 7000 give 500, a cluster mean of
    // 4600 gives 400, and the shift is 800.
    int shift = 2 * (std::abs(2 * byEdges) < std::abs(2 * byCluster) ? byEdges : byCluster);
    if (std::abs(shift) < MinCentreOffset) {
        shift = 0;
    }
    if (shift < 0) {
        params.leftIndent = 0;
        params.rightIndent = FloorToMultiple(std::min(-shift, itemRight - rightEdge), IndentStep);
    } else {
        params.leftIndent = FloorToMultiple(std::min(shift, leftEdge - itemLeft), IndentStep);
        params.rightIndent = 0;
    }
    params.firstLineIndent = 0;
}

// The side that the alignment puts the text against keeps the cluster it decided; the other side takes the
// cluster of the paragraph's own edge, when it has more than a line.
void COldParagraphAlignmentInfo::ChooseWrittenBodies()
{
    const bool isMultiLine = paragraph.GetHostParagraph()->GetLineCount() >= 2;
    if (alignment == Right) {
        bodyLeft = isMultiLine ? clusters.left.FindNearest(leftEdge) : NoCluster;
        if (bodyRight == NoCluster) {
            bodyRight = clusters.right.FindNearest(rightEdge);
        }
    } else {
        bodyRight = isMultiLine ? clusters.right.FindNearest(rightEdge) : NoCluster;
        if (bodyLeft == NoCluster) {
            bodyLeft = clusters.left.FindNearest(leftEdge);
        }
    }
}

// Small indents are none; an indent on the side the text is aligned to loses a little slack, and is none when the
// text stands less than a few line heights from the edge.
int COldParagraphAlignmentInfo::CalcIndent(int distance, bool isAlignedSide) const
{
    const int farFromEdge = RoundDiv(std::int64_t{FarLeftInTenthLines} * MeanLineHeight(), 10);
    if ((isAlignedSide && distance < farFromEdge) || std::abs(distance) < MinIndent) {
        return 0;
    }
    const int slack = isAlignedSide ? std::min(std::max(distance, 0), MaxIndentSlack) : 0;
    return FloorToMultiple(distance - slack, IndentStep);
}

void COldParagraphAlignmentInfo::WriteSideIndents()
{
    TextLayout::CParagraphParams& params = paragraph.GetHostParagraph()->GetParams();
    ChooseWrittenBodies();
    // The outermost edge in each cluster is used, so an indent does not cut into lines that stand
    // further out than the mean. The flag is set for the side opposite the alignment: the left
    // indent of a Right paragraph, the right indent of a Left one.
    const int left =
        bodyLeft == NoCluster ? 0 : CalcIndent(clusters.left[bodyLeft].Min() - itemLeft, alignment == Right);
    const int right =
        bodyRight == NoCluster ? 0 : CalcIndent(itemRight - clusters.right[bodyRight].Max(), alignment == Left);
    params.leftIndent = left;
    params.rightIndent = std::max(right, 0);
    params.firstLineIndent = 0;
    if (firstLineCluster == NoCluster) {
        return;
    }
    const auto wholePoints = [](int indent) {
        return std::abs(indent) >= MinIndent ? FloorToMultiple(indent, IndentStep) : 0;
    };
    // The first-line indent is relative to the start indent, which is therefore subtracted; a
    // first line further out than the body gives a negative value. With the item's left edge at 0,
    // a left indent of 1000 and a first line at 1600 give 600, if IndentStep divides 1600 and
    // MinIndent is no larger.
    if (!isRightToLeft && alignment != Right && bodyLeft != NoCluster) {
        params.firstLineIndent = wholePoints(Mean(clusters.left, firstLineCluster) - itemLeft) - left;
    } else if (isRightToLeft && alignment != Left && bodyRight != NoCluster) {
        params.firstLineIndent = wholePoints(itemRight - Mean(clusters.right, firstLineCluster)) - right;
    }
}

} // namespace Lumora
