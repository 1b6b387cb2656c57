#include "paragraphs/indents/ParagraphIndents.h"

#include "hostapi/textlayout/Paragraph.h"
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

void CalcCentredIndents(CParagraphAlignmentInfo& record, const CIndentsMode& mode)
{
    const Tsl::CRect& item = record.item.GetRect();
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

void CalcSideIndents(CParagraphAlignmentInfo& record, const CIndentsMode& mode)
{
    const Tsl::CRect& item = record.item.GetRect();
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

// The first line's own indent, from the side where the lines start.
void CalcFirstLineIndent(CParagraphAlignmentInfo& record, const CIndentsMode& mode)
{
    const Tsl::CRect& item = record.item.GetRect();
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
            const int mean = isRightToLeft ? record.clusters.right[record.firstLineCluster].GetRoundedMean()
                                           : record.clusters.left[record.firstLineCluster].GetRoundedMean();
            const int start = isRightToLeft ? item.right - mean : mean - item.left;
            if (mode.isPdfEditMode) {
                record.firstLineIndent = start - near;
            } else {
                record.firstLineIndent = std::abs(start) < MinIndent ? -near : Floor100(start) - near;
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
        CalcSideIndents(record, mode);
        CalcFirstLineIndent(record, mode);
    }
    MoveFarFirstLine(record);
    if (!mode.isPdfEditMode || mode.canCorrectInPdfEditMode) {
        CParagraphIndentsFinder::Find(statistics, record.paragraph, record.alignment, record.firstLineIndent,
                                      record.leftIndent, record.rightIndent);
    }
}

} // namespace Lumora
