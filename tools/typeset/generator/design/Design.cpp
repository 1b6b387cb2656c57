/*
 * Converts the lengths of a chosen design from points, ems and shares of the page into whole or
 * fractional pixels at its resolution, and names the language of its voice. The page size comes
 * first, the text area is cut from it, and the column width from that.
 */
#include "tools/typeset/generator/design/Design.h"

#include "tools/typeset/text/TypeCase.h"

namespace Typeset {

std::string_view CDesign::Language() const
{
    switch (voice) {
    case Voice::Russian:
        return "ru";
    case Voice::Hebrew:
        return "he";
    case Voice::Arabic:
        return "ar";
    case Voice::Thai:
        return "th";
    case Voice::Chinese:
        return "zh";
    case Voice::Japanese:
        return "ja";
    default:
        return "en";
    }
}

double CDesign::Pixels(double ems) const
{
    return ems * body.style.size * resolution / PointsPerInch;
}

Tsl::CSize CDesign::PageSize() const
{
    return {static_cast<int>(page.width * resolution / PointsPerInch),
            static_cast<int>(page.height * resolution / PointsPerInch)};
}

Tsl::CRect CDesign::TextArea(int pageNumber) const
{
    const Tsl::CSize size = PageSize();
    const auto inner = static_cast<int>(size.width * page.innerMargin);
    const auto outer = static_cast<int>(size.width * page.outerMargin);
    const auto vertical = static_cast<int>(size.height * page.verticalMargin);
    const int left = pageNumber % 2 == 1 ? inner : outer;
    return {left, vertical, left + size.width - inner - outer, size.height - vertical};
}

// Page 1 stands for all pages: even pages swap the margins, but their sum and so the width stay
// the same.
double CDesign::ColumnWidth() const
{
    return (TextArea(1).Width() - Pixels(page.gutter) * (page.columnCount - 1)) / page.columnCount;
}

int CDesign::RuleThickness() const
{
    constexpr double RuleEms = 0.04;
    // The added pixel keeps a rule visible when the product truncates to 0.
    return static_cast<int>(Pixels(RuleEms)) + 1;
}

} // namespace Typeset
