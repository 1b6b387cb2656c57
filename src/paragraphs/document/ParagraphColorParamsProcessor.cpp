/*
 * Walks the page's tinted areas from last to first, gathers the paragraphs that stand on each one
 * and writes the area's colour and its margins into their host parameters, then deletes the area.
 * The margins are measured in one pass over the covered paragraphs and written in a second, since
 * a side is known only after all of them were seen. The measuring reads the space before and the
 * indents from the same host parameters, so those must be set before this runs.
 */
#include "paragraphs/document/ParagraphColorParamsProcessor.h"

#include "fonts/colors/ColorComparison.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"
#include "util/RectOverlap.h"
#include "util/RectScaling.h"

#include <algorithm>

namespace Lumora {

namespace {

// An odd height rounds towards the bottom: for top 10 and bottom 15 this gives 13, while top plus
// half the height, as the tests for a lower neighbour have it, gives 12.
int VerticalMiddle(const Tsl::CRect& rect)
{
    return rect.bottom - rect.Height() / 2;
}

} // namespace

CParagraphColorParamsProcessor::CParagraphColorParamsProcessor(const CBriefPage& page,
                                                               std::span<CTextStreamItem* const> items)
    : page(page), hostPage(page.GetHostPageInfo()), items(items)
{
    // The tolerance has no initial value, so every kind of image needs its own case here.
    switch (page.GetImageKind()) {
    case PageImageKind::Photo:
        tolerance = PhotoTolerance;
        break;
    case PageImageKind::Synthetic:
        tolerance = SyntheticTolerance;
        break;
    case PageImageKind::Scan:
        tolerance = ScanTolerance;
        break;
    }
}

// Every tinted area leaves the page, whether it covered paragraphs or not.
void CParagraphColorParamsProcessor::Process()
{
    // Deleting an area shifts those behind it, so going down keeps the remaining indices valid.
    // The list is asked for anew at each step for the same reason.
    for (int index = static_cast<int>(hostPage.GetBackgrounds().size()) - 1; index >= 0; --index) {
        if (hostPage.GetBackgrounds()[index].color == Image::NoColor) {
            continue;
        }
        // An area handled later no longer meets this one among its related areas. When areas 0 and
        // 1 overlap, a paragraph inside both is skipped for 1, as 0 is still there, and takes its
        // colour from 0 once 1 is gone.
        ProcessBackground(index);
        hostPage.DeleteBackground(index);
    }
}

// Compares the regions themselves, not their bounding rectangles. The pointers lead into the
// page's own list, so they may be used only until the next background is deleted.
Tsl::CArray<const TextLayout::CPageBackground*> CParagraphColorParamsProcessor::FindRelatedBackgrounds(int index) const
{
    const std::span<const TextLayout::CPageBackground> backgrounds = hostPage.GetBackgrounds();
    Tsl::CArray<const TextLayout::CPageBackground*> related;
    for (int other = static_cast<int>(backgrounds.size()) - 1; other >= 0; --other) {
        if (other != index && backgrounds[other].color != Image::NoColor &&
            backgrounds[other].region->Intersects(*backgrounds[index].region)) {
            related.Add(&backgrounds[other]);
        }
    }
    return related;
}

// A single paragraph on an area of a frame, a footnote or a cell is that element's own background.
Tsl::CArray<CTextStreamParagraph*> CParagraphColorParamsProcessor::FindCoveredParagraphs(const Tsl::CRect& area) const
{
    Tsl::CArray<CTextStreamParagraph*> covered;
    for (CTextStreamItem* item : items) {
        // The items may come from several pages, and the rectangles of another page's paragraphs
        // must not be compared with this area.
        if (&item->GetPage() != &page || item->IsTableCell()) {
            continue;
        }
        for (CTextStreamParagraph* paragraph : item->GetParagraphs()) {
            const Tsl::CRect& rect = paragraph->GetImageRect();
            const Tsl::CRect shared = rect.Intersection(area);
            // Half of the paragraph is enough: one of 100 by 20 pixels has an area of 2000 and
            // needs 1000 shared. The area is the bounding rectangle of the region, so an irregular
            // region covers more here than it tints.
            if (!shared.IsEmpty() && shared.Area() >= rect.Area() / 2) {
                covered.Add(paragraph);
            }
        }
    }
    if (covered.Size() == 1 && covered[0]->GetItem().GetColumnIndex() == CTextStreamItem::NoColumn) {
        covered.DeleteAll();
    }
    return covered;
}

// All covered paragraphs share one set of margins. Each side comes from a paragraph that has no
// covered neighbour on that side; where several qualify, the last one in the order of the covered
// list decides.
void CParagraphColorParamsProcessor::ProcessBackground(int index)
{
    const TextLayout::CPageBackground& background = hostPage.GetBackgrounds()[index];
    const Tsl::CRect area = background.region->GetBoundingRect();
    const Tsl::CArray<const TextLayout::CPageBackground*> related = FindRelatedBackgrounds(index);
    const Tsl::CArray<CTextStreamParagraph*> covered = FindCoveredParagraphs(area);
    TextLayout::CShadingMargins margins;
    bool isSideBySide = false;
    for (const CTextStreamParagraph* paragraph : covered) {
        TSL_ASSERT(&paragraph->GetItem().GetPage() == &page);
        const Tsl::CRect& own = paragraph->GetImageRect();
        // A paragraph that lies wholly inside another overlapping area is left for that area to
        // colour. It still counts as a neighbour in the tests below, which look at the whole
        // covered list.
        const bool isExcluded = std::any_of(related.begin(), related.end(),
                                            [&own](const auto* other) { return other->region->Contains(own); });
        if (paragraph->GetHostParagraph() == nullptr || isExcluded) {
            continue;
        }
        SetColor(*paragraph, background.color);
        const TextLayout::CParagraphParams& params = paragraph->GetHostParagraph()->GetParams();
        const CTextStreamItem& item = paragraph->GetItem();
        Tsl::CRect box = item.PixelRectToItem(own);
        // The margin starts above the space before, not at the text. With the text at 1000, a
        // space before of 300 and the area's top at 500, the top margin is 200.
        box.top -= params.spaceBefore;
        if (!item.GetRect().IsEmpty()) {
            // The sides are taken from the item's edges and the indents, so a paragraph of short
            // lines gets the same margins as a full one. With the item's left at 0, an indent of
            // 1000 and the area's left at 400, the left margin is 600.
            box.left = item.GetRect().left + params.leftIndent;
            box.right = item.GetRect().right - params.rightIndent;
        }
        const Tsl::CRect region = GetAreaInItem(*paragraph, area);
        const auto hasAny = [&covered](auto test) { return std::any_of(covered.begin(), covered.end(), test); };
        if (!hasAny([&](const auto* other) { return VerticalMiddle(other->GetImageRect()) < own.top; })) {
            margins.top = box.top - region.top;
        }
        if (!hasAny([&](const auto* other) {
                return own.bottom < other->GetImageRect().top + other->GetImageRect().Height() / 2;
            })) {
            margins.bottom = region.bottom - box.bottom;
        }
        // A neighbour to the left must have its middle left of this paragraph and share some
        // height with it, so that paragraphs merely higher or lower in the area do not count.
        const bool hasLeftNeighbour = hasAny([&](const auto* other) {
            const Tsl::CRect& rect = other->GetImageRect();
            return own.left > rect.left + rect.Width() / 2 && OverlapVertically(own, rect);
        });
        if (!hasLeftNeighbour) {
            margins.left = box.left - region.left;
        }
        if (!hasAny([&](const auto* other) {
                const Tsl::CRect& rect = other->GetImageRect();
                return own.right < rect.left + rect.Width() / 2 && OverlapVertically(own, rect);
            })) {
            margins.right = region.right - box.right;
            // A paragraph with a neighbour on its left and none on its right closes a row of at
            // least two.
            isSideBySide = isSideBySide || hasLeftNeighbour;
        }
    }
    // One such row is enough to drop the top and bottom margins for all paragraphs of the area;
    // the left and right ones stay.
    if (isSideBySide) {
        margins.top = 0;
        margins.bottom = 0;
    }
    // The margins go by value, so what is zeroed for one paragraph does not reach the next.
    for (const CTextStreamParagraph* paragraph : covered) {
        SetShadingMargins(*paragraph, covered.Span(), margins);
    }
}

// A background of the paragraph's own that is near the area's colour is kept.
void CParagraphColorParamsProcessor::SetColor(const CTextStreamParagraph& paragraph, Image::CColor color) const
{
    // This is a reference into the host parameters, so the assignment at the end changes the
    // paragraph itself.
    Image::CColor& own = paragraph.GetHostParagraph()->GetParams().backgroundColor;
    // Both limits must hold for the paragraph to keep its own colour, the one for each channel and
    // the one for the whole distance. An undefined colour on either side leads to the assignment.
    if (own != Image::UndefinedColor && color != Image::UndefinedColor && AreColorsClose(own, color, tolerance) &&
        ColorDistanceSquared(own, color) < MaxKeptColorDistance) {
        return;
    }
    own = color;
}

Tsl::CRect CParagraphColorParamsProcessor::GetAreaInItem(const CTextStreamParagraph& paragraph,
                                                         const Tsl::CRect& area) const
{
    const CTextStreamItem& item = paragraph.GetItem();
    const int resolution = page.GetResolution();
    const auto toUnits = [resolution](int value) { return Tsl::MulDiv(value, TextLayout::UnitsPerInch, resolution); };
    // Pixels become 1/7200 inch first, as the item's page rectangle is in those units: at 300 dpi,
    // pixel 100 becomes 2400.
    Tsl::CRect region(toUnits(area.left), toUnits(area.top), toUnits(area.right), toUnits(area.bottom));
    region.Offset(-item.GetPageRect().left, -item.GetPageRect().top);
    // The conversion comes after the shift because it works on coordinates relative to the item's
    // corner.
    region = item.GetImageToText().ConvertRect(region);
    if (const TextLayout::IPageSection* section = item.GetHostSection()) {
        Tsl::CRect sectionRect = section->GetRect();
        sectionRect.Offset(-item.GetPageRect().left, -item.GetPageRect().top);
        // Clipping to the section keeps the margins from reaching past it: an area that starts at
        // 200 in a section that starts at 500 is measured from 500.
        region = {std::max(region.left, sectionRect.left), std::max(region.top, sectionRect.top),
                  std::min(region.right, sectionRect.right), std::min(region.bottom, sectionRect.bottom)};
    }
    return region;
}

// A neighbour above or below with other indents has its own shading, so the two do not reach into each other.
void CParagraphColorParamsProcessor::SetShadingMargins(const CTextStreamParagraph& paragraph,
                                                       std::span<CTextStreamParagraph* const> covered,
                                                       TextLayout::CShadingMargins margins)
{
    if (paragraph.GetHostParagraph() == nullptr) {
        return;
    }
    const Tsl::CRect& own = paragraph.GetImageRect();
    const CTextStreamParagraph* above = nullptr;
    const CTextStreamParagraph* below = nullptr;
    // Looks for the nearest covered paragraph above, the one with the lowest bottom, and below,
    // the one with the highest bottom. The paragraph is in the list itself, but with any height it
    // fails both tests, as its middle lies below its own top and above its own bottom.
    for (const CTextStreamParagraph* other : covered) {
        const Tsl::CRect& rect = other->GetImageRect();
        if (!OverlapHorizontally(own, rect)) {
            continue;
        }
        if (VerticalMiddle(rect) <= own.top && (above == nullptr || rect.bottom > above->GetImageRect().bottom)) {
            above = other;
        }
        if (own.bottom <= rect.top + rect.Height() / 2 &&
            (below == nullptr || rect.bottom < below->GetImageRect().bottom)) {
            below = other;
        }
    }
    if (above != nullptr && !HaveSameIndents(paragraph, *above)) {
        margins.top = 0;
    }
    if (below != nullptr && !HaveSameIndents(paragraph, *below)) {
        margins.bottom = 0;
    }
    paragraph.GetHostParagraph()->GetParams().shadingMargins = margins;
}

bool CParagraphColorParamsProcessor::HaveSameIndents(const CTextStreamParagraph& first,
                                                     const CTextStreamParagraph& second)
{
    // Without host paragraphs there are no indents to compare, and the margin is kept.
    if (first.GetHostParagraph() == nullptr || second.GetHostParagraph() == nullptr) {
        return true;
    }
    const TextLayout::CParagraphParams& one = first.GetHostParagraph()->GetParams();
    const TextLayout::CParagraphParams& other = second.GetHostParagraph()->GetParams();
    return one.leftIndent == other.leftIndent && one.rightIndent == other.rightIndent;
}

} // namespace Lumora
