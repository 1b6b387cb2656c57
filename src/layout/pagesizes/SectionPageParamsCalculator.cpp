/*
 * Finds the margins that a section's pages share on a given paper, then the sheet rectangle of
 * each page. CalcCommonMargins grows every page's content to the paper with Expand, averages the
 * resulting margins, lifts them to their minimums and fits them so that margins and widest content
 * fill the paper exactly. Calculate then puts those margins around each content rectangle. For
 * facing pages the averaging works on unmirrored sides, and Calculate mirrors them back for pages
 * with an odd index.
 */
#include "layout/pagesizes/SectionPageParamsCalculator.h"

#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <utility>

namespace Lumora {

CSectionPageParamsCalculator::CSectionPageParamsCalculator(const CPageSizeClusterSection& series, Tsl::CSize paper,
                                                           bool isMirrored, CSectionPageParams& entry)
    : series(series), paper(paper), isMirrored(isMirrored), entry(entry), minimal(series.MinimalMargins(isMirrored))
{
}

void CSectionPageParamsCalculator::Calculate()
{
    TSL_ASSERT(series.Fits(paper, isMirrored));
    CalcCommonMargins();
    TSL_ASSERT(series.contentRects.Size() == series.PageCount());
    // Emptied first, because WritePages expects one rectangle per page, in page order.
    entry.paperRects.DeleteAll();
    for (int i = 0; i < series.PageCount(); ++i) {
        const Tsl::CRect& content = series.contentRects[i];
        int left = entry.margins.left;
        int right = entry.margins.right;
        if (TakesMirroredSides(i)) {
            std::swap(left, right);
        }
        entry.paperRects.Add({content.left - left, content.top - entry.margins.top, content.right + right,
                              content.bottom + entry.extraOffset + entry.margins.bottom});
    }
}

void CSectionPageParamsCalculator::Expand(int imageExtent, int target, int& first, int& second)
{
    // A negative `first` means that the content starts before the image; that side then has no
    // free space to share.
    const int above = std::max(first, 0);
    const int below = imageExtent - second;
    int span = imageExtent;
    // The span covers the image together with any content that sticks out of it.
    if (first < 0) {
        span -= first;
    }
    if (below < 0) {
        span -= below;
    }
    // A target larger than the span is centred on it. For an image of 1000 with content from 200
    // to 700 and a target of 1200, `first` becomes 200 - (200 + 100) = -100 and `second` 1100.
    if (target > span) {
        first -= above + (target - span) / 2;
        second = first + target;
        return;
    }
    // Must not be negative: the caller checks beforehand that the content is no larger than the
    // paper.
    const int growth = target - (second - first);
    int upwards = 0;
    // With no space below, all growth goes upwards if there is space there, and is halved
    // otherwise. With space below alone, `upwards` stays 0.
    if (below <= 0) {
        upwards = above > 0 ? growth : growth / 2;
    } else if (above > 0) {
        // For an image of 1000, content from 200 to 700 and a target of 800, the growth of 300
        // splits by 200 to 300: 120 upwards and 180 down, giving 80 to 880.
        upwards = Tsl::MulDiv(growth, above, below + above);
    }
    first -= upwards;
    second += growth - upwards;
    TSL_ASSERT(second - first == target);
}

void CSectionPageParamsCalculator::CalcCommonMargins()
{
    const int pageCount = series.PageCount();
    TSL_ASSERT(pageCount > 0);
    TSL_ASSERT(series.contentSize.width <= paper.width && series.contentSize.height <= paper.height);
    std::int64_t sums[4] = {};
    for (int i = 0; i < pageCount; ++i) {
        CSectionMargins page = CalcPageMargins(i);
        // Brings odd pages to the sides of even ones, so that inner margins are averaged with
        // inner and outer with outer.
        if (TakesMirroredSides(i)) {
            std::swap(page.left, page.right);
        }
        sums[0] += page.left;
        sums[1] += page.top;
        sums[2] += page.right;
        sums[3] += page.bottom;
    }
    CSectionMargins margins{static_cast<int>(sums[0] / pageCount), static_cast<int>(sums[1] / pageCount),
                            static_cast<int>(sums[2] / pageCount), static_cast<int>(sums[3] / pageCount)};
    // The pages may lie so that the mean leaves a side less than it needs, although the paper holds the content with
    // every minimal margin: the side takes its minimum, and the fitting takes the room from the sides that have more.
    RaiseToMinimalMargins(margins);
    CheckMinimalMargins(margins);
    FitMargins(margins);
    entry.extraOffset = CalcBalancingOffset(margins);
    // Calculate adds the offset back below the content, so the sheet keeps its height while the
    // shared bottom margin shrinks.
    margins.bottom -= entry.extraOffset;
    entry.margins = margins;
}

CSectionMargins CSectionPageParamsCalculator::CalcPageMargins(int pageIndex) const
{
    const Tsl::CRect& content = series.contentRects[pageIndex];
    TSL_ASSERT(content.Width() <= paper.width && content.Height() <= paper.height);
    const Tsl::CSize image = series.pages[pageIndex]->PageSize();
    Tsl::CRect sheet = content;
    Expand(image.height, paper.height, sheet.top, sheet.bottom);
    Expand(image.width, paper.width, sheet.left, sheet.right);
    TSL_ASSERT(sheet.Size() == paper && sheet.Contains(content));
    return {content.left - sheet.left, content.top - sheet.top, sheet.right - content.right,
            sheet.bottom - content.bottom};
}

void CSectionPageParamsCalculator::RaiseToMinimalMargins(CSectionMargins& margins) const
{
    margins.left = std::max(margins.left, minimal.left);
    margins.top = std::max(margins.top, minimal.top);
    margins.right = std::max(margins.right, minimal.right);
    margins.bottom = std::max(margins.bottom, minimal.bottom);
}

void CSectionPageParamsCalculator::CheckMinimalMargins(const CSectionMargins& margins) const
{
    TSL_ASSERT(margins.left >= minimal.left && margins.top >= minimal.top);
    TSL_ASSERT(margins.right >= minimal.right && margins.bottom >= minimal.bottom);
}

void CSectionPageParamsCalculator::FitMargins(CSectionMargins& margins) const
{
    FitPair(minimal.left, minimal.right, series.contentSize.width, paper.width, margins.left, margins.right);
    FitPair(minimal.top, minimal.bottom, series.contentSize.height, paper.height, margins.top, margins.bottom);
}

void CSectionPageParamsCalculator::FitPair(int minimumA, int minimumB, int content, int target, int& a, int& b)
{
    // Positive when the margins and content overrun the paper, negative when they leave a gap, as
    // the rounded-down means can.
    const int excess = a + content + b - target;
    if (excess < 0) {
        a -= excess;
    } else if (excess > 0) {
        // The first side gives way down to its minimum before the second is touched. With margins
        // 300 and 500, minimums of 200, content 7000 and a target of 7600, the excess is 200: each
        // side gives 100, leaving 200 and 400.
        const int fromA = std::min(a - minimumA, excess);
        a -= fromA;
        const int fromB = excess - fromA;
        // Holds as long as the content and both minimums fit the target, which Calculate asserts
        // through Fits.
        TSL_ASSERT(b - minimumB >= fromB);
        b -= fromB;
    }
    TSL_ASSERT(a + content + b == target && a >= minimumA && b >= minimumB);
}

// A section of one page that ends its page would otherwise stand high above an empty bottom margin; the space that
// balances it is kept below the content, though not beyond the footer.
int CSectionPageParamsCalculator::CalcBalancingOffset(const CSectionMargins& margins) const
{
    if (series.PageCount() != 1 || !series.section->endsPage || margins.top >= margins.bottom) {
        return 0;
    }
    int offset = margins.bottom - margins.top;
    const Tsl::CRect& footer = series.pages[0]->footerRect;
    if (!footer.IsEmpty()) {
        // With margins of 500 above and 2000 below the offset is 1500, but a footer 800 below the
        // content cuts it to 800. A footer that starts above the content's end gives 0.
        offset = std::min(offset, std::max(0, footer.top - series.contentRects[0].bottom));
    }
    return offset;
}

bool CSectionPageParamsCalculator::TakesMirroredSides(int pageIndex) const
{
    // The argument counts within the section, but parity comes from the page's own index, so a
    // section that starts on page 3 mirrors its first page.
    return isMirrored && series.pages[pageIndex]->page.index % 2 != 0;
}

} // namespace Lumora
