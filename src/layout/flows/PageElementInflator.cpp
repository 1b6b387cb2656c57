/*
 * Enlarges page elements whose text reaches beyond their own rectangle. For each free element it
 * measures the extent of the text, takes what sticks out on each side as the wanted growth, cuts
 * that down to the room left by the page and the other elements, and then grows the rectangles of
 * the region one side at a time. Two guards work together: the limits go by the distances between
 * whole elements, and the last step tests each rectangle against the neighbours that the grown
 * element would meet.
 */
#include "layout/flows/PageElementInflator.h"

#include "hostapi/image/Region.h"
#include "hostapi/textlayout/Units.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/ImageRegions.h"
#include "util/RectScaling.h"

#include <algorithm>

namespace Lumora {

namespace {

// Recognised letter boxes are tight; the ink of a line reaches a tenth of its height beyond them on either side.
constexpr int InkMarginDivisor = 10;
// And what a printed text takes up reaches beyond its letters to the right and below, in 1/7200 inch.
constexpr int TextMarginUnits = 100;
// No side grows by more than this, in 1/7200 inch.
constexpr int MaxGrowthUnits = 1500;

Tsl::CRect Grown(const Tsl::CRect& rect, const CPageElementInflator::CGrowth& growth)
{
    return {rect.left - growth.left, rect.top - growth.top, rect.right + growth.right, rect.bottom + growth.bottom};
}

bool IsZero(const CPageElementInflator::CGrowth& growth)
{
    return growth == CPageElementInflator::CGrowth{};
}

bool IsNotInk(const CBriefText& text, int letter)
{
    return text.GetLetterGeometry()[letter].flags.Has(BriefLetterFlag::NotInk);
}

// The line's rectangle with the ink that its letter boxes leave out, unless a letter at that end is no ink at all.
Tsl::CRect InkRect(const CBriefText& text, const CBriefLine& line)
{
    // A line with this flag brings its own extended rectangle, so no margin is estimated for it.
    if (line.Has(BriefLineFlag::HasGlyphRects)) {
        return line.GetExtendedRect();
    }
    Tsl::CRect rect = line.GetLetterRect();
    if (line.GetLetterCount() == 0 || rect.Height() <= 0) {
        return rect;
    }
    const int margin = rect.Height() / InkMarginDivisor;
    if (!IsNotInk(text, line.GetFirstLetter())) {
        rect.left -= margin;
    }
    if (!IsNotInk(text, line.GetFirstLetter() + line.GetLetterCount() - 1)) {
        rect.right += margin;
    }
    return rect;
}

// One side of the rectangle grown, the others kept.
Tsl::CRect GrownOnSide(const Tsl::CRect& rect, const CPageElementInflator::CGrowth& growth, int side)
{
    CPageElementInflator::CGrowth one;
    switch (side) {
    case 0:
        one.left = growth.left;
        break;
    case 1:
        one.top = growth.top;
        break;
    case 2:
        one.right = growth.right;
        break;
    default:
        one.bottom = growth.bottom;
        break;
    }
    return Grown(rect, one);
}

// The side numbers are those of GrownOnSide: 0 left, 1 top, 2 right, 3 bottom. Both must change
// together.
int SideGrowth(const CPageElementInflator::CGrowth& growth, int side)
{
    const int sides[] = {growth.left, growth.top, growth.right, growth.bottom};
    return sides[side];
}

// What lies at or beyond `distance` away on a side stops the growth a pixel before it.
void LimitByDistance(int& limit, int distance)
{
    // A negative distance means that the other element does not lie wholly beyond this side, so it
    // sets no limit here. A distance of 5 allows 4 pixels, and 0 or 1 allows none.
    if (distance >= 0) {
        limit = std::min(limit, std::max(distance - 1, 0));
    }
}

constexpr int SideCount = 4;

} // namespace

void CPageElementInflator::Inflate(CBriefLineAllocator& batch)
{
    const bool isPdfEditMode = batch.GetParams().HasFlag(QF_PdfEditMode);
    for (const CBriefPage* page : batch.GetPages()) {
        for (CBriefPageElement* element : page->GetElements()) {
            if (!element->IsUsed()) {
                InflateElement({*element, *page, isPdfEditMode});
            }
        }
    }
}

void CPageElementInflator::InflateElement(const CContext& context)
{
    const Tsl::CRect extent = GetTextExtent(context);
    if (extent.IsEmpty()) {
        return;
    }
    const Tsl::CRect& rect = context.element.GetRect();
    const Tsl::CRect all = extent | rect;
    // The union contains the element's rectangle, so no side is negative, and a text that already
    // fits gives zero on all four.
    CGrowth growth{rect.left - all.left, rect.top - all.top, all.right - rect.right, all.bottom - rect.bottom};
    if (IsZero(growth)) {
        return;
    }
    const CGrowth limits = GetGrowthLimits(context);
    // The sum must be taken before the top is cut down, or the part the top loses could not be
    // passed on. With 10 wanted above, 5 below and limits of 4 and 20, the top grows by 4 and the
    // bottom by 11.
    const int verticalGrowth = growth.top + growth.bottom;
    growth = {std::min(growth.left, limits.left), std::min(growth.top, limits.top),
              std::min(growth.right, limits.right), std::min(growth.bottom, limits.bottom)};
    // What the top cannot take goes to the bottom.
    growth.bottom = std::min(verticalGrowth - growth.top, limits.bottom);
    ApplyGrowth(context, growth);
}

Tsl::CRect CPageElementInflator::GetTextExtent(const CContext& context)
{
    const CBriefText* text = context.element.GetText();
    if (context.element.GetType() != TextLayout::PageElementType::Text || text == nullptr ||
        text->GetParagraphCount() == 0 || !text->GetImageToText().IsIdentity()) {
        // The mapping must be the identity, so that text coordinates are image pixels and can be
        // united with the element's rectangle.
        return {};
    }
    const CCoordsConverter& toText = text->GetImageToText();
    // The first and the last paragraph span the text; those between them are not looked at.
    Tsl::CRect extent = toText.ConvertRect(text->GetParagraph(0).GetRect()) |
                        toText.ConvertRect(text->GetParagraph(text->GetParagraphCount() - 1).GetRect());
    for (const CBriefLine* line : text->GetLines()) {
        // Only lines with this flag add their ink to the extent; the others count through the
        // paragraph rectangles alone.
        if (line->Has(BriefLineFlag::ContinuesRecognizedLine)) {
            extent |= InkRect(*text, *line);
        }
    }
    if (!extent.IsEmpty() && !context.isPdfEditMode) {
        // At 300 dots per inch this is about 4 pixels.
        const int margin = ScaleFrom7200(TextMarginUnits, context.page.GetResolution());
        extent.right += margin;
        extent.bottom += margin;
    }
    return extent;
}

CPageElementInflator::CGrowth CPageElementInflator::GetGrowthLimits(const CContext& context)
{
    const Tsl::CRect& rect = context.element.GetRect();
    const Tsl::CSize page = context.page.GetImageSize();
    const int most = ScaleFrom7200(MaxGrowthUnits, context.page.GetResolution());
    // A rectangle that already reaches past the page edge gives a negative distance, which becomes
    // 0. The inner maximum keeps the upper bound from falling below the lower one, as std::clamp
    // requires.
    const auto clamp = [most](int distance) { return std::clamp(distance, 0, std::max(most, 0)); };
    CGrowth limits{clamp(rect.left), clamp(rect.top), clamp(page.width - rect.right), clamp(page.height - rect.bottom)};
    for (const CBriefPageElement* other : context.page.GetElements()) {
        if (other == &context.element) {
            continue;
        }
        const Tsl::CRect& near = other->GetRect();
        // Each side is judged along its own axis only, so an element to the left limits the left
        // side even if it stands higher or lower on the page.
        LimitByDistance(limits.left, rect.left - near.right);
        LimitByDistance(limits.top, rect.top - near.bottom);
        LimitByDistance(limits.right, near.left - rect.right);
        LimitByDistance(limits.bottom, near.top - rect.bottom);
    }
    TSL_ASSERT(limits.left >= 0 && limits.top >= 0 && limits.right >= 0 && limits.bottom >= 0);
    return limits;
}

void CPageElementInflator::ApplyGrowth(const CContext& context, const CGrowth& growth)
{
    if (IsZero(growth)) {
        return;
    }
    const Tsl::CPtr<Image::IRegion> neighbours = CollectNeighboursRegion(context, growth);
    // The rectangles are changed in a local array, and the element gets them only as a finished
    // region at the end.
    Tsl::CArray<Tsl::CRect> rects = context.element.GetRegion().GetRects();
    for (Tsl::CRect& rect : rects) {
        for (int side = 0; side < SideCount; ++side) {
            if (SideGrowth(growth, side) == 0) {
                continue;
            }
            // Each side starts from what the sides before it have made of the rectangle, so if the
            // top is refused, growth already made on the left stays.
            const Tsl::CRect grown = GrownOnSide(rect, growth, side);
            // A rectangle that meets a neighbour already may grow freely, as the test could no
            // longer tell a new contact from the old one.
            if (neighbours->Intersects(rect) || !neighbours->Intersects(grown)) {
                rect = grown;
            }
        }
    }
    const Tsl::CPtr<Image::IRegion> region = CreateImageRegion();
    region->SetRects(rects.Span());
    context.element.AttachPreOutText(*region);
}

Tsl::CPtr<Image::IRegion> CPageElementInflator::CollectNeighboursRegion(const CContext& context, const CGrowth& growth)
{
    const Tsl::CRect grown = Grown(context.element.GetRect(), growth);
    Tsl::CPtr<Image::IRegion> region = CreateImageRegion();
    for (const CBriefPageElement* other : context.page.GetElements()) {
        if (other != &context.element && other->GetRect().Intersects(grown)) {
            // The neighbour's whole rectangle goes in, not its finer region, so gaps in its
            // outline are not grown into.
            region->Add(other->GetRect());
        }
    }
    return region;
}

} // namespace Lumora
