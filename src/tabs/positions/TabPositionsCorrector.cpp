/*
 * Lines up the tab stops of an item's paragraphs by moving them to the means of their clusters.
 * CollectTabStops converts the stops of one direction to item positions and files them by
 * alignment; MoveTabStops then works out the new offsets and stops of each paragraph and writes
 * them back. Collecting must come first and cover the same direction, or a stop would find no
 * cluster. All stops are collected, but only those that a tab leads to are moved.
 */
#include "tabs/positions/TabPositionsCorrector.h"

#include "hostapi/textlayout/Paragraph.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr char16_t TabChar = u'\t';

// The value serves as an index into clustersByKind, so an alignment outside 0 to 2 fails the
// assertion in GetClusters.
int ToKind(TextLayout::TabAlignment alignment)
{
    return static_cast<int>(alignment);
}

} // namespace

CTabPositionsCorrector::CTabPositionsCorrector(const CTextStreamItem& item, int tolerance) : item(item)
{
    for (CTabPosClusters& clusters : clustersByKind) {
        clusters.SetTolerance(tolerance);
    }
}

// The tolerance stays set, so the next direction can be collected at once.
void CTabPositionsCorrector::DeleteClusters()
{
    for (CTabPosClusters& clusters : clustersByKind) {
        clusters.DeleteAll();
    }
}

CTabPosClusters& CTabPositionsCorrector::GetClusters(int kind)
{
    TSL_ASSERT(kind >= 0 && kind < KindCount);
    return clustersByKind[kind];
}

const CTabPosClusters& CTabPositionsCorrector::GetClusters(int kind) const
{
    TSL_ASSERT(kind >= 0 && kind < KindCount);
    return clustersByKind[kind];
}

// The host measures stops from the start-side indent; a hanging first line starts before it, and its stops with it.
int CTabPositionsCorrector::GetFirstLineShift(const TextLayout::IParagraph& paragraph)
{
    const int firstLineIndent = paragraph.GetParams().firstLineIndent;
    // A positive indent gives 0, because only a hanging first line moves the origin of the stops.
    return firstLineIndent < 0 ? firstLineIndent : 0;
}

int CTabPositionsCorrector::ToItemPosition(int position, const TextLayout::IParagraph& paragraph)
{
    const TextLayout::CParagraphParams& params = paragraph.GetParams();
    // With a start-side indent of 720 and a first-line indent of -360, a stop at 1000 lies at 1000
    // + 720 - 360 = 1360 in the item.
    return position + (params.isRightToLeft ? params.rightIndent : params.leftIndent) + GetFirstLineShift(paragraph);
}

void CTabPositionsCorrector::CollectTabStops(bool isRightToLeft)
{
    for (const CTextStreamParagraph* streamParagraph : item.GetParagraphs()) {
        const TextLayout::IParagraph* paragraph = streamParagraph->GetHostParagraph();
        // MoveTabStops skips by the same test, so each stop that it looks up has been counted
        // here.
        if (paragraph == nullptr || paragraph->GetParams().isRightToLeft != isRightToLeft) {
            continue;
        }
        for (const TextLayout::CTabStop& stop : paragraph->GetTabStops()) {
            GetClusters(ToKind(stop.alignment)).AddPosition(ToItemPosition(stop.position, *paragraph));
        }
    }
}

int CTabPositionsCorrector::GetCorrectedPosition(const TextLayout::IParagraph& paragraph, int position, int tabOffset,
                                                 int kind) const
{
    const CTabPosClusters& clusters = GetClusters(kind);
    const int cluster = clusters.FindNearestCluster(position);
    if (cluster == Tsl::NotFound) {
        return -1;
    }
    const TextLayout::CParagraphParams& params = paragraph.GetParams();
    // This undoes ToItemPosition for the same paragraph: with indents of 720 and -360, a mean of
    // 1400 becomes 1400 - 720 + 360 = 1040.
    const int moved = clusters.GetValue(cluster) - (params.isRightToLeft ? params.rightIndent : params.leftIndent) -
                      GetFirstLineShift(paragraph);
    // A stop stays at least one tolerance beyond its tab, even if that takes it off the mean. With
    // a tolerance of 700 and a tab at 500, 1040 is raised to 1200.
    return std::max(moved, clusters.GetTolerance() + tabOffset);
}

// The tabs of a paragraph keep strictly growing offsets and stops, each stop beyond its tab.
Tsl::CArray<CTabPositionsCorrector::CTabRecord>
CTabPositionsCorrector::BuildTabRecords(const TextLayout::IParagraph& paragraph) const
{
    Tsl::CArray<CTabRecord> records;
    const std::u16string_view chars = paragraph.GetChars();
    int previousStop = -1;
    for (int position = 0; position < static_cast<int>(chars.size()); ++position) {
        if (chars[position] != TabChar) {
            continue;
        }
        int tabOffset = paragraph.GetTabOffset(position);
        const int stopIndex = tabOffset == TextLayout::NoTabOffset ? Tsl::NotFound : paragraph.FindTabStop(tabOffset);
        if (stopIndex == Tsl::NotFound) {
            // Such a tab still gets a record but leaves previousStop alone, so it does not push
            // the tabs after it.
            records.Add({position, tabOffset, Tsl::NotFound, 0});
            continue;
        }
        const TextLayout::CTabStop& stop = paragraph.GetTabStops()[stopIndex];
        int newPosition = GetCorrectedPosition(paragraph, ToItemPosition(stop.position, paragraph), tabOffset,
                                               ToKind(stop.alignment));
        // Holds because the stop itself was added to the clusters of its kind before.
        TSL_ASSERT(newPosition != -1);
        // The corrected position was found with the tab's old offset, so both values may need a
        // push, the offset first. With a tolerance of 0, a previous stop at 1200, a tab at 1150
        // and a new stop at 1180, the tab goes to 1201 and the stop to 1202.
        if (tabOffset <= previousStop) {
            tabOffset = previousStop + 1;
        }
        if (newPosition <= tabOffset) {
            newPosition = tabOffset + 1;
        }
        previousStop = newPosition;
        records.Add({position, tabOffset, stopIndex, newPosition});
    }
    TSL_ASSERT(records.Size() <= static_cast<int>(chars.size()));
    return records;
}

void CTabPositionsCorrector::MoveTabStops(bool isRightToLeft)
{
    for (const CTextStreamParagraph* streamParagraph : item.GetParagraphs()) {
        TextLayout::IParagraph* paragraph = streamParagraph->GetHostParagraph();
        if (paragraph == nullptr || paragraph->GetParams().isRightToLeft != isRightToLeft) {
            continue;
        }
        // The records are complete before the first write, so no lookup of an offset or stop sees
        // a half-changed paragraph.
        for (const CTabRecord& record : BuildTabRecords(*paragraph)) {
            if (record.stopIndex == Tsl::NotFound) {
                continue;
            }
            // Changing a copy keeps the stop's alignment.
            TextLayout::CTabStop stop = paragraph->GetTabStops()[record.stopIndex];
            stop.position = record.newPosition;
            paragraph->SetTabStop(record.stopIndex, stop);
            paragraph->SetTabOffset(record.position, record.tabOffset);
        }
    }
}

} // namespace Lumora
