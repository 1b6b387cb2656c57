/*
 * Cuts a page into horizontal sections from the vertical extents of its elements. Each element in
 * the structure adds one to a step function between the top and the bottom of its group rectangle,
 * so zero is white space across the page and two or more means elements side by side. Gaps that
 * fail the boundary test are closed, each interval that is left becomes a section, and the
 * sections then go to the column finder.
 */
#include "layout/sections/PageSectionHypothesesFinder.h"

#include "layout/sections/PageColumnHypothesesFinder.h"
#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/ElementLayout.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

// Relies on the order of the ElementRole values: roles before RunningTitle take part in the
// structure, that role and later ones do not.
bool IsInStructure(const CBriefPageElement& element)
{
    return element.GetLayout().role < ElementRole::RunningTitle;
}

} // namespace

void CPageSectionHypothesesFinder::Find(CPageStructureHypotheses& hypotheses)
{
    TSL_ASSERT(hypotheses.page != nullptr && hypotheses.page->IsBuiltFromLoadedPage());
    CPiecewiseFunction coverage;
    for (const CBriefPageElement* element : hypotheses.page->GetElements()) {
        if (IsInStructure(*element)) {
            coverage.AddPoint(element->GetLayout().groupRect.top, 1);
            coverage.AddPoint(element->GetLayout().groupRect.bottom, -1);
        }
    }
    Tsl::CArray<CPiecewiseFunction::CInterval> intervals;
    // Elements at 0-10, 5-20 and 30-40 give a maximum of 2 and the intervals 0-20 and 30-40. With
    // a maximum of 1 no two elements overlap in height, and the page stays one section.
    const bool isWholePage = coverage.Maximum() <= 1;
    if (!isWholePage) {
        intervals = coverage.GetIntervalsAtLeast(1);
        // Walking upwards, a join removes only an interval already passed, and the next gap is
        // tested against the joined one.
        for (int gap = intervals.Size() - 2; gap >= 0; --gap) {
            if (!KeepsBoundary(hypotheses, intervals[gap], intervals[gap + 1])) {
                intervals[gap].to = intervals[gap + 1].to;
                intervals.DeleteAt(gap + 1);
            }
        }
    } else if (!coverage.IsEmpty()) {
        intervals = coverage.GetTrimmedIntervals(0);
        TSL_ASSERT(intervals.Size() == 1);
    }
    for (const CPiecewiseFunction::CInterval& interval : intervals) {
        CStructureHypotheses::AddSection(hypotheses, interval.from, interval.to, isWholePage);
    }
    if (hypotheses.sections.Size() == 1) {
        CSectionHypothesis& section = *hypotheses.sections.First();
        section.isPictureOnly =
            std::all_of(section.elements.begin(), section.elements.end(), [](const CBriefPageElement* element) {
                return element->GetType() == TextLayout::PageElementType::Picture;
            });
    }
    for (CSectionHypothesis* section : hypotheses.sections) {
        CPageColumnHypothesesFinder::FindForSection(*hypotheses.page, *section);
    }
}

bool CPageSectionHypothesesFinder::HasProperElement(const CPageStructureHypotheses& hypotheses,
                                                    const CPiecewiseFunction::CInterval& interval)
{
    const std::span<CBriefPageElement* const> elements = hypotheses.page->GetElements();
    return std::any_of(elements.begin(), elements.end(), [&](const CBriefPageElement* element) {
        return IsInStructure(*element) && element->GetRect().top >= interval.from &&
               element->GetRect().bottom <= interval.to;
    });
}

// A cut stays where the numbers above it all come before those below it, and each side has an element of its own.
bool CPageSectionHypothesesFinder::KeepsBoundary(const CPageStructureHypotheses& hypotheses,
                                                 const CPiecewiseFunction::CInterval& upper,
                                                 const CPiecewiseFunction::CInterval& lower)
{
    int maxAbove = -1;
    int minBelow = -1;
    for (const CBriefPageElement* element : hypotheses.page->GetElements()) {
        const int number = CStructureHypotheses::GetOrderNumber(*element);
        if (number == -1) {
            continue;
        }
        // Numbers are gathered from the whole page above and below the cut, not only from the two
        // intervals. An element that reaches across the cut counts on neither side.
        if (element->GetRect().bottom <= upper.to) {
            maxAbove = std::max(maxAbove, number);
        }
        if (element->GetRect().top >= lower.from) {
            minBelow = minBelow == -1 ? number : std::min(minBelow, number);
        }
    }
    // A number shared by both sides is no conflict: 1, 2 above and 2, 3 below pass, while 1, 4
    // above and 2 below close the gap.
    const bool isInNumberOrder = maxAbove == -1 || minBelow == -1 || minBelow >= maxAbove;
    return isInNumberOrder && HasProperElement(hypotheses, upper) && HasProperElement(hypotheses, lower);
}

} // namespace Lumora
