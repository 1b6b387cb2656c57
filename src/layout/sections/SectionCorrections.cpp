/*
 * Corrects the chosen column layouts of analysed pages by moving elements out of columns into
 * frames and by joining sections. Small sections, short elements near frames, pictures with no
 * text above them and sections with broken numbering lose all or part of their columns, while
 * neighbouring sections with matching columns become one. The steps alter in place the layout that
 * CStructureHypotheses::LayoutOf returns for a section, so a later step sees what an earlier one
 * left.
 */
#include "layout/sections/PageStructureFinder.h"
#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/ElementLayout.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cstdlib>

// The clean-ups of the chosen divisions into columns, between the choice and the frame groups.

namespace Lumora {

namespace {

// A section is small below a thirtieth of the page's area and a quarter of its width.
constexpr int SmallAreaShare = 30;
constexpr int SmallWidthShare = 4;
// A text near a frame is short with at most two lines or 25 letters.
constexpr int ShortTextLines = 2;
constexpr int ShortTextLetters = 25;
// Columns of two sections match when each covers 95 hundredths of the other.
constexpr int MatchHundredths = 95;

// Anything that is not text counts as short, and so does a text element without a text object. For
// the rest both limits must hold: two lines with 30 letters are not short.
bool IsShortText(const CBriefPageElement& element)
{
    const CBriefText* text = element.GetText();
    return element.GetType() != TextLayout::PageElementType::Text || text == nullptr ||
           (text->GetLineCount() <= ShortTextLines && text->GetLetterCount() <= ShortTextLetters);
}

// An element clear of the frame is near only if the two share some height and the gap is no wider
// than the wider of them. Beside a frame at 100-300, an element at 350-400 has a gap of 50 against
// a limit of 200 and is near; at 550-600 the gap is 250 and it is not.
bool IsNearFrame(const Tsl::CRect& element, const Tsl::CRect& frame)
{
    if (element.Intersects(frame) && element != frame) {
        return true;
    }
    if (element.top >= frame.bottom || element.bottom <= frame.top) {
        return false;
    }
    return std::min(std::abs(frame.left - element.right), std::abs(frame.right - element.left)) <=
           std::max(frame.Width(), element.Width());
}

int Width(const CColumnHypothesis& column)
{
    return column.right - column.left;
}

} // namespace

// The only section of a page is left alone. On a page of 600 by 900, area 540000, a section of 100
// by 100 gives 300000 and 400, below 540000 and 600, so its columns dissolve; at a height of 200
// it gives 600000 and they stay.
void CPageStructureFinder::ResolveSmallSectionsToIncuts()
{
    for (CPageStructureHypotheses* page : hypotheses) {
        if (!page->page->IsBuiltFromLoadedPage() || page->sections.Size() == 1) {
            continue;
        }
        const Tsl::CRect& pageRect = page->page->GetPageRect();
        for (CSectionHypothesis* section : page->sections) {
            CColumnLayoutHypothesis& layout = CStructureHypotheses::LayoutOf(*section);
            long long width =
                layout.columns.IsEmpty() ? 0 : layout.columns.Last()->right - layout.columns.First()->left;
            // A lone column in a run is judged by the full width of the run, which may exceed its
            // own where frames limited it. A short, narrow piece of a wide text thus keeps its
            // column.
            if (layout.columns.Size() == 1 && layout.columns.First()->isInRun) {
                width = std::max<long long>(width, layout.columns.First()->runWidth);
            }
            const long long height = section->bottom - section->top;
            if (height * width * SmallAreaShare < pageRect.Area() && width * SmallWidthShare < pageRect.Width()) {
                CStructureHypotheses::DissolveColumns(layout);
            }
        }
    }
}

void CPageStructureFinder::ProcessSuspiciousTextNearFrames()
{
    for (CPageStructureHypotheses* page : hypotheses) {
        if (!page->page->IsBuiltFromLoadedPage()) {
            continue;
        }
        for (CSectionHypothesis* section : page->sections) {
            const CColumnLayoutHypothesis& layout = CStructureHypotheses::LayoutOf(*section);
            // Elements that leave their columns meanwhile are visited too.
            for (int i = 0; i < layout.frameElements.Size(); ++i) {
                ProcessSuspiciousTextNearFrame(*page, layout.frameElements[i]->GetRect());
            }
        }
    }
}

// Searches all sections of the page, since a frame may stand near elements of a section other than
// its own. Both indices advance only when nothing was removed at their place, because a removal
// moves the next entry there.
void CPageStructureFinder::ProcessSuspiciousTextNearFrame(CPageStructureHypotheses& page, const Tsl::CRect& rect)
{
    for (CSectionHypothesis* section : page.sections) {
        CColumnLayoutHypothesis& layout = CStructureHypotheses::LayoutOf(*section);
        for (int c = 0; c < layout.columns.Size();) {
            CColumnHypothesis& column = *layout.columns[c];
            for (int i = 0; i < column.elements.Size();) {
                CBriefPageElement& element = *column.elements[i];
                if (IsShortText(element) && IsNearFrame(element.GetRect(), rect)) {
                    // The line count of the column stays as it was.
                    column.elements.DeleteAt(i);
                    CStructureHypotheses::AddFrameElement(layout, element);
                } else {
                    ++i;
                }
            }
            if (column.elements.IsEmpty()) {
                CStructureHypotheses::DeleteColumn(layout, c);
            } else {
                ++c;
            }
        }
    }
}

void CPageStructureFinder::MergeSections()
{
    for (CPageStructureHypotheses* page : hypotheses) {
        if (page->page->IsBuiltFromLoadedPage()) {
            MergePageSections(*page);
        }
    }
}

// A join leaves the result at index i whichever side absorbed the other, and i does not advance,
// so the joined section is tried against the next one at once. The section with the larger column
// area absorbs; at equal areas the lower one does.
void CPageStructureFinder::MergePageSections(CPageStructureHypotheses& page)
{
    Tsl::CPointerArray<CSectionHypothesis>& sections = page.sections;
    for (int i = 0; i + 1 < sections.Size();) {
        if (!CanMergeSections(*sections[i], *sections[i + 1])) {
            ++i;
            continue;
        }
        const bool isUpperAbsorbing =
            CStructureHypotheses::GetColumnsArea(CStructureHypotheses::LayoutOf(*sections[i])) >
            CStructureHypotheses::GetColumnsArea(CStructureHypotheses::LayoutOf(*sections[i + 1]));
        const int absorbing = isUpperAbsorbing ? i : i + 1;
        const int absorbed = isUpperAbsorbing ? i + 1 : i;
        CStructureHypotheses::JoinSections(*sections[absorbing], *sections[absorbed]);
        sections.DeleteAt(absorbed);
    }
    for (CSectionHypothesis* section : sections) {
        CStructureHypotheses::FindBaseLefts(CStructureHypotheses::LayoutOf(*section), page.page->GetResolution());
    }
}

// Two sections without columns always merge, and one with columns never merges with one without.
// Several columns need the sections to be close as well as matching; a single column needs no such
// closeness.
bool CPageStructureFinder::CanMergeSections(const CSectionHypothesis& upper, const CSectionHypothesis& lower)
{
    const CColumnLayoutHypothesis& first = CStructureHypotheses::LayoutOf(upper);
    const CColumnLayoutHypothesis& second = CStructureHypotheses::LayoutOf(lower);
    const int count = first.columns.Size();
    if (second.columns.IsEmpty() || count == 0 || count != second.columns.Size()) {
        return second.columns.IsEmpty() && count == 0;
    }
    if (count > 1 && !CStructureHypotheses::AreSectionsClose(upper, first, lower, second)) {
        return false;
    }
    if (count == 1) {
        const CColumnHypothesis& above = *first.columns.First();
        const CColumnHypothesis& below = *second.columns.First();
        // The lower section continues a run that the upper one belongs to, so they merge even when
        // frames have limited their columns to different widths.
        if (below.isInRun && !below.isFirstOfRun && above.isInRun) {
            return true;
        }
    }
    for (int c = 0; c < count; ++c) {
        const CColumnHypothesis& above = *first.columns[c];
        const CColumnHypothesis& below = *second.columns[c];
        // The overlap is tested against both widths, so that a narrow column inside a wide one
        // does not match. Columns 0-1000 and 30-1000 overlap by 970, 97 and 100 hundredths, and
        // match; 0-1000 and 0-1100 overlap by 1000, under 95 hundredths of 1100, and do not.
        const long long overlap = std::max(0, std::min(above.right, below.right) - std::max(above.left, below.left));
        if (overlap * 100 < static_cast<long long>(MatchHundredths) * Width(above) ||
            overlap * 100 < static_cast<long long>(MatchHundredths) * Width(below)) {
            return false;
        }
    }
    return true;
}

void CPageStructureFinder::ResolveColumnPicturesToIncuts()
{
    for (CPageStructureHypotheses* page : hypotheses) {
        if (!page->page->IsBuiltFromLoadedPage()) {
            continue;
        }
        for (CSectionHypothesis* section : page->sections) {
            // A section of pictures alone has no text for a picture to stand under, so without
            // this test its columns could be emptied altogether.
            if (!section->isPictureOnly) {
                ResolveSectionPicturesToIncuts(CStructureHypotheses::LayoutOf(*section));
            }
        }
    }
}

void CPageStructureFinder::ResolveSectionPicturesToIncuts(CColumnLayoutHypothesis& layout)
{
    if (layout.columns.IsEmpty()) {
        return;
    }
    const int left = layout.columns.First()->left;
    const int right = layout.columns.Last()->right;
    const bool hasFrameInSpan =
        std::any_of(layout.frameElements.begin(), layout.frameElements.end(), [&](const CBriefPageElement* element) {
            return element->GetRect().left < right && element->GetRect().right > left;
        });
    if (!hasFrameInSpan) {
        return;
    }
    for (CColumnHypothesis* column : layout.columns) {
        // Walks from the end so that a removal does not shift the elements still to be visited. A
        // picture or barcode stays only if a text with at least one paragraph comes before it in
        // the column: of picture, text, picture, the first leaves and the last stays.
        for (int i = column->elements.Size() - 1; i >= 0; --i) {
            const TextLayout::PageElementType type = column->elements[i]->GetType();
            if (type != TextLayout::PageElementType::Picture && type != TextLayout::PageElementType::Barcode) {
                continue;
            }
            const bool isUnderText = std::any_of(
                column->elements.begin(), column->elements.begin() + i, [](const CBriefPageElement* element) {
                    return element->GetType() == TextLayout::PageElementType::Text && element->GetText() != nullptr &&
                           element->GetText()->GetParagraphCount() > 0;
                });
            if (!isUnderText) {
                CStructureHypotheses::RemoveElement(layout, *column, i);
            }
        }
    }
}

// The columns are walked in the section's reading order, so that a right-to-left section numbered from the right
// keeps its columns.
void CPageStructureFinder::ResolveBadUserNumeration()
{
    for (CPageStructureHypotheses* page : hypotheses) {
        if (page->page->IsBuiltFromLoadedPage()) {
            ResolvePageBadUserNumeration(*page);
        }
    }
}

void CPageStructureFinder::ResolvePageBadUserNumeration(CPageStructureHypotheses& page)
{
    for (CSectionHypothesis* section : page.sections) {
        CColumnLayoutHypothesis& layout = CStructureHypotheses::LayoutOf(*section);
        int last = -1;
        bool isFirst = true;
        bool isBad = false;
        // The first element may have any number, and each later one must repeat the last number or
        // add one: 5, 5, 6 passes and 5, 7 is bad. A number after an unnumbered element, or the
        // reverse, is bad too, while a section with no numbers passes.
        const auto visit = [&](const CBriefPageElement& element) {
            const int number = CStructureHypotheses::GetOrderNumber(element);
            if (number == -1) {
                isBad = last != -1;
            } else {
                isBad = !isFirst && (last == -1 || number < last || number > last + 1);
                last = number;
            }
            isFirst = false;
        };
        const int count = layout.columns.Size();
        // Each visit sets isBad afresh, so the loops must stop at the first bad element, or a
        // later good one would clear it. Members are visited right after the element that holds
        // them, as part of the same sequence.
        for (int k = 0; k < count && !isBad; ++k) {
            const CColumnHypothesis& column = *layout.columns[section->isRightToLeft ? count - 1 - k : k];
            for (int i = 0; i < column.elements.Size() && !isBad; ++i) {
                visit(*column.elements[i]);
                for (int m = 0; m < column.elements[i]->GetLayout().members.Size() && !isBad; ++m) {
                    visit(*column.elements[i]->GetLayout().members[m]);
                }
            }
        }
        if (isBad) {
            CStructureHypotheses::DissolveColumns(layout);
        }
    }
}

} // namespace Lumora
