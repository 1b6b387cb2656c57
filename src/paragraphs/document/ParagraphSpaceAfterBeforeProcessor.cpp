/*
 * Measures the gaps between neighbouring paragraphs of an item, merges close ones into typical
 * values, and writes the spaces from them. The order of the steps matters: the spaces are cleared
 * first, and the distribution must be full before a gap is snapped to it or its median taken for
 * the last paragraph. The exact mode skips the snapping and rounding, but still takes the last
 * space from the median.
 */
#include "paragraphs/document/ParagraphSpaceAfterBeforeProcessor.h"

#include "hostapi/textlayout/PageStructure.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"

#include <algorithm>

namespace Lumora {

CParagraphSpaceAfterBeforeProcessor::CParagraphSpaceAfterBeforeProcessor(const CTextStreamItem& item, bool isExactMode)
    : item(item), isExactMode(isExactMode)
{
}

void CParagraphSpaceAfterBeforeProcessor::Process()
{
    // The later steps leave a paragraph alone when its distance is too small or unknown, so the
    // zeros written here are the final values for those.
    for (const CTextStreamParagraph* paragraph : item.GetParagraphs()) {
        paragraph->SetSpaceBefore(0);
        paragraph->SetSpaceAfter(0);
    }
    CollectGaps();
    SetSpacesBetweenParagraphs();
    SetSpaceAboveFirst();
    SetSpaceAfterLast();
}

int CParagraphSpaceAfterBeforeProcessor::GetGap(int index) const
{
    const CTextStreamParagraph& upper = *item.GetParagraphs()[index];
    const CTextStreamParagraph& lower = *item.GetParagraphs()[index + 1];
    if (!upper.HasExtent() || !lower.HasExtent()) {
        return 0;
    }
    // Paragraphs that overlap have no gap rather than a negative one.
    return std::max(0, lower.GetTop() - upper.GetBottom());
}

void CParagraphSpaceAfterBeforeProcessor::CollectGaps()
{
    TSL_ASSERT(gaps.IsEmpty());
    for (int index = 0; index + 1 < item.GetParagraphCount(); ++index) {
        // Gaps of 0 stay out, so that paragraphs set tight do not pull the typical values and the
        // median down.
        if (const int gap = GetGap(index); gap > 0) {
            gaps.Add(gap);
        }
    }
    gaps.MergeCloseValues();
}

// Needs at least one collected gap and pairs in ascending order: the last value not above the gap
// and the first one above it are the candidates. With typical gaps of 600 and 1000, a gap of 800
// is equally far from both and goes to 1000, while 790 goes to 600.
int CParagraphSpaceAfterBeforeProcessor::SnapToTypicalGap(int gap) const
{
    const CValueDistribution::CPair* below = nullptr;
    const CValueDistribution::CPair* above = nullptr;
    for (const CValueDistribution::CPair& pair : gaps.Pairs()) {
        if (pair.value <= gap) {
            below = &pair;
        } else if (above == nullptr) {
            above = &pair;
        }
    }
    if (below == nullptr || (above != nullptr && above->value - gap <= gap - below->value)) {
        return above->value;
    }
    return below->value;
}

// The space below a placeholder is also the space above the paragraph after it, which the frame stands over.
void CParagraphSpaceAfterBeforeProcessor::SetSpacesBetweenParagraphs() const
{
    const std::span<CTextStreamParagraph* const> paragraphs = item.GetParagraphs();
    for (int index = 0; index + 1 < item.GetParagraphCount(); ++index) {
        int gap = GetGap(index);
        if (!isExactMode) {
            if (gap > 0 && !gaps.IsEmpty()) {
                gap = SnapToTypicalGap(gap);
            }
            // The limit applies to the snapped gap: 190 becomes 0, 250 becomes 200 and 1037
            // becomes 1000.
            gap = gap >= MinSpaceBetween ? FloorToMultiple(gap, SpaceStep) : 0;
        }
        paragraphs[index]->SetSpaceAfter(gap);
        if (paragraphs[index]->IsPlaceholder()) {
            paragraphs[index + 1]->SetSpaceBefore(gap);
        }
    }
}

void CParagraphSpaceAfterBeforeProcessor::SetSpaceAboveFirst() const
{
    if (item.GetParagraphCount() == 0 || !item.IsSpaceBeforeFromTop()) {
        return;
    }
    const CTextStreamParagraph& first = *item.GetParagraphs()[0];
    if (!first.HasExtent()) {
        return;
    }
    // Text that starts above the item's top gives 0. Outside the exact mode a distance of 450
    // becomes 400, and one of 399 leaves the space at 0.
    const int distance = std::max(first.GetTop() - item.GetRect().top, 0);
    if (isExactMode) {
        first.SetSpaceBefore(distance);
    } else if (distance >= MinSpaceAbove) {
        first.SetSpaceBefore(FloorToMultiple(distance, SpaceStep));
    }
}

// Columns of the analysed sections end where their text ends; other items keep the typical gap below their last
// paragraph.
void CParagraphSpaceAfterBeforeProcessor::SetSpaceAfterLast() const
{
    if (item.GetColumnIndex() != CTextStreamItem::NoColumn && item.GetHostSection() != nullptr &&
        !item.GetHostSection()->GetProperties().isFromHost) {
        return;
    }
    // A single gap does not show what is typical for the item.
    if (item.GetParagraphCount() == 0 || gaps.TotalCount() < 2) {
        return;
    }
    const CTextStreamParagraph& last = *item.GetParagraphs().back();
    if (last.GetMeanLineHeight() == CTextStreamParagraph::NoLineHeight) {
        return;
    }
    const int typical = gaps.Median();
    // With a mean line height of 1200 a median of up to 3600 is taken, and one of 4000 leaves the
    // last paragraph without space after.
    if (typical > MaxLastSpaceInLines * last.GetMeanLineHeight()) {
        return;
    }
    if (isExactMode) {
        last.SetSpaceAfter(typical);
    } else {
        last.SetSpaceAfter(typical >= MinSpaceBetween ? FloorToMultiple(typical, SpaceStep) : 0);
    }
}

} // namespace Lumora
