/*
 * Sums the heights of elements over the x axis into a step function, cuts it at a threshold to get
 * column bounds, and then hands the queued elements to those columns or to frames. The constructor
 * counts the seed, AddElement sorts each further element into the coverage, the queue or a frame,
 * CreateColumns reads the columns off the finished coverage, and PlaceElements empties the queue
 * into them. The calls must come in that order, since an element placed while the layout has no
 * column becomes a frame element. The layout belongs to the caller and is filled in place.
 */
#include "layout/sections/ColumnLayoutBuilder.h"

#include "layout/frames/ColumnContent.h"
#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/ElementLayout.h"

#include <algorithm>

namespace Lumora {

namespace {

// A stretch must be covered by a tenth of the largest coverage to be a column.
constexpr int ThresholdShare = 10;
// Around a seed, no covered stretch may be wider than 15/14 of the seed.
constexpr int SeedWidthNumerator = 15;
// The bound is inclusive: a seed 1400 wide admits a stretch of 1500, as 1500 * 14 equals 1400 *
// 15, but not one of 1501.
constexpr int SeedWidthDenominator = 14;
// An element fits a column that it overshoots by at most a tenth of the column's width on either side.
constexpr int FitTolerance = 10;
// Two elements overlapping vertically by more than a hundredth of the page's height are in conflict.
constexpr int PageHeightShare = 100;

bool IsPicture(const CBriefPageElement& element)
{
    return element.GetType() == TextLayout::PageElementType::Picture;
}

} // namespace

CColumnLayoutBuilder::CColumnLayoutBuilder(const CSectionHypothesis& section, CBriefPageElement* seed,
                                           CColumnLayoutHypothesis& layout)
    : section(section), seed(seed), layout(layout)
{
    // Without a seed, seedWidth stays -1, and the tests that read it are skipped.
    if (seed != nullptr) {
        seedWidth = seed->GetLayout().groupRect.Width();
        AddCoverage(*seed, 1);
        Take(*seed);
    }
}

void CColumnLayoutBuilder::AddElement(CBriefPageElement& element)
{
    // The constructor has counted the seed already, so a caller may pass it again among the
    // section's elements without doubling its height in the coverage.
    if (&element == seed) {
        return;
    }
    // Main text skips the tests below and shapes the columns even where it is wider than the seed.
    // GetColumnThreshold later lowers the cut for it.
    if (CStructureHypotheses::IsMainText(element)) {
        AddCoverage(element, 1);
        Take(element);
        return;
    }
    const bool isColumnMaterial = section.isPictureOnly || !IsPicture(element);
    // A text that already has a role goes neither into the coverage nor into the queue nor into a
    // frame here.
    if (isColumnMaterial && IsTextElement(element) && element.GetLayout().role != ElementRole::Unassigned) {
        return;
    }
    const Tsl::CRect& rect = element.GetLayout().groupRect;
    // An element wider than the seed would bridge the gap between two columns, so it waits in the
    // queue without adding coverage. Pictures wait likewise, unless the section holds nothing
    // else.
    if (!isColumnMaterial || (seed != nullptr && rect.Width() > seedWidth)) {
        elementsToPlace.Add(&element);
        return;
    }
    if (CStructureHypotheses::IsIrregularElement(element)) {
        CStructureHypotheses::AddFrameElement(layout, element);
        return;
    }
    // The check runs against the texts taken so far, so the order of the AddElement calls decides
    // which of two conflicting elements becomes a frame.
    if (seed != nullptr) {
        for (const CBriefPageElement* other : columnTexts) {
            const Tsl::CRect& otherRect = other->GetLayout().groupRect;
            if (rect.Intersects(otherRect) && AreElementsInConflict(element, *other)) {
                CStructureHypotheses::AddFrameElement(layout, element);
                return;
            }
        }
    }
    // The element is counted on trial. If it makes a stretch too wide, the same heights with the
    // opposite sign take it out again.
    AddCoverage(element, 1);
    if (IsCoverageConsistent()) {
        Take(element);
    } else {
        AddCoverage(element, -1);
        CStructureHypotheses::AddFrameElement(layout, element);
    }
}

void CColumnLayoutBuilder::CreateColumns()
{
    if (coverage.IsEmpty()) {
        return;
    }
    for (const CPiecewiseFunction::CInterval& interval : coverage.GetTrimmedIntervals(GetColumnThreshold())) {
        CColumnHypothesis& column = layout.columns.AddNew();
        column.left = interval.from;
        column.right = interval.to;
        // Later steps may widen left and right; baseLeft keeps the edge as it was found here.
        column.baseLeft = interval.from;
    }
}

// Main texts are placed first, then the other elements except pictures, then the pictures.
// PlaceElement refuses what conflicts with a column's present elements, so the earlier passes have
// first claim on the room.
void CColumnLayoutBuilder::PlaceElements()
{
    // Each pass keeps the order of the elements that it leaves, in one walk over them.
    const auto placeWhere = [this](auto condition) {
        Tsl::CArray<CBriefPageElement*> left;
        for (CBriefPageElement* element : elementsToPlace) {
            if (condition(*element)) {
                PlaceElement(*element);
            } else {
                left.Add(element);
            }
        }
        elementsToPlace = std::move(left);
    };
    placeWhere([](const CBriefPageElement& element) { return CStructureHypotheses::IsMainText(element); });
    placeWhere([](const CBriefPageElement& element) { return !IsPicture(element); });
    placeWhere([](const CBriefPageElement&) { return true; });
}

// With a largest coverage of 2000 the threshold is 200. If the coverage under a queued main text
// falls to 150 at its thinnest spot, the threshold drops to 150, so that the cut does not pass
// above that text.
int CColumnLayoutBuilder::GetColumnThreshold() const
{
    int threshold = coverage.Maximum() / ThresholdShare;
    for (const CBriefPageElement* element : elementsToPlace) {
        if (CStructureHypotheses::IsMainText(*element)) {
            const Tsl::CRect& rect = element->GetLayout().groupRect;
            threshold = std::min(threshold, coverage.MinimumInRange(rect.left, rect.right));
        }
    }
    return threshold;
}

void CColumnLayoutBuilder::AddCoverage(const CBriefPageElement& element, int sign)
{
    const Tsl::CRect& rect = element.GetLayout().groupRect;
    const int height = rect.Height();
    // Points of height 0 would change no value, yet CreateColumns takes an empty coverage as the
    // sign that there is nothing to divide.
    if (height == 0) {
        return;
    }
    // The coverage rises by the height at the left edge and falls by it at the right. Heights 50
    // over 100 to 300 and 30 over 200 to 400 give 50, then 80 between 200 and 300, then 30.
    coverage.AddPoint(rect.left, sign * height);
    coverage.AddPoint(rect.right, -sign * height);
}

void CColumnLayoutBuilder::Take(CBriefPageElement& element)
{
    elementsToPlace.Add(&element);
    if (IsTextElement(element)) {
        columnTexts.Add(&element);
    }
}

bool CColumnLayoutBuilder::IsCoverageConsistent() const
{
    if (seed == nullptr) {
        return true;
    }
    const Tsl::CArray<CPiecewiseFunction::CInterval> intervals =
        coverage.GetTrimmedIntervals(coverage.Maximum() / ThresholdShare);
    return std::all_of(intervals.begin(), intervals.end(), [this](const CPiecewiseFunction::CInterval& interval) {
        // The products are formed in long long so that wide images cannot overflow int.
        return static_cast<long long>(interval.to - interval.from) * SeedWidthDenominator <=
               static_cast<long long>(seedWidth) * SeedWidthNumerator;
    });
}

void CColumnLayoutBuilder::PlaceElement(CBriefPageElement& element)
{
    const Tsl::CRect& rect = element.GetLayout().groupRect;
    CColumnHypothesis* found = nullptr;
    if (!CStructureHypotheses::IsIrregularElement(element)) {
        for (CColumnHypothesis* column : layout.columns) {
            // A column from 100 to 600 has a tolerance of 50 and so admits rectangles between 50
            // and 650. In a whole-page section, or for a rectangle without width, the first column
            // is taken untested.
            const int tolerance = (column->right - column->left) / FitTolerance;
            if (section.isWholePage || rect.Width() == 0 ||
                (column->left - tolerance <= rect.left && rect.right <= column->right + tolerance)) {
                found = column;
                break;
            }
        }
    }
    if (found == nullptr) {
        CStructureHypotheses::AddFrameElement(layout, element);
        return;
    }
    const bool isFree =
        std::none_of(found->elements.begin(), found->elements.end(),
                     [&](const CBriefPageElement* other) { return AreElementsInConflict(element, *other); });
    // One column is tried. An element that fits it but conflicts with its contents goes to a
    // frame, even if a later column would fit too.
    if (CStructureHypotheses::CanAccept(layout, *found, element) && isFree) {
        CStructureHypotheses::AddElement(*found, element);
    } else {
        CStructureHypotheses::AddFrameElement(layout, element);
    }
}

// An overlap of more than half the lower height, or of a hundredth of the page, settles the
// matter: for heights 100 and 40, 21 pixels are a conflict. A smaller overlap passes when the
// value read from the upper text's last line lies above the lower top, and that from the lower
// text's first line below the upper bottom. A value of 0 or text that is not upright counts as a
// conflict, and an element without paragraphs skips its half of the test.
bool AreElementsInConflict(const CBriefPageElement& first, const CBriefPageElement& second)
{
    const bool isFirstUpper = first.GetLayout().groupRect.top <= second.GetLayout().groupRect.top;
    const CBriefPageElement& upper = isFirstUpper ? first : second;
    const CBriefPageElement& lower = isFirstUpper ? second : first;
    const Tsl::CRect& upperRect = upper.GetLayout().groupRect;
    const Tsl::CRect& lowerRect = lower.GetLayout().groupRect;
    const int overlap = std::min(upperRect.bottom, lowerRect.bottom) - std::max(upperRect.top, lowerRect.top);
    if (overlap <= 0) {
        return false;
    }
    if (overlap > std::min(upperRect.Height(), lowerRect.Height()) / 2 ||
        overlap > upper.GetBlock().GetPage().GetImageSize().height / PageHeightShare) {
        return true;
    }
    if (HasParagraphs(upper)) {
        const CBriefText& text = *upper.GetText();
        const int baseline = text.GetLine(text.GetLineCount() - 1).GetMeanLetterMeasure();
        if (!IsUpright(text) || baseline == 0 || baseline >= lowerRect.top) {
            return true;
        }
    }
    if (!HasParagraphs(lower)) {
        return false;
    }
    const CBriefText& text = *lower.GetText();
    const int baseline = text.GetLine(0).GetMeanLetterMeasure();
    return !IsUpright(text) || baseline == 0 || baseline <= upperRect.bottom;
}

} // namespace Lumora
