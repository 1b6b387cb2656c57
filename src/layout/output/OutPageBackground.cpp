/*
 * Replaces the host page's tinted areas with those of the analysed page, then adds one line for
 * each plain separator and four for a box. Points and widths are scaled from pixels to 1/7200
 * inch, and points are also shifted to the content's corner. Lines enter the page structure uncut;
 * a last pass shortens or deletes them, so clipping has to stay behind the writing of all
 * separators.
 */
#include "layout/output/OutPageBackground.h"

#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefSeparator.h"
#include "tessil/Arithmetic.h"
#include "util/RectScaling.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using TextLayout::PageLineKind;

namespace {

// By separator class, from no class up to paragraph rules.
constexpr PageLineKind LineKinds[] = {PageLineKind::Plain,
                                      PageLineKind::InTable,
                                      PageLineKind::InPicture,
                                      PageLineKind::Underline,
                                      PageLineKind::Underline,
                                      PageLineKind::Decoration,
                                      PageLineKind::FootnoteSeparator,
                                      PageLineKind::FrameBorder,
                                      PageLineKind::ColumnSeparator,
                                      PageLineKind::SectionSeparator,
                                      PageLineKind::TextBorder,
                                      PageLineKind::FrameBox,
                                      PageLineKind::TextBorder};

} // namespace

// The page is kept as a plain pointer and read when WriteToHost runs, so it must still exist then.
COutPageBackground::COutPageBackground(const CBriefPage* page, const Tsl::CRect& rect) : page(page), rect(rect)
{
    TSL_ASSERT(!rect.IsEmpty());
}

void COutPageBackground::WriteToHost(TextLayout::IPageStructure& pageInfo) const
{
    // Returning before the deletion below means that, without an analysed page, the host keeps the
    // backgrounds it already has.
    if (page == nullptr) {
        return;
    }
    // Runs from the last index down, because a deletion moves the later entries forward and an
    // ascending loop would skip some of them.
    for (int i = static_cast<int>(pageInfo.GetBackgrounds().size()) - 1; i >= 0; --i) {
        pageInfo.DeleteBackground(i);
    }
    for (const CBriefBackgroundBlock* block : page->GetBackgroundBlocks()) {
        TextLayout::CPageBackground& background = pageInfo.AddBackground();
        background.color = block->color;
        // The host receives a copy, so the block of the analysed page keeps its own region.
        background.region = block->region->Copy();
        background.blockId = block->id;
    }
    for (const CBriefSeparator* separator : page->GetSeparators()) {
        if (separator->orientation == SeparatorOrientation::Box) {
            WriteBox(*separator, pageInfo);
        } else {
            WriteLine(*separator, pageInfo);
        }
    }
    ClipLines(pageInfo);
}

PageLineKind COutPageBackground::GetLineKind(int separatorClass)
{
    // The class is the index into LineKinds: 0 gives Plain, 3 and 4 both give Underline, 12 gives
    // TextBorder. A new class needs its entry at the matching position.
    if (separatorClass < 0 || separatorClass >= static_cast<int>(std::size(LineKinds))) {
        TSL_FAIL();
    }
    return LineKinds[separatorClass];
}

std::optional<std::pair<Tsl::CPoint, Tsl::CPoint>> COutPageBackground::ClipLine(Tsl::CPoint start, Tsl::CPoint end,
                                                                                Tsl::CSize size)
{
    // A skewed rule is clipped along its longer axis; an upright one along its own.
    const bool isHorizontal = std::abs(end.x - start.x) >= std::abs(end.y - start.y) && start.x != end.x;
    // Equal extents count as horizontal. A line whose points share the same x, a single point
    // included, takes the upright branch.
    if (isHorizontal) {
        if (start.x > end.x) {
            std::swap(start, end);
        }
        // The tests rely on the swap above, which makes `start` the left end. On a page 1000 wide
        // and 500 high, (1200, 40) to (-30, 40) becomes (0, 40) to (1000, 40). A rule at y = 500
        // still counts as on the page, while one that ends at x = 0 is dropped, as no length of it
        // would remain.
        if (start.y < 0 || start.y > size.height || start.x >= size.width || end.x < 1) {
            return std::nullopt;
        }
        start.x = std::max(start.x, 0);
        end.x = std::min(end.x, size.width);
        return std::pair{start, end};
    }
    // The same steps with the axes exchanged: `start` becomes the upper end, and y is what gets
    // cut.
    if (start.y > end.y) {
        std::swap(start, end);
    }
    if (start.x < 0 || start.x > size.width || start.y >= size.height || end.y < 1) {
        return std::nullopt;
    }
    start.y = std::max(start.y, 0);
    end.y = std::min(end.y, size.height);
    return std::pair{start, end};
}

void COutPageBackground::WriteLine(const CBriefSeparator& separator, TextLayout::IPageStructure& pageInfo) const
{
    TSL_ASSERT(separator.orientation != SeparatorOrientation::Box);
    AddLine(separator, Convert(separator.start), Convert(separator.end), separator.style, pageInfo);
}

void COutPageBackground::WriteBox(const CBriefSeparator& separator, TextLayout::IPageStructure& pageInfo) const
{
    TSL_ASSERT(separator.orientation == SeparatorOrientation::Box);
    // The sides are drawn along the middle of the box's rule, half a thickness inside its outer
    // edge. With thickness 5, half is 2, so a box from x = 0 to 100 gets its upright sides at 2
    // and 98. A box too small for this inset draws nothing.
    const int half = separator.thickness / 2;
    const Tsl::CRect inner = separator.rect.Inflated(-half, -half);
    if (inner.IsEmpty()) {
        return;
    }
    const Tsl::CPoint a = Convert(inner.TopLeft());
    const Tsl::CPoint b = Convert(inner.BottomRight());
    const auto style = [&](SeparatorSide side) { return separator.sideStyles[static_cast<int>(side)]; };
    // Each side is drawn in the style of the rule that the box found along it.
    AddLine(separator, {a.x, a.y}, {b.x, a.y}, style(SeparatorSide::Top), pageInfo);
    AddLine(separator, {a.x, a.y}, {a.x, b.y}, style(SeparatorSide::Left), pageInfo);
    AddLine(separator, {a.x, b.y}, {b.x, b.y}, style(SeparatorSide::Bottom), pageInfo);
    AddLine(separator, {b.x, a.y}, {b.x, b.y}, style(SeparatorSide::Right), pageInfo);
}

void COutPageBackground::AddLine(const CBriefSeparator& separator, Tsl::CPoint start, Tsl::CPoint end, int style,
                                 TextLayout::IPageStructure& pageInfo) const
{
    TextLayout::CPageLine& line = pageInfo.AddLine();
    line.start = start;
    line.end = end;
    line.isMarked = separator.isWhite;
    line.kind = GetLineKind(separator.separatorClass);
    // The thickness is a length, so it is scaled but not shifted: 3 pixels at 300 per inch become
    // 72.
    line.width = ScaleTo7200(separator.thickness, page->GetResolution());
    line.blockId = separator.id;
    line.style = static_cast<TextLayout::PageLineStyle>(style);
}

void COutPageBackground::ClipLines(TextLayout::IPageStructure& pageInfo) const
{
    for (int i = static_cast<int>(pageInfo.GetLines().size()) - 1; i >= 0; --i) {
        TextLayout::CPageLine line = pageInfo.GetLines()[i];
        // The points are already relative to the content's corner, so the size of the rectangle is
        // enough. Every line the page structure holds passes through here.
        const auto clipped = ClipLine(line.start, line.end, rect.Size());
        if (!clipped) {
            pageInfo.DeleteLine(i);
            continue;
        }
        line.start = clipped->first;
        line.end = clipped->second;
        pageInfo.SetLine(i, line);
    }
}

Tsl::CPoint COutPageBackground::Convert(Tsl::CPoint point) const
{
    // Scaling comes first because the rectangle is in 1/7200 inch as well. At 300 pixels per inch,
    // x = 150 becomes 3600, and a content left of 600 makes it 3000.
    const int resolution = page->GetResolution();
    return Tsl::CPoint(ScaleTo7200(point.x, resolution), ScaleTo7200(point.y, resolution)) - rect.TopLeft();
}

} // namespace Lumora
