/*
 * Takes stock of a page in the constructor and then answers questions about its geometry. The
 * constructor finds the mean x-height, which serves as the unit for most distances, sets the
 * horizontal texts apart, and sorts the blocks of the layout into lists of separators, pictures
 * and tables. The tests read these lists, so blocks that are added to the layout later are not
 * seen.
 */
#include "tabs/fields/FormPage.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "tabs/fields/EntryField.h"
#include "textmodel/Traversal.h"
#include "util/SeriesStatisticsAccumulator.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using namespace DocumentProcessing;

namespace {

// Blanks and runs of underscores have no x-height. A form is full of them, so they must not count.
int CalcMeanXHeight(std::span<IPreOutText* const> texts)
{
    CSeriesStatisticsAccumulator xHeights;
    ForEachWord(texts, [&](const IPreOutWord& word) {
        if (word.GetXHeight() != NoXHeight) {
            // Weighted by letters, so that long words count for more: 8 letters at 20 and 2 at 30
            // give 22.
            xHeights.Add(word.GetXHeight(), word.GetLetterCount());
        }
    });
    // A page without any measurable word gets NoXHeight, and distances derived from it mean
    // nothing.
    return xHeights.FindRoundedMean().value_or(NoXHeight);
}

} // namespace

CFormPage::CFormPage(IPage& page, std::span<IPreOutText* const> texts)
    : page(page), texts(texts), horizontalTexts(texts), xHeight(CalcMeanXHeight(texts))
{
    // This list started as a copy of all texts. The member texts keeps the vertical ones.
    horizontalTexts.DeleteIf([](const IPreOutText* text) { return text->IsVerticalWriting(); });
    CollectBlocks(page.GetLayout().GetRoot());
}

bool CFormPage::IsInsidePictureOrBarcode(const Tsl::CRect& rect) const
{
    constexpr int SizePerMargin = 10;
    return std::ranges::any_of(pictureRects, [&](const Tsl::CRect& picture) {
        const Tsl::CRect widened = picture.Inflated(picture.Width() / SizePerMargin, picture.Height() / SizePerMargin);
        // More than half of the rectangle must lie in the picture, which is first widened by a
        // tenth of its size on each side. A rectangle without area is never inside.
        return 2 * (widened & rect).Area() > rect.Area();
    });
}

bool CFormPage::IsInsideTable(const Tsl::CRect& rect) const
{
    return std::ranges::any_of(tableRects, [&](const Tsl::CRect& table) {
        const auto isWithin = [&](int x) { return table.left <= x && x <= table.right; };
        // One end within the table is enough, so a rule that sticks out on one side still belongs
        // to it. A rule that passes both sides does not.
        return rect.top >= table.top && rect.bottom <= table.bottom && (isWithin(rect.left) || isWithin(rect.right));
    });
}

bool CFormPage::IsRectCrossedByVerticalSeparator(const Tsl::CRect& rect, int maxDistance) const
{
    return std::ranges::any_of(separators, [&](const ISeparatorBlock* separator) {
        const Tsl::CPoint start = separator->GetStart();
        const Tsl::CPoint end = separator->GetEnd();
        // The separator may fall short of the rectangle by one x-height at the top and at the
        // bottom, and may stand up to maxDistance outside it. With an x-height of 20 and a
        // rectangle from 400 to 460, it must cover at least 420 to 440.
        return !IsHorizontal(*separator) && separator->GetStyle() == SeparatorStyle::Solid &&
               start.y <= rect.top + xHeight && end.y >= rect.bottom - xHeight && start.x >= rect.left - maxDistance &&
               end.x <= rect.right + maxDistance;
    });
}

int CFormPage::CountColumns() const
{
    constexpr int MinLinesOfLongText = 10;
    Tsl::CArray<Tsl::CRect> longTexts;
    int totalWidth = 0;
    for (const IPreOutText* text : texts) {
        if (text->GetLineCount() >= MinLinesOfLongText) {
            totalWidth += longTexts.AddNew(text->ImageRect()).Width();
        }
    }
    if (longTexts.IsEmpty()) {
        // Also keeps the division below from having a divisor of 0.
        return 1;
    }

    // A third of the mean width separates two columns from a mere indent. Three texts 600 wide
    // give 200, so left edges at 100, 130 and 900 make two columns.
    const int minDistance = totalWidth / longTexts.Size() / 3;
    Tsl::CArray<int> columnLefts;
    for (const Tsl::CRect& text : longTexts) {
        if (std::ranges::all_of(columnLefts, [&](int left) { return std::abs(text.left - left) >= minDistance; })) {
            columnLefts.Add(text.left);
        }
    }
    return columnLefts.Size();
}

void CFormPage::CollectBlocks(const IBlock& container)
{
    for (const Tsl::CPtr<IBlock>& child : container.GetChildren()) {
        CollectBlocks(*child);
        // Containers are only passed through, and just their innermost blocks are listed. A table
        // is listed as well as its contents, and after them.
        if (child->GetChildren().empty() || child->GetType() == BlockType::Table) {
            AddBlock(*child);
        }
    }
}

void CFormPage::AddBlock(const IBlock& block)
{
    blocks.Add(&block);
    const BlockType type = block.GetType();
    if (type == BlockType::Separator) {
        separators.Add(&Tsl::CheckCast<const ISeparatorBlock>(block));
    } else if (type == BlockType::RasterPicture || type == BlockType::Barcode) {
        pictureRects.Add(block.GetRegion().GetBoundingRect());
    } else if (type == BlockType::Table) {
        tableRects.Add(block.GetRegion().GetBoundingRect());
    }
}

} // namespace Lumora
