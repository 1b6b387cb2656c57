#include "paragraphs/indents/ParagraphIndents.h"

#include "hostapi/textlayout/Paragraph.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "paragraphs/horizontal/ParagraphAlignmentInfo.h"
#include "paragraphs/indents/ParagraphIndentsFinder.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

using enum TextLayout::ParagraphAlignment;

// Indents are whole multiples of this, and smaller ones are none; a centred paragraph must stand off by more.
constexpr int IndentStep = 100;
constexpr int MinIndent = 700;
constexpr int MinCentreOffset = 300;
// Of the gap on the unaligned side, as much is slack of the line breaks and not an indent.
constexpr int MaxIndentSlack = 200;
// A gap on the unaligned side narrower than this many half line heights is only the ragged end of the lines.
constexpr int RaggedGapHalfLines = 5;
// A one-line paragraph whose first line starts this far in is indented as a whole.
constexpr int MaxFirstLineIndent = 5000;

int Floor100(int value)
{
    return FloorToMultiple(value, IndentStep);
}

int HalfLinesGap(int lineHeight)
{
    const int product = RaggedGapHalfLines * lineHeight;
    return product >= 1 ? (product + 1) / 2 : (product - 1) / 2;
}

// Where the item's text starts and ends, from which its indents are measured.
struct CTextSides {
    int left = 0;
    int right = 0;
};

// The item's sides, short of what lies beyond everything that stands on its page. A column may take its width from
// the page before or after, and on a book's facing pages the text stands at other places on the paper: that column
// reaches into this page's margin, which is no indent of this page's paragraphs.
CTextSides FindItemSides(const CTextStreamItem& item, const CIndentsMode& mode)
{
    CTextSides sides{item.GetRect().left, item.GetRect().right};
    // An edited document keeps its geometry as it is, margins and all.
    if (mode.isPdfEditMode) {
        return sides;
    }
    Tsl::CRect content;
    for (const CBriefPageElement* element : item.GetPage().GetElements()) {
        content |= element->GetRect();
    }
    if (content.IsEmpty()) {
        return sides;
    }
    content = item.PixelRectToItem(content);
    sides.left = std::max(sides.left, content.left);
    sides.right = std::min(sides.right, content.right);
    return sides;
}

// An item keeps a margin around its text (a column is as wide as its blocks, which lie a little outside their
// letters): when the outermost edges of the item's lines lie within the least indent of its side, that side is taken
// where they lie, so that the margin is not counted into the indents of some paragraphs while it is dropped as none
// from the others.
CTextSides FindTextSides(const CParagraphAlignmentInfo& record, const CIndentsMode& mode)
{
    CTextSides sides = FindItemSides(record.item, mode);
    if (mode.isPdfEditMode) {
        return sides;
    }
    const CValueSeriesClusters& lefts = record.clusters.left;
    const CValueSeriesClusters& rights = record.clusters.right;
    if (lefts.Size() > 0 && std::abs(lefts[0].Min() - sides.left) < MinIndent) {
        sides.left = lefts[0].Min();
    }
    if (rights.Size() > 0 && std::abs(sides.right - rights[rights.Size() - 1].Max()) < MinIndent) {
        sides.right = rights[rights.Size() - 1].Max();
    }
    return sides;
}

void CalcCentredIndents(CParagraphAlignmentInfo& record, const CIndentsMode& mode)
{
    const CTextSides item = FindItemSides(record.item, mode);
    const int offset = 2 * ((item.left + item.right) / 2 - (record.leftEdge + record.rightEdge) / 2);
    const int shift = std::abs(offset) < MinCentreOffset && !mode.isPdfEditMode ? 0 : offset;
    if (shift >= 0) {
        record.leftIndent = mode.isPdfEditMode ? shift : Floor100(std::min(shift, record.leftEdge - item.left));
        record.rightIndent = 0;
    } else {
        record.leftIndent = 0;
        record.rightIndent = mode.isPdfEditMode ? -shift : Floor100(std::min(-shift, item.right - record.rightEdge));
    }
    record.firstLineIndent = 0;
}

// The side that the paragraph is aligned to keeps the cluster of its lines; a single line shows only that side.
void ChooseBodyClusters(CParagraphAlignmentInfo& record)
{
    const bool isShort = record.paragraph.GetHostParagraph()->GetLineCount() < 2;
    if (record.alignment == Right) {
        record.bodyLeft =
            isShort ? CParagraphAlignmentInfo::NoCluster : record.clusters.left.FindNearest(record.leftEdge);
        if (record.bodyRight == CParagraphAlignmentInfo::NoCluster) {
            record.bodyRight = record.clusters.right.FindNearest(record.rightEdge);
        }
    } else {
        record.bodyRight =
            isShort ? CParagraphAlignmentInfo::NoCluster : record.clusters.right.FindNearest(record.rightEdge);
        if (record.bodyLeft == CParagraphAlignmentInfo::NoCluster) {
            record.bodyLeft = record.clusters.left.FindNearest(record.leftEdge);
        }
    }
}

// The gap to the item's side. On the side that the paragraph is not aligned to, a gap too small to be meant is none,
// and part of a larger one is the slack of the line breaks.
int CalcSideIndent(int gap, bool isRaggedSide, int raggedGap, const CIndentsMode& mode)
{
    if (mode.isPdfEditMode) {
        return gap;
    }
    if (isRaggedSide && gap < raggedGap) {
        return 0;
    }
    if (std::abs(gap) < MinIndent) {
        return 0;
    }
    const int slack = isRaggedSide ? std::min(std::max(gap, 0), MaxIndentSlack) : 0;
    return Floor100(gap - slack);
}

void CalcSideIndents(CParagraphAlignmentInfo& record, const CTextSides& item, const CIndentsMode& mode)
{
    const int raggedGap = HalfLinesGap(record.paragraph.GetMeanLineHeight());
    record.leftIndent = 0;
    if (record.bodyLeft != CParagraphAlignmentInfo::NoCluster) {
        const int gap = record.clusters.left[record.bodyLeft].Min() - item.left;
        record.leftIndent = CalcSideIndent(gap, record.alignment == Right, raggedGap, mode);
    }
    record.rightIndent = 0;
    if (record.bodyRight != CParagraphAlignmentInfo::NoCluster) {
        const int gap = item.right - record.clusters.right[record.bodyRight].Max();
        record.rightIndent = CalcSideIndent(gap, record.alignment == Left, raggedGap, mode);
    }
}

// How far in from the near side of the item's text a cluster of line edges lies.
int DistanceFromNearSide(const CParagraphAlignmentInfo& record, const CTextSides& item, int cluster)
{
    return record.IsRightToLeft() ? item.right - record.clusters.right[cluster].GetRoundedMean()
                                  : record.clusters.left[cluster].GetRoundedMean() - item.left;
}

// The first line's own indent, from the side where the lines start. It is counted from where the body starts: when the
// body stands off the side by too little to be an indent, that offset is no more part of the first line's indent than
// of the others'.
void CalcFirstLineIndent(CParagraphAlignmentInfo& record, const CTextSides& item, const CIndentsMode& mode)
{
    const bool isRightToLeft = record.IsRightToLeft();
    const int body = isRightToLeft ? record.bodyRight : record.bodyLeft;
    const bool applies = isRightToLeft ? record.alignment != Left : record.alignment != Right;
    record.firstLineIndent = 0;
    if (applies && record.firstLineCluster != CParagraphAlignmentInfo::NoCluster &&
        body != CParagraphAlignmentInfo::NoCluster) {
        int& near = record.NearIndent();
        if (record.paragraph.GetLineCount() <= 1) {
            record.firstLineIndent = near;
            near = 0;
        } else {
            const int start = DistanceFromNearSide(record, item, record.firstLineCluster);
            if (mode.isPdfEditMode) {
                record.firstLineIndent = start - near;
            } else if (std::abs(start) < MinIndent) {
                record.firstLineIndent = -near;
            } else if (near == 0) {
                const int fromBody = start - DistanceFromNearSide(record, item, body);
                record.firstLineIndent = std::abs(fromBody) < MinIndent ? 0 : Floor100(fromBody);
            } else {
                record.firstLineIndent = Floor100(start) - near;
            }
        }
    }
    record.rightIndent = std::max(record.rightIndent, 0);
}

// A single line that starts far in is a short paragraph set in from the side, not a first line.
void MoveFarFirstLine(CParagraphAlignmentInfo& record)
{
    if (record.paragraph.GetLineCount() != 1 || record.firstLineIndent <= MaxFirstLineIndent) {
        return;
    }
    int& near = record.NearIndent();
    if (near == 0) {
        near = record.firstLineIndent;
        record.firstLineIndent = 0;
    }
}

} // namespace

void CalculateParagraphIndents(CParagraphAlignmentInfo& record, const CIndentsMode& mode,
                               const CParagraphIndentItemStatistics& statistics)
{
    if (record.alignment == Center) {
        CalcCentredIndents(record, mode);
    } else {
        ChooseBodyClusters(record);
        const CTextSides sides = FindTextSides(record, mode);
        CalcSideIndents(record, sides, mode);
        CalcFirstLineIndent(record, sides, mode);
    }
    MoveFarFirstLine(record);
    if (!mode.isPdfEditMode || mode.canCorrectInPdfEditMode) {
        CParagraphIndentsFinder::Find(statistics, record.paragraph, record.alignment, record.firstLineIndent,
                                      record.leftIndent, record.rightIndent);
    }
}

} // namespace Lumora
