/*
 * Chooses the line to which a field of bare rules is tied, measured by its first rule. If a text
 * lies around that rule, only its lines are compared; otherwise the best line of each text
 * competes with those of the others. Within a text IsBetterInText decides, between texts
 * IsBetterAcrossTexts, and their orders of preference differ. AttachLine stores line and position
 * together, and the writer relies on both to place the field.
 */
#include "tabs/fields/FieldLine.h"

#include "tabs/fields/EntryField.h"
#include "tabs/fields/FormPage.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Lumora {

using enum LinePosition;

namespace {

struct CPlacedLine {
    IPreOutLine* line = nullptr;
    LinePosition position = NoLine;
};

LinePosition ClassifyLinePosition(const Tsl::CRect& line, const Tsl::CRect& rule, int xHeight)
{
    const bool overlaps = line.HorizontalOverlap(rule) > 0;
    // With an x-height of 20 and a rule from 498 to 500, a line that ends before 480 is above, one
    // that ends from 480 to 520 is beside the rule, and a lower one is below. Above also asks for
    // a bottom beyond 458 and a shared stretch of width; without them the line is far.
    if (line.bottom < rule.bottom - xHeight) {
        return overlaps && line.bottom + 2 * xHeight > rule.top ? Above : FarAbove;
    }
    if (line.bottom <= rule.bottom + xHeight) {
        // Only the left edges count, so a line that starts before the rule and runs over it is
        // still on its left.
        return line.left < rule.left ? Left : Right;
    }
    return overlaps && line.top - xHeight < rule.bottom ? Below : FarBelow;
}

// For two lines of one text, of which the best so far is the earlier.
bool IsBetterInText(const CPlacedLine& line, const CPlacedLine& best, const Tsl::CRect& rule)
{
    if (best.line == nullptr) {
        return true;
    }
    const Tsl::CRect& rect = line.line->ImageRect();
    const Tsl::CRect& bestRect = best.line->ImageRect();
    const bool isAboveOrBelow = line.position == Above || line.position == Below;
    switch (best.position) {
    case Above:
        // Nothing beats a line right above the rule, so the first one found stays.
        return false;
    case Below:
        return line.position == Above;
    case Left:
        // Of two lines on the left, the one that starts further right is nearer to the rule.
        return isAboveOrBelow || (line.position == Left && rect.left > bestRect.left);
    case Right:
        return isAboveOrBelow || ((line.position == Left || line.position == Right) && rect.right < bestRect.right);
    case FarAbove:
    case FarBelow:
        // Any line but a far one below replaces a far one. Lines come in order, so a later
        // FarAbove replaces an earlier one. A FarBelow can replace only another FarBelow, and only
        // if it is no further from the rule.
        return line.position != FarBelow || (best.position == FarBelow && std::abs(rect.bottom - rule.bottom) <=
                                                                              std::abs(bestRect.bottom - rule.bottom));
    case NoLine:
        break;
    }
    // Not reached: FindBestLine sets line and position together, and ClassifyLinePosition does not
    // return NoLine.
    TSL_FAIL();
}

CPlacedLine FindBestLine(IPreOutText& text, const Tsl::CRect& rule, int xHeight)
{
    CPlacedLine best;
    if (text.IsVerticalWriting()) {
        return best;
    }
    for (IPreOutLine& line : text.Lines()) {
        const CPlacedLine placed{&line, ClassifyLinePosition(line.ImageRect(), rule, xHeight)};
        if (IsBetterInText(placed, best, rule)) {
            best = placed;
        }
    }
    return best;
}

IPreOutText* FindTextAround(const Tsl::CRect& rule, const CFormPage& page)
{
    for (IPreOutText* text : page.Texts()) {
        // With an x-height of 20 the text is widened by 60 to each side and by 20 up and down, so
        // a text from 100 to 800 still takes in a rule from 50 to 850. The first such text wins.
        const Tsl::CRect area = text->ImageRect().Inflated(3 * page.XHeight(), page.XHeight());
        if (area.left <= rule.left && rule.right <= area.right && area.VerticalOverlap(rule) >= 0) {
            return text;
        }
    }
    return nullptr;
}

bool IsBetterAcrossTexts(LinePosition position, LinePosition best)
{
    constexpr std::array BestFirst{Above, Below, Left, Right, FarBelow, FarAbove, NoLine};
    // The comparison is strict, so among equals the earlier text stays. NoLine comes last, and a
    // text without a usable line never displaces another.
    return std::ranges::find(BestFirst, position) < std::ranges::find(BestFirst, best);
}

bool WouldCrossOtherText(const IPreOutText& text, const Tsl::CRect& rules, const CFormPage& page)
{
    // The united rectangle also covers the space between text and rules, so a third text lying
    // there counts as crossed.
    const Tsl::CRect grown = text.ImageRect() | rules;
    return std::ranges::any_of(
        page.Texts(), [&](const IPreOutText* other) { return other != &text && other->ImageRect().Intersects(grown); });
}

// A text that can take in the field without running into another is preferred, wherever its line is.
CPlacedLine FindBestLineOfPage(const CEntryField& field, const CFormPage& page)
{
    CPlacedLine bestClear;
    CPlacedLine bestCrossing;
    for (IPreOutText* text : page.Texts()) {
        // Crossing is judged with all rules of the field, since each will add a line to the text,
        // but the position only with the first.
        CPlacedLine& best = WouldCrossOtherText(*text, field.UniteSeparatorRects(), page) ? bestCrossing : bestClear;
        const CPlacedLine placed = FindBestLine(*text, field.GetSeparatorRect(0), page.XHeight());
        if (IsBetterAcrossTexts(placed.position, best.position)) {
            best = placed;
        }
    }
    return bestClear.line != nullptr ? bestClear : bestCrossing;
}

} // namespace

void AttachLine(CEntryField& field, const CFormPage& page)
{
    TSL_ASSERT(field.HasSeparators() && field.line == nullptr && field.word == nullptr);
    const Tsl::CRect rule = field.GetSeparatorRect(0);
    IPreOutText* text = FindTextAround(rule, page);
    const CPlacedLine best =
        text != nullptr ? FindBestLine(*text, rule, page.XHeight()) : FindBestLineOfPage(field, page);
    // A text around the rule yields no line only if its writing is vertical. The other texts are
    // not tried in that case, and the field stays without a line.
    TSL_ASSERT(best.line != nullptr || text == nullptr || text->IsVerticalWriting());
    field.line = best.line;
    field.position = best.position;
}

} // namespace Lumora
