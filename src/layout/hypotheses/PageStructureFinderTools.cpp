#include "layout/hypotheses/PageStructureFinderTools.h"

#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

// A rule separates only what it runs along for at least seven tenths of its extent.
constexpr int CoveredTenths = 7;
constexpr int Tenths = 10;

// Along a horizontal rule; a vertical one is handled as its transpose.
bool RuleSeparates(const Tsl::CRect& rule, const Tsl::CRect& a, const Tsl::CRect& b)
{
    const auto isCovered = [&](const Tsl::CRect& rect) {
        return Tenths * rule.HorizontalOverlap(rect) >= CoveredTenths * rect.Width();
    };
    if (!isCovered(a) && !isCovered(b)) {
        return false;
    }
    if (a.bottom < rule.top && b.top > rule.bottom) {
        return true;
    }
    if (b.bottom >= rule.top) {
        return false;
    }
    return a.top > rule.bottom;
}

} // namespace

bool SeparatesRects(const CBriefSeparator& separator, const Tsl::CRect& a, const Tsl::CRect& b)
{
    switch (separator.orientation) {
    case SeparatorOrientation::Box:
        return separator.rect.Contains(a) != separator.rect.Contains(b);
    case SeparatorOrientation::Horizontal:
        return RuleSeparates(separator.rect, a, b);
    case SeparatorOrientation::Vertical:
        return RuleSeparates(separator.rect.Transposed(), a.Transposed(), b.Transposed());
    }
    TSL_FAIL();
}

bool IsSeparatedOnPage(const CBriefPage& page, const Tsl::CRect& a, const Tsl::CRect& b)
{
    for (const CBriefSeparator* separator : page.GetSeparators()) {
        if (SeparatesRects(*separator, a, b)) {
            return true;
        }
    }
    return false;
}

} // namespace Lumora
