/*
 * Turns the raw line edges of one paragraph into cluster indexes, picks the cluster that stands
 * for each side of its body, and later copies the finished values into the host paragraph.
 * Calculate comes first and fills the clusters and outer edges; alignment and indents are then set
 * from outside, and WriteToHost ends the sequence. Tabs are adjusted during the write, because
 * their shift depends on the indent that the host still holds.
 */
#include "paragraphs/horizontal/ParagraphAlignmentInfo.h"

#include "hostapi/textlayout/Paragraph.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"
#include "util/Histo.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr char16_t Tab = u'\t';

} // namespace

CParagraphAlignmentInfo::CParagraphAlignmentInfo(const CTextStreamItem& item, int paragraphIndex,
                                                 const CParagraphEdgeClusters& clusters)
    : item(item),
      paragraphIndex(paragraphIndex),
      paragraph(*item.GetParagraphs()[paragraphIndex]),
      clusters(clusters),
      leftEdge(item.GetRect().left),
      rightEdge(item.GetRect().right)
{
    TSL_ASSERT(paragraph.GetHostParagraph() != nullptr);
}

// The direction is read from the host at each call, which is why the constructor insists on a host
// paragraph.
bool CParagraphAlignmentInfo::IsRightToLeft() const
{
    return paragraph.GetHostParagraph()->GetParams().isRightToLeft;
}

int CParagraphAlignmentInfo::LineCount() const
{
    return paragraph.GetLineCount();
}

void CParagraphAlignmentInfo::Calculate()
{
    // Without lines there is no first element to read and no smallest or largest to find below.
    if (paragraph.GetLineCount() == 0) {
        return;
    }
    Tsl::CArray<int> lefts;
    Tsl::CArray<int> rights;
    Tsl::CArray<int> centres;
    for (const CTextStreamLine& line : paragraph.GetLines()) {
        lefts.Add(clusters.left.FindNearest(line.leftEdge));
        rights.Add(clusters.right.FindNearest(line.rightEdge));
        centres.Add(clusters.centre.FindNearest((line.leftEdge + line.rightEdge) / 2));
        TSL_ASSERT(lefts.Last() != Tsl::NotFound && rights.Last() != Tsl::NotFound && centres.Last() != Tsl::NotFound);
    }
    // Taking the smallest left index and the largest right one as the outermost relies on the
    // clusters being ordered from left to right.
    leftEdge = clusters.left[*std::min_element(lefts.begin(), lefts.end())].GetRoundedMean();
    rightEdge = clusters.right[*std::max_element(rights.begin(), rights.end())].GetRoundedMean();
    firstLineCluster = IsRightToLeft() ? rights[0] : lefts[0];
    FindBodyClusters(lefts, rights, centres);
}

// The first line may be indented and the last one short, so each side's body leaves out the line that may differ. A
// body cluster is the one that every line of a range that has one shares, when two at least do.
void CParagraphAlignmentInfo::FindBodyClusters(const Tsl::CArray<int>& lefts, const Tsl::CArray<int>& rights,
                                               const Tsl::CArray<int>& centres)
{
    const int count = lefts.Size();
    const bool isRightToLeft = IsRightToLeft();
    if (count == 1) {
        bodyLeft = lefts[0];
        bodyRight = rights[0];
        bodyCentre = centres[0];
        return;
    }
    if (count == 2) {
        bodyLeft = CHisto::FindMaximumInWindow(clusters.left.Size(), lefts.Span(), 0, 2);
        bodyRight = CHisto::FindMaximumInWindow(clusters.right.Size(), rights.Span(), 0, 2);
        bodyCentre = CHisto::FindMaximumInWindow(clusters.centre.Size(), centres.Span(), 0, 2);
        // The second line alone gives the side where lines start, as the first may be indented.
        // The other side falls back on the first line, as the second may be short: left-to-right
        // lines with lefts 3, 1 and rights 7, 5 get body left 1 and, if no right is shared, body
        // right 7.
        if (isRightToLeft) {
            bodyRight = rights[1];
            bodyLeft = bodyLeft == NoCluster ? lefts[0] : bodyLeft;
        } else {
            bodyLeft = lefts[1];
            bodyRight = bodyRight == NoCluster ? rights[0] : bodyRight;
        }
        return;
    }
    bodyLeft = CHisto::FindMaximumInWindow(clusters.left.Size(), lefts.Span(), isRightToLeft ? 0 : 1, count);
    bodyRight = CHisto::FindMaximumInWindow(clusters.right.Size(), rights.Span(), 0, count);
    if (isRightToLeft) {
        bodyRight = CHisto::FindMaximumInWindow(clusters.right.Size(), rights.Span(), 1, count);
    }
    bodyCentre = CHisto::FindMaximumInWindow(clusters.centre.Size(), centres.Span(), 0, count);
    // A short last line can keep the far side from having a shared cluster, so a second search
    // leaves that line out: rights 6, 6, 6, 2 are searched again as 6, 6, 6.
    if (isRightToLeft && bodyLeft == NoCluster) {
        bodyLeft = CHisto::FindMaximumInWindow(clusters.left.Size(), lefts.Span(), 0, count - 1);
    } else if (!isRightToLeft && bodyRight == NoCluster) {
        bodyRight = CHisto::FindMaximumInWindow(clusters.right.Size(), rights.Span(), 0, count - 1);
    }
}

void CParagraphAlignmentInfo::WriteToHost() const
{
    TextLayout::IParagraph& host = *paragraph.GetHostParagraph();
    host.GetParams().alignment = alignment;
    host.GetParams().justification = justification;
    if (alignment != TextLayout::ParagraphAlignment::Center) {
        SnapTabStops();
    }
    // Read before the new indent overwrites it, since the tabs move by the difference: from 300 to
    // 500 they move by 200. Zero and NoIndent fail the test below and leave the tabs alone.
    const int oldFirstLineIndent = host.GetParams().firstLineIndent;
    if (paragraph.GetLineCount() == 1 && firstLineIndent >= 1 && firstLineIndent != oldFirstLineIndent) {
        MoveTabs(firstLineIndent - oldFirstLineIndent);
    }
    TextLayout::CParagraphParams& params = host.GetParams();
    params.firstLineIndent = firstLineIndent;
    params.leftIndent = leftIndent;
    params.rightIndent = rightIndent;
}

void CParagraphAlignmentInfo::SnapTabStops() const
{
    // A missing cluster is -1 and cannot index the sets, so the stops stay as they are.
    if (bodyLeft == NoCluster || bodyRight == NoCluster) {
        return;
    }
    SnapLastTabStop(paragraph, false,
                    {clusters.left[bodyLeft].GetRoundedMean(), clusters.right[bodyRight].GetRoundedMean()});
}

void CParagraphAlignmentInfo::MoveTabs(int shift) const
{
    TextLayout::IParagraph& host = *paragraph.GetHostParagraph();
    const std::u16string_view chars = host.GetChars();
    for (int position = 0; position < static_cast<int>(chars.size()); ++position) {
        // Other characters get the same mark as tabs without an offset, so one test skips both.
        const int offset = chars[position] == Tab ? host.GetTabOffset(position) : TextLayout::NoTabOffset;
        if (offset != TextLayout::NoTabOffset) {
            host.SetTabOffset(position, offset + shift);
        }
    }
    for (int index = 0; index < static_cast<int>(host.GetTabStops().size()); ++index) {
        TextLayout::CTabStop stop = host.GetTabStops()[index];
        stop.position += shift;
        host.SetTabStop(index, stop);
    }
}

} // namespace Lumora
