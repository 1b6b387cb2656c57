#include "layout/sections/PageColumnHypothesesFinder.h"

#include "layout/sections/ColumnLayoutBuilder.h"
#include "layout/sections/StructureHypotheses.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/ElementLayout.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <limits>

namespace Lumora {

namespace {

// A column narrower than a tenth of the widest one, or with less free room around it than nine tenths, is weak.
constexpr int WeakWidthShare = 10;
constexpr int FreeBandTenths = 9;
// Gaps wider than 3/2 of the narrowest column part no columns.
constexpr int GapNumerator = 3;
constexpr int GapDenominator = 2;
// A column is dense when less than four tenths of it are uncovered, or five tenths when a text of it is taller
// than three tenths of the column.
constexpr int TallTextTenths = 3;
constexpr int UncoveredTenths = 4;
constexpr int UncoveredTenthsBesideTallText = 5;
// A new column repeats an old one that holds it when it is at least nine tenths as wide.
constexpr int DuplicateWidthTenths = 9;

int Width(const CColumnHypothesis& column)
{
    return column.right - column.left;
}

bool IsSeedable(const CSectionHypothesis& section, const CBriefPageElement& element)
{
    const TextLayout::PageElementType type = element.GetType();
    return (section.isPictureOnly || type == TextLayout::PageElementType::Text ||
            type == TextLayout::PageElementType::Table) &&
           !CStructureHypotheses::IsIrregularElement(element);
}

// The columns read after the column, in reading order.
template<class Action>
void ForEachColumnAfter(const CSectionHypothesis& section, const CColumnLayoutHypothesis& layout, int column,
                        Action action)
{
    if (section.isRightToLeft) {
        for (int i = column - 1; i >= 0; --i) {
            action(*layout.columns[i]);
        }
    } else {
        for (int i = column + 1; i < layout.columns.Size(); ++i) {
            action(*layout.columns[i]);
        }
    }
}

} // namespace

void CPageColumnHypothesesFinder::FindForSection(const CBriefPage& page, CSectionHypothesis& section)
{
    if (page.GetOwner().GetParams().HasFlag(QF_DetectColumns)) {
        if (section.isWholePage) {
            BuildLayout(page, section, nullptr);
        } else {
            // The list is copied, for the section keeps its elements but a build may not change them.
            const Tsl::CArray<CBriefPageElement*> elements = section.elements;
            for (CBriefPageElement* element : elements) {
                if (IsSeedable(section, *element)) {
                    BuildLayout(page, section, element);
                }
            }
        }
    }
    if (section.layouts.IsEmpty()) {
        CColumnLayoutHypothesis& layout = section.layouts.AddNew();
        for (CBriefPageElement* element : section.elements) {
            CStructureHypotheses::AddFrameElement(layout, *element);
        }
    }
}

void CPageColumnHypothesesFinder::BuildLayout(const CBriefPage& page, CSectionHypothesis& section,
                                              CBriefPageElement* seed)
{
    Tsl::CPtrOwner<CColumnLayoutHypothesis> layout = Tsl::MakeOwner<CColumnLayoutHypothesis>();
    CColumnLayoutBuilder builder(section, seed, *layout);
    for (CBriefPageElement* element : section.elements) {
        builder.AddElement(*element);
    }
    builder.CreateColumns();
    builder.PlaceElements();
    for (CColumnHypothesis* column : layout->columns) {
        std::stable_sort(column->elements.begin(), column->elements.end(),
                         [](const CBriefPageElement* first, const CBriefPageElement* second) {
                             return first->GetRect().top < second->GetRect().top;
                         });
    }
    RefineLayout(page, section, *layout);
    if (IsDuplicate(section, *layout) || !IsLayoutValid(*layout)) {
        return;
    }
    ApplyOrderNumbers(section, *layout);
    section.layouts.Add(std::move(layout));
}

void CPageColumnHypothesesFinder::RefineLayout(const CBriefPage& page, const CSectionHypothesis& section,
                                               CColumnLayoutHypothesis& layout)
{
    if (layout.columns.IsEmpty()) {
        return;
    }
    const bool hasElements = std::any_of(layout.columns.begin(), layout.columns.end(),
                                         [](const CColumnHypothesis* column) { return !column->elements.IsEmpty(); });
    if (!hasElements) {
        for (int i = layout.columns.Size() - 1; i >= 0; --i) {
            CStructureHypotheses::DeleteColumn(layout, i);
        }
        return;
    }
    if (layout.columns.Size() >= 2) {
        RemoveWeakColumns(page, layout);
        for (int i = layout.columns.Size() - 1; i >= 0; --i) {
            if (!layout.columns[i]->isFixed && !IsColumnDense(section, layout, i)) {
                CStructureHypotheses::DeleteColumn(layout, i);
            }
        }
    }
    if (layout.columns.Size() == 2 && !layout.columns[0]->isFixed && !layout.columns[1]->isFixed) {
        const CColumnHypothesis& left = *layout.columns[0];
        const CColumnHypothesis& right = *layout.columns[1];
        const long long gap = right.left - left.right;
        if (gap * GapDenominator > static_cast<long long>(GapNumerator) * std::min(Width(left), Width(right))) {
            CStructureHypotheses::DeleteColumn(layout, Width(left) < Width(right) ? 0 : 1);
        }
    }
    if (layout.columns.Size() >= 2) {
        CStructureHypotheses::FindBaseLefts(layout, page.GetResolution());
    }
}

void CPageColumnHypothesesFinder::RemoveWeakColumns(const CBriefPage& page, CColumnLayoutHypothesis& layout)
{
    int widest = 0;
    for (const CColumnHypothesis* column : layout.columns) {
        widest = std::max(widest, Width(*column));
    }
    for (int i = layout.columns.Size() - 1; i >= 0; --i) {
        if (!layout.columns[i]->isFixed && Width(*layout.columns[i]) * WeakWidthShare < widest) {
            CStructureHypotheses::DeleteColumn(layout, i);
        }
    }
    for (int i = layout.columns.Size() - 1; i >= 0; --i) {
        if (layout.columns[i]->isFixed) {
            continue;
        }
        const int from = i == 0 ? 0 : layout.columns[i - 1]->right;
        const int to = i + 1 == layout.columns.Size() ? page.GetImageSize().width : layout.columns[i + 1]->left;
        if (static_cast<long long>(to - from) * WeakWidthShare < static_cast<long long>(widest) * FreeBandTenths) {
            CStructureHypotheses::DeleteColumn(layout, i);
        }
    }
}

bool CPageColumnHypothesesFinder::IsColumnDense(const CSectionHypothesis& section,
                                                const CColumnLayoutHypothesis& layout, int index)
{
    const CColumnHypothesis& column = *layout.columns[index];
    Tsl::CRect rect(column.left, section.top, column.right, section.bottom);
    if (index == 0 && !column.elements.IsEmpty()) {
        rect.top = column.elements.First()->GetLayout().groupRect.top;
    }
    if (index + 1 == layout.columns.Size() && !column.elements.IsEmpty()) {
        rect.bottom = column.elements.Last()->GetLayout().groupRect.bottom;
    }
    const long long height = rect.Height();
    long long uncovered = height;
    bool hasTallText = false;
    for (const CBriefPageElement* element : column.elements) {
        const int elementHeight = element->GetLayout().groupRect.Height();
        uncovered -= elementHeight;
        hasTallText = hasTallText || (element->GetType() == TextLayout::PageElementType::Text &&
                                      elementHeight * 10LL > height * TallTextTenths);
    }
    for (const CBriefPageElement* element : layout.frameElements) {
        uncovered -= element->GetLayout().groupRect.Intersection(rect).Height();
    }
    return uncovered * 10 < height * (hasTallText ? UncoveredTenthsBesideTallText : UncoveredTenths);
}

bool CPageColumnHypothesesFinder::IsLayoutValid(const CColumnLayoutHypothesis& layout)
{
    if (layout.columns.Size() < 2 || std::any_of(layout.columns.begin(), layout.columns.end(),
                                                 [](const CColumnHypothesis* column) { return column->isFixed; })) {
        return true;
    }
    int narrowest = std::numeric_limits<int>::max();
    for (const CColumnHypothesis* column : layout.columns) {
        narrowest = std::min(narrowest, Width(*column));
    }
    for (int i = 1; i < layout.columns.Size(); ++i) {
        const long long gap = layout.columns[i]->left - layout.columns[i - 1]->right;
        if (gap * GapDenominator > static_cast<long long>(GapNumerator) * narrowest) {
            return false;
        }
    }
    return true;
}

void CPageColumnHypothesesFinder::ApplyOrderNumbers(const CSectionHypothesis& section, CColumnLayoutHypothesis& layout)
{
    for (int c = layout.columns.Size() - 1; c >= 0; --c) {
        int nextMinimum = std::numeric_limits<int>::max();
        ForEachColumnAfter(section, layout, c, [&](const CColumnHypothesis& after) {
            for (const CBriefPageElement* element : after.elements) {
                nextMinimum = std::min(nextMinimum, CStructureHypotheses::GetOrderNumber(*element));
            }
        });
        CColumnHypothesis& column = *layout.columns[c];
        for (int j = column.elements.Size() - 1; j >= 0; --j) {
            CBriefPageElement* element = column.elements[j];
            const int number = CStructureHypotheses::GetOrderNumber(*element);
            if (number == -1) {
                continue;
            }
            if (CStructureHypotheses::IsMainText(*element)) {
                ApplyFixedElementNumber(section, layout, c, j);
                // Earlier elements may have gone: the walk goes on before the element's new place.
                j = column.elements.Find(element);
                TSL_ASSERT(j != Tsl::NotFound);
            } else if (nextMinimum < number) {
                CStructureHypotheses::RemoveElement(layout, column, j);
            } else {
                for (int k = j - 1; k >= 0; --k) {
                    if (CStructureHypotheses::GetOrderNumber(*column.elements[k]) > number) {
                        CStructureHypotheses::RemoveElement(layout, column, k);
                        break;
                    }
                }
            }
        }
    }
}

void CPageColumnHypothesesFinder::ApplyFixedElementNumber(const CSectionHypothesis& section,
                                                          CColumnLayoutHypothesis& layout, int column, int elementIndex)
{
    const int number = CStructureHypotheses::GetOrderNumber(*layout.columns[column]->elements[elementIndex]);
    TSL_ASSERT(number != -1);
    RemoveNumberedAfter(layout, column, elementIndex - 1, number);
    if (section.isRightToLeft) {
        for (int i = column + 1; i < layout.columns.Size(); ++i) {
            RemoveNumberedAfter(layout, i, layout.columns[i]->elements.Size() - 1, number);
        }
    } else {
        for (int i = column - 1; i >= 0; --i) {
            RemoveNumberedAfter(layout, i, layout.columns[i]->elements.Size() - 1, number);
        }
    }
}

bool CPageColumnHypothesesFinder::IsDuplicate(const CSectionHypothesis& section, const CColumnLayoutHypothesis& layout)
{
    const int count = layout.columns.Size();
    return std::any_of(section.layouts.begin(), section.layouts.end(), [&](const CColumnLayoutHypothesis* other) {
        if (other->columns.Size() != count) {
            return false;
        }
        for (int i = 0; i < count; ++i) {
            const CColumnHypothesis& added = *layout.columns[i];
            const CColumnHypothesis& existing = *other->columns[i];
            const bool isHeld =
                added.left == added.right || (added.left >= existing.left && added.right <= existing.right &&
                                              Width(added) >= DuplicateWidthTenths * Width(existing) / 10);
            if (!isHeld) {
                return false;
            }
        }
        return true;
    });
}

void CPageColumnHypothesesFinder::RemoveNumberedAfter(CColumnLayoutHypothesis& layout, int column, int from, int number)
{
    CColumnHypothesis& target = *layout.columns[column];
    for (int k = from; k >= 0; --k) {
        if (CStructureHypotheses::GetOrderNumber(*target.elements[k]) > number) {
            CStructureHypotheses::RemoveElement(layout, target, k);
        }
    }
}

} // namespace Lumora
