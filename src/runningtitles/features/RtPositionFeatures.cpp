/*
 * Turns the surroundings of one running-title candidate into numeric features: the distance to the
 * nearest content of each kind on each side, and the amount of content in each of nine grid cells.
 * Calculate first gathers the paragraphs that belong to candidates and lays the grid, because the
 * later steps look both up. It then sends page elements and separators through the AddTo methods,
 * which collect pixel values in the shared margins and areas. Normalize rescales both in place at
 * the end, so pixel values must not be added after it.
 */
#include "runningtitles/features/RtPositionFeatures.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefSeparator.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/ElementLayout.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"
#include "util/RectScaling.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Lumora::RtPositionFeatures {

void CAreas::WriteFeatures(const CFeatureWriter& features) const
{
    features.Add(u"TopLeft", (*this)[Cell::TopLeft]);
    features.Add(u"Top", (*this)[Cell::Top]);
    features.Add(u"TopRight", (*this)[Cell::TopRight]);
    features.Add(u"Left", (*this)[Cell::Left]);
    features.Add(u"Intersect", (*this)[Cell::Intersect]);
    features.Add(u"Right", (*this)[Cell::Right]);
    features.Add(u"BottomLeft", (*this)[Cell::BottomLeft]);
    features.Add(u"Bottom", (*this)[Cell::Bottom]);
    features.Add(u"BottomRight", (*this)[Cell::BottomRight]);
}

// A corner takes the two-by-two block that includes the centre, while a side takes its whole outer
// row or column without the centre. With 1 in each cell, a corner becomes 4, a side 3, and
// Intersect stays 1. The sums overlap, so together they exceed the content counted.
CAreas CAreas::GetOverlapped() const
{
    const CAreas& in = *this;
    // The sums need an object of their own: written in place, a finished corner would feed into
    // the sides computed after it.
    CAreas out;
    out[Cell::TopLeft] = in[Cell::TopLeft] + in[Cell::Top] + in[Cell::Left] + in[Cell::Intersect];
    out[Cell::TopRight] = in[Cell::TopRight] + in[Cell::Top] + in[Cell::Right] + in[Cell::Intersect];
    out[Cell::BottomLeft] = in[Cell::BottomLeft] + in[Cell::Left] + in[Cell::Bottom] + in[Cell::Intersect];
    out[Cell::BottomRight] = in[Cell::BottomRight] + in[Cell::Right] + in[Cell::Bottom] + in[Cell::Intersect];
    out[Cell::Top] = in[Cell::Top] + in[Cell::TopLeft] + in[Cell::TopRight];
    out[Cell::Bottom] = in[Cell::Bottom] + in[Cell::BottomLeft] + in[Cell::BottomRight];
    out[Cell::Left] = in[Cell::Left] + in[Cell::TopLeft] + in[Cell::BottomLeft];
    out[Cell::Right] = in[Cell::Right] + in[Cell::TopRight] + in[Cell::BottomRight];
    out[Cell::Intersect] = in[Cell::Intersect];
    return out;
}

// Measures nothing yet; the getters have results only after Calculate. The span is not a copy, so
// the array behind it must outlive the calculator.
CCalculator::CCalculator(const CRtHypothesis& hypothesis, std::span<const CRtHypothesis* const> documentHypotheses,
                         const Tsl::CRect& contentRect, int maxContentSize, const Tsl::CRect& hypothesisRect)
    : hypothesis(hypothesis),
      page(hypothesis.GetPage()),
      documentHypotheses(documentHypotheses),
      contentRect(contentRect),
      maxContentSize(maxContentSize),
      hypothesisRect(hypothesisRect)
{
}

void CCalculator::Calculate()
{
    // The start value is the full content size, so that std::min accepts nearer content and an
    // untouched side comes out of Normalize as 100.
    const auto unreached = static_cast<float>(maxContentSize);
    for (CRectFeatures& margin : margins) {
        margin.left = margin.top = margin.right = margin.bottom = unreached;
    }
    areas = {};
    CollectParagraphs();
    LayCells();
    for (const CBriefPageElement* element : page.GetElements()) {
        if (element->GetLayout().role == ElementRole::Artefact) {
            continue;
        }
        // Text is sorted paragraph by paragraph, since one element can hold the candidate's own
        // lines next to other text. Any other element counts with its whole rectangle.
        if (IsTextElement(*element)) {
            AddTextElement(*element);
        } else if (!element->GetRect().IsEmpty()) {
            AddToMarginsAndAreas(element->GetRect(), Category::PictureOrTable);
        }
    }
    for (const CBriefSeparator* separator : page.GetSeparators()) {
        AddSeparator(*separator);
    }
    Normalize();
}

// A side is touched when the rectangle reaches past it, with no test that the two face each other,
// so content up and to the left lowers both left and top. Overlap gives negative margins: with
// own.left at 100, a rectangle from 20 to 80 gives 20, and one from 20 to 130 gives -30.
void CCalculator::AddToMargins(const Tsl::CRect& rect, Category category)
{
    CRectFeatures& margin = margins[static_cast<int>(category)];
    const Tsl::CRect& own = hypothesisRect;
    if (rect.left < own.left) {
        margin.left = std::min(margin.left, static_cast<float>(own.left - rect.right));
    }
    if (rect.top < own.top) {
        margin.top = std::min(margin.top, static_cast<float>(own.top - rect.bottom));
    }
    if (rect.right > own.right) {
        margin.right = std::min(margin.right, static_cast<float>(rect.left - own.right));
    }
    if (rect.bottom > own.bottom) {
        margin.bottom = std::min(margin.bottom, static_cast<float>(rect.top - own.bottom));
    }
}

void CCalculator::AddToAreas(const Tsl::CRect& rect, Category category)
{
    TSL_ASSERT(!rect.IsEmpty());
    CAreas& area = areas[static_cast<int>(category)];
    for (int cell = 0; cell < CellCount; ++cell) {
        // A cell is empty where the candidate's context touches the page edge and leaves no band
        // beyond it.
        if (!cells[cell].IsEmpty()) {
            area.values[cell] += static_cast<float>((rect & cells[cell]).Area());
        }
    }
}

void CCalculator::AddSeparator(const CBriefSeparator& separator)
{
    const Tsl::CRect& rect = separator.rect;
    switch (separator.orientation) {
    case SeparatorOrientation::Horizontal:
        AddHorizontalRule(rect);
        break;
    case SeparatorOrientation::Box: {
        // At least one pixel, so that a box without a stated thickness still gives sides that are
        // not empty and not skipped as such.
        const int thickness = std::max(separator.thickness, 1);
        // The sides are laid outside the box's rectangle: with left at 10 and thickness 3, the
        // left side spans 7 to 10.
        AddVerticalRule({rect.left - thickness, rect.top, rect.left, rect.bottom});
        AddVerticalRule({rect.right, rect.top, rect.right + thickness, rect.bottom});
        AddHorizontalRule({rect.left, rect.top - thickness, rect.right, rect.top});
        AddHorizontalRule({rect.left, rect.bottom, rect.right, rect.bottom + thickness});
        break;
    }
    default:
        AddVerticalRule(rect);
        break;
    }
}

// The list may contain the candidate itself, whose paragraphs then land in both sets.
// AddTextElement therefore asks ownParagraphs first.
void CCalculator::CollectParagraphs()
{
    AddParagraphsOf(hypothesis, ownParagraphs);
    const int pageIndex = page.GetPageIndex();
    for (const CRtHypothesis* other : documentHypotheses) {
        if (other->GetPage().GetPageIndex() == pageIndex) {
            AddParagraphsOf(*other, otherParagraphs);
        }
    }
}

void CCalculator::AddParagraphsOf(const CRtHypothesis& candidate, Tsl::CHashTable<const CBriefParagraph*>& set)
{
    for (const CRtTextUnit& unit : candidate.GetUnits()) {
        for (int index = 0; index < unit.GetParagraphCount(); ++index) {
            // Paragraphs are recognised by address, so the sets match only the very objects that
            // the page's text elements hold.
            set.Add(&unit.GetLine(index));
        }
    }
}

// Three bands across the page and three down it, around the candidate and what stands close to it.
void CCalculator::LayCells()
{
    const int resolution = page.GetResolution();
    const Tsl::CRect& pageRect = page.GetPageRect();
    // At 300 dpi the context reaches about 83 pixels sideways and 25 up and down. Clipping to the
    // page keeps the outer bands from turning inside out.
    const Tsl::CRect context = hypothesisRect.Inflated(ScaleFrom7200(ContextWidth7200, resolution),
                                                       ScaleFrom7200(ContextHeight7200, resolution)) &
                               pageRect;
    const std::array<std::pair<int, int>, 3> rows{
        {{pageRect.top, context.top}, {context.top, context.bottom}, {context.bottom, pageRect.bottom}}};
    const std::array<std::pair<int, int>, 3> columns{
        {{pageRect.left, context.left}, {context.left, context.right}, {context.right, pageRect.right}}};
    // Filling row by row must match the order of the Cell enumerators, because AddToAreas indexes
    // cells and values alike: index 4 is Intersect.
    int cell = 0;
    for (const auto& [top, bottom] : rows) {
        for (const auto& [left, right] : columns) {
            cells[cell++] = Tsl::CRect{left, top, right, bottom} & pageRect;
        }
    }
}

void CCalculator::AddTextElement(const CBriefPageElement& element)
{
    const CPreFontRecord& body = page.GetPreFontSummary();
    // At least 1, so that an empty content rectangle does not cause a division by zero; the double
    // keeps the shares below from being truncated.
    const double contentWidth = std::max(contentRect.Width(), 1);
    for (const CBriefParagraph* paragraph : element.GetText()->GetParagraphs()) {
        if (ownParagraphs.Has(paragraph)) {
            continue;
        }
        const Tsl::CRect& rect = paragraph->GetRect();
        const Category category = otherParagraphs.Has(paragraph) ? Category::OtherCandidates : Category::Text;
        AddToMarginsAndAreas(rect, category);
        const double widthShare = rect.Width() / contentWidth;
        // The categories nest. With content 1000 wide, a paragraph in the body font counts here as
        // body text from 101 on and also as wide from 501 on, on top of the Text or
        // OtherCandidates entry it already has.
        if (widthShare <= MinBodyTextWidthShare ||
            !HaveAlikeLetters(paragraph->GetFontSummary(), body, BodySizeTolerance, BodyThicknessTolerance)) {
            continue;
        }
        AddToMarginsAndAreas(rect, Category::BodyText);
        if (widthShare > MinWideBodyTextWidthShare) {
            AddToMarginsAndAreas(rect, Category::WideBodyText);
        }
    }
}

// An empty rectangle covers nothing, yet it could pass for the nearest content and would trip the
// assertion in AddToAreas.
void CCalculator::AddToMarginsAndAreas(const Tsl::CRect& rect, Category category)
{
    if (!rect.IsEmpty()) {
        AddToMargins(rect, category);
        AddToAreas(rect, category);
    }
}

void CCalculator::AddHorizontalRule(const Tsl::CRect& rect)
{
    if (rect.IsEmpty()) {
        return;
    }
    // Cross-multiplied in 64 bits to avoid both rounding and overflow. With content 1000 wide, a
    // rule of 750 is not wide and one of 751 is; a wide rule also counts as a plain horizontal
    // one.
    if (WideRuleDenominator * std::int64_t{rect.Width()} > WideRuleNumerator * std::int64_t{contentRect.Width()}) {
        AddToMargins(rect, Category::WideHorizontalSeparator);
    }
    AddToMargins(rect, Category::HorizontalSeparator);
}

void CCalculator::AddVerticalRule(const Tsl::CRect& rect)
{
    if (!rect.IsEmpty()) {
        AddToMargins(rect, Category::VerticalSeparator);
    }
}

// With a content size of 2000, a margin of 50 pixels becomes 2.5 and an area of 20000 pixels
// becomes 5. A second call would scale the values again.
void CCalculator::Normalize()
{
    const float marginScale = maxContentSize != 0 ? MarginUnit / static_cast<float>(maxContentSize) : MarginUnit;
    // The size is squared as float because the int product would overflow from 46341 on. A size of
    // zero leaves just the unit as the factor.
    const float areaScale = maxContentSize != 0
                                ? AreaUnit / (static_cast<float>(maxContentSize) * static_cast<float>(maxContentSize))
                                : AreaUnit;
    for (CRectFeatures& margin : margins) {
        margin.left *= marginScale;
        margin.top *= marginScale;
        margin.right *= marginScale;
        margin.bottom *= marginScale;
    }
    for (CAreas& area : areas) {
        for (float& value : area.values) {
            value *= areaScale;
        }
    }
}

} // namespace Lumora::RtPositionFeatures
