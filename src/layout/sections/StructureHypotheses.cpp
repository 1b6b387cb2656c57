/*
 * Edits and measures the hypotheses of a page, in which sections are bands, a section holds
 * layouts, and a layout divides elements between columns and frames. AddSection gathers the
 * elements of a band, AddElement and AddFrameElement place them, and the joining and deleting
 * methods move them on. Elements are held by plain pointer, while sections, layouts, columns and
 * frames belong to the arrays that hold them. A framed element is listed twice, in the layout's
 * frameElements and in one of its frames, and both lists must agree. An extent with equal ends
 * counts as not set yet.
 */
#include "layout/sections/StructureHypotheses.h"

#include "layout/elements/RtlDetector.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/ElementLayout.h"
#include "tessil/Errors.h"
#include "textmodel/letters/PreFontSummary.h"
#include "util/RectScaling.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

// A column's extent follows an element only when each covers this share of the other, in hundredths.
constexpr int FollowedHundredths = 95;
// A base left needs this many line edges, all but the first quarter within this much of the farthest, and the
// first well away from them (1/7200 inch).
constexpr int MinBaseLeftLines = 8;
constexpr int BaseLeftSpread = 500;
constexpr int BaseLeftIndent = 700;
// Pages are alike when their shapes differ by at most this much and their widths by at most a tenth.
constexpr double PageShapeTolerance = 0.3;
constexpr int PageWidthShare = 10;

// Rounds to the nearest whole number, halves away from zero: 7 over 2 gives 4, and -7 over 2 gives
// -4. The count must not be zero; GetMeanInterlineGap checks this, and the other callers assert
// enough columns.
int RoundedMean(long long sum, int count)
{
    return static_cast<int>(std::llround(static_cast<double>(sum) / count));
}

// The length that two extents share, 0 when they lie apart or only touch: 100 to 400 and 350 to
// 600 share 50.
int Overlap(int firstLeft, int firstRight, int secondLeft, int secondRight)
{
    return std::max(0, std::min(firstRight, secondRight) - std::max(firstLeft, secondLeft));
}

} // namespace

// An element that crosses the edge of the band is left out, so one that straddles the border of
// two adjoining bands enters neither. No layout is added here, although JoinSections and LayoutOf
// need exactly one.
CSectionHypothesis& CStructureHypotheses::AddSection(CPageStructureHypotheses& hypotheses, int top, int bottom,
                                                     bool isWholePage)
{
    // Only a page analysed in this batch has elements to gather; the others lend what they stored.
    TSL_ASSERT(hypotheses.page != nullptr && hypotheses.page->IsBuiltFromLoadedPage());
    CSectionHypothesis& section = hypotheses.sections.AddNew();
    section.top = top;
    section.bottom = bottom;
    section.isWholePage = isWholePage;
    for (CBriefPageElement* element : hypotheses.page->GetElements()) {
        const Tsl::CRect& rect = element->GetRect();
        // The comparison relies on the order of the enumerators: a role from RunningTitle upwards
        // keeps the element out. An element that ends exactly on an edge of the band is still
        // inside.
        if (element->GetLayout().role < ElementRole::RunningTitle && rect.top >= top && rect.bottom <= bottom) {
            section.elements.Add(element);
        }
    }
    section.isRightToLeft = CRtlDetector::IsRtlElements(section.elements.Span());
    // The sort is stable, so elements of equal area stay in the order in which the page lists
    // them.
    std::stable_sort(section.elements.begin(), section.elements.end(),
                     [](const CBriefPageElement* first, const CBriefPageElement* second) {
                         return first->GetRect().Area() > second->GetRect().Area();
                     });
    return section;
}

// What `other` held is partly moved and partly copied, so it is of no use afterwards. Its elements
// are appended, so the larger-first order that AddSection made no longer holds for the joined
// list.
void CStructureHypotheses::JoinSections(CSectionHypothesis& section, CSectionHypothesis& other)
{
    TSL_ASSERT(&section != &other && section.layouts.Size() == 1 && other.layouts.Size() == 1);
    // A band of no height takes the other as it is, because a minimum with its unset top could
    // stretch the section upwards. Two set bands are spanned together: 100 to 300 and 320 to 700
    // give 100 to 700.
    if (section.top == section.bottom) {
        section.top = other.top;
        section.bottom = other.bottom;
    } else if (other.top != other.bottom) {
        section.top = std::min(section.top, other.top);
        section.bottom = std::max(section.bottom, other.bottom);
    }
    section.elements.AddArray(other.elements.Span());
    section.isPictureOnly = section.isPictureOnly || other.isPictureOnly;
    section.isRightToLeft = section.isRightToLeft || other.isRightToLeft;
    JoinLayouts(*section.layouts.First(), *other.layouts.First());
}

// Columns are paired by index, so both layouts must list them in the same order across the page.
// The text height of `layout` stays as it was, even when all columns come from `other`.
void CStructureHypotheses::JoinLayouts(CColumnLayoutHypothesis& layout, CColumnLayoutHypothesis& other)
{
    const int count = layout.columns.Size();
    const int otherCount = other.columns.Size();
    TSL_ASSERT(count == otherCount || count == 0 || otherCount == 0);
    layout.frameElements.AddArray(other.frameElements.Span());
    // Detaching hands over the ownership of each frame. Their elements have just been added to
    // frameElements, so the flat list and the frames agree again.
    while (!other.frames.IsEmpty()) {
        layout.frames.Add(other.frames.DetachAt(0));
    }
    if (otherCount == 0) {
        return;
    }
    if (count == 0) {
        // The columns change hands with their elements and marks.
        while (!other.columns.IsEmpty()) {
            layout.columns.Add(other.columns.DetachAt(0));
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        CColumnHypothesis& column = *layout.columns[i];
        for (CBriefPageElement* element : other.columns[i]->elements) {
            // Asked anew for each element, since the columns may widen as elements come in. An
            // element that would reach into a neighbouring column becomes a frame instead.
            if (CanAccept(layout, column, *element)) {
                AddElement(column, *element);
            } else {
                AddFrameElement(layout, *element);
            }
        }
        // The elements taken over were appended at the end, so the order from top to bottom has to
        // be restored.
        std::stable_sort(column.elements.begin(), column.elements.end(),
                         [](const CBriefPageElement* first, const CBriefPageElement* second) {
                             return first->GetRect().top < second->GetRect().top;
                         });
    }
}

// Enters the element in both lists of framed elements. It does not take the element out of a
// column; RemoveElement and DeleteColumn do that themselves.
void CStructureHypotheses::AddFrameElement(CColumnLayoutHypothesis& layout, CBriefPageElement& element)
{
    const ElementRole role = element.GetLayout().role;
    TSL_ASSERT(role != ElementRole::RunningTitle && role != ElementRole::Caption);
    layout.frameElements.Add(&element);
    AddFrameMember(layout.frames.AddNew(), element);
}

// The flat list frameElements needs no change, because the elements only move from one frame to
// another. `from` is destroyed here, so the caller's reference to it is dead after the call.
void CStructureHypotheses::JoinFrames(CColumnLayoutHypothesis& layout, CFrameHypothesis& from, CFrameHypothesis& to)
{
    const int index = layout.frames.Find(&from);
    TSL_ASSERT(&from != &to && index != Tsl::NotFound && layout.frames.Find(&to) != Tsl::NotFound);
    for (CBriefPageElement* element : from.elements) {
        AddFrameMember(to, *element);
    }
    layout.frames.DeleteAt(index);
}

CFrameHypothesis& CStructureHypotheses::SplitOffFrame(CColumnLayoutHypothesis& layout, CBriefPageElement& element)
{
    const auto found = std::find_if(layout.frames.begin(), layout.frames.end(),
                                    [&](const CFrameHypothesis* frame) { return frame->elements.Has(&element); });
    TSL_ASSERT(found != layout.frames.end());
    CFrameHypothesis& frame = **found;
    if (frame.elements.Size() == 1) {
        return frame;
    }
    frame.elements.DeleteAt(frame.elements.Find(&element));
    // A union cannot be shrunk, so the rectangle of the remaining members is built up again from
    // an empty one.
    frame.rect = Tsl::CRect();
    for (const CBriefPageElement* member : frame.elements) {
        frame.rect |= member->GetLayout().groupRect;
    }
    CFrameHypothesis& single = layout.frames.AddNew();
    AddFrameMember(single, element);
    return single;
}

void CStructureHypotheses::AddFrameMember(CFrameHypothesis& frame, CBriefPageElement& element)
{
    TSL_ASSERT(!frame.elements.Has(&element));
    frame.elements.Add(&element);
    frame.rect |= element.GetLayout().groupRect;
}

// Always index 0: after each deletion the next column moves there, so the frames are added in the
// order of the columns.
void CStructureHypotheses::DissolveColumns(CColumnLayoutHypothesis& layout)
{
    while (!layout.columns.IsEmpty()) {
        DeleteColumn(layout, 0);
    }
}

// The elements must reach their frames before the column goes, because its list goes with it.
// AddFrameElement asserts that none of them is a running title or a caption.
void CStructureHypotheses::DeleteColumn(CColumnLayoutHypothesis& layout, int index)
{
    for (CBriefPageElement* element : layout.columns[index]->elements) {
        AddFrameElement(layout, *element);
    }
    layout.columns.DeleteAt(index);
}

// Pictures add nothing, and where two elements overlap the shared part counts twice. The result is
// weighed against GetFramesArea, so both have to count the same types of element.
long long CStructureHypotheses::GetColumnsArea(const CColumnLayoutHypothesis& layout)
{
    long long area = 0;
    for (const CColumnHypothesis* column : layout.columns) {
        for (const CBriefPageElement* element : column->elements) {
            const TextLayout::PageElementType type = element->GetType();
            if (type == TextLayout::PageElementType::Text || type == TextLayout::PageElementType::Table) {
                area += element->GetRect().Area();
            }
        }
    }
    return area;
}

// Columns from 100 to 400 and from 450 to 751 are 300 and 301 wide, and their mean of 300.5 is
// rounded to 301.
int CStructureHypotheses::GetMeanColumnWidth(const CColumnLayoutHypothesis& layout)
{
    TSL_ASSERT(!layout.columns.IsEmpty());
    long long sum = 0;
    for (const CColumnHypothesis* column : layout.columns) {
        sum += column->right - column->left;
    }
    return RoundedMean(sum, layout.columns.Size());
}

// Relies on the columns being ordered from left to right. Columns that overlap give a negative
// gap, which lowers the mean.
int CStructureHypotheses::GetMeanGap(const CColumnLayoutHypothesis& layout)
{
    TSL_ASSERT(layout.columns.Size() >= 2);
    long long sum = 0;
    for (int i = 1; i < layout.columns.Size(); ++i) {
        sum += layout.columns[i]->left - layout.columns[i - 1]->right;
    }
    return RoundedMean(sum, layout.columns.Size() - 1);
}

// Only neighbouring lines of the same paragraph are compared, so the space between paragraphs does
// not enter. A result of -1 means that no such pair exists, while 0 means lines that touch or
// overlap.
int CStructureHypotheses::GetMeanInterlineGap(const CColumnLayoutHypothesis& layout)
{
    long long sum = 0;
    int pairs = 0;
    for (const CColumnHypothesis* column : layout.columns) {
        for (const CBriefPageElement* element : column->elements) {
            if (!IsTextElement(*element)) {
                continue;
            }
            const CBriefText& text = *element->GetText();
            for (const CBriefParagraph* paragraph : text.GetParagraphs()) {
                for (int i = 1; i < paragraph->GetLineCount(); ++i) {
                    const Tsl::CRect upper =
                        text.GetTextToImage().ConvertRect(paragraph->GetLine(i - 1).GetLetterRect());
                    const Tsl::CRect lower = text.GetTextToImage().ConvertRect(paragraph->GetLine(i).GetLetterRect());
                    // Overlapping lines count as 0, so that they do not cancel real gaps: 6 and -2
                    // give a mean of 3, not 2.
                    sum += std::max(0, lower.top - upper.bottom);
                    ++pairs;
                }
            }
        }
    }
    return pairs == 0 ? -1 : RoundedMean(sum, pairs);
}

// A textHeight of -1 means that none is kept. The height found here is not stored, so each call on
// such a layout goes through the letters again. Texts in frames do not count.
int CStructureHypotheses::GetTextHeight(const CColumnLayoutHypothesis& layout)
{
    if (layout.textHeight != -1) {
        return layout.textHeight;
    }
    CPreFontSummary summary;
    for (const CColumnHypothesis* column : layout.columns) {
        for (const CBriefPageElement* element : column->elements) {
            if (IsTextElement(*element)) {
                const CBriefText& text = *element->GetText();
                // Both measures, as the summary keeps them for the same letters.
                summary.AddLetterRange(text.GetLetterSizes(), 0, text.GetLetterCount(), PreFontMeasure::Size);
                summary.AddLetterRange(text.GetLetterThicknesses(), 0, text.GetLetterCount(),
                                       PreFontMeasure::Thickness);
            }
        }
    }
    const CPreFontRecord& record = summary.GetSummary();
    return record.letterCount == 0 ? 0 : record.medianSize;
}

CColumnLayoutHypothesis& CStructureHypotheses::LayoutOf(CSectionHypothesis& section)
{
    TSL_ASSERT(section.layouts.Size() == 1);
    return *section.layouts.First();
}

const CColumnLayoutHypothesis& CStructureHypotheses::LayoutOf(const CSectionHypothesis& section)
{
    TSL_ASSERT(section.layouts.Size() == 1);
    return *section.layouts.First();
}

// The copy owns new columns and frames, but they point to the same elements. Moving an element
// between the columns of the copy therefore leaves the original division as it was.
Tsl::CPtrOwner<CColumnLayoutHypothesis> CStructureHypotheses::Copy(const CColumnLayoutHypothesis& layout)
{
    Tsl::CPtrOwner<CColumnLayoutHypothesis> copy = Tsl::MakeOwner<CColumnLayoutHypothesis>();
    copy->textHeight = layout.textHeight;
    copy->frameElements = layout.frameElements;
    for (const CFrameHypothesis* frame : layout.frames) {
        copy->frames.AddNew(*frame);
    }
    for (const CColumnHypothesis* column : layout.columns) {
        copy->columns.AddNew(*column);
    }
    return copy;
}

// Exactly what the stored form keeps, so that a page lent from memory and one read back from its archive are alike.
void CStructureHypotheses::CopyStoredForm(const CPageStructureHypotheses& from, CPageStructureHypotheses& to)
{
    // `from` and `to` must be different objects, since `to` is emptied before `from` is read.
    // Without elements, GetColumnsArea gives 0 and GetMeanInterlineGap -1 for the copy, and
    // without a page AddSection cannot be used on it.
    to.page = nullptr;
    to.sections.DeleteAll();
    for (const CSectionHypothesis* section : from.sections) {
        CSectionHypothesis& copy = to.sections.AddNew();
        copy.top = section->top;
        copy.bottom = section->bottom;
        copy.isRightToLeft = section->isRightToLeft;
        copy.isPictureOnly = section->isPictureOnly;
        for (const CColumnLayoutHypothesis* layout : section->layouts) {
            CColumnLayoutHypothesis& layoutCopy = copy.layouts.AddNew();
            layoutCopy.textHeight = layout->textHeight;
            for (const CColumnHypothesis* column : layout->columns) {
                CColumnHypothesis& columnCopy = layoutCopy.columns.AddNew();
                columnCopy.left = column->left;
                columnCopy.right = column->right;
                columnCopy.top = column->top;
                columnCopy.bottom = column->bottom;
                columnCopy.baseLeft = column->baseLeft;
                columnCopy.lineCount = column->lineCount;
            }
        }
    }
}

// Sizes are compared in 1/7200 inch, so scans of the same sheet at different resolutions match.
// The heights are divisors below, and a page without one is like no other.
bool CStructureHypotheses::ArePageSizesSimilar(const CBriefPage& first, const CBriefPage& second)
{
    const auto to7200 = [](const CBriefPage& page, int value) { return ScaleTo7200(value, page.GetResolution()); };
    const int firstWidth = to7200(first, first.GetImageSize().width);
    const int firstHeight = to7200(first, first.GetImageSize().height);
    const int secondWidth = to7200(second, second.GetImageSize().width);
    const int secondHeight = to7200(second, second.GetImageSize().height);
    if (firstHeight <= 0 || secondHeight <= 0) {
        return false;
    }
    const double shapes =
        static_cast<double>(firstWidth) / firstHeight - static_cast<double>(secondWidth) / secondHeight;
    if (std::abs(shapes) > PageShapeTolerance) {
        return false;
    }
    // A tenth of the narrower width is the limit. Upright Letter and A4 pages are about 61200 and
    // 59528 wide: the difference of 1672 times 10 is 16720, well below 59528, and their shapes of
    // 0.77 and 0.71 pass as well.
    return std::abs(firstWidth - secondWidth) * PageWidthShare <= std::min(firstWidth, secondWidth);
}

bool CStructureHypotheses::AreSectionsClose(const CSectionHypothesis& firstSection,
                                            const CColumnLayoutHypothesis& first,
                                            const CSectionHypothesis& secondSection,
                                            const CColumnLayoutHypothesis& second)
{
    const int firstGap = GetMeanInterlineGap(first);
    const int secondGap = GetMeanInterlineGap(second);
    if (firstGap == -1 || secondGap == -1) {
        return false;
    }
    // Whichever section is higher, the larger difference is the space between them, and it is
    // negative when they overlap. With mean line gaps of 10 and 12, a distance of 8 is close and
    // one of 10 is not.
    const int distance = std::max(firstSection.top - secondSection.bottom, secondSection.top - firstSection.bottom);
    return distance < std::min(firstGap, secondGap);
}

// Reads the flat list, so the way the elements are grouped into frames makes no difference.
long long CStructureHypotheses::GetFramesArea(const CColumnLayoutHypothesis& layout)
{
    long long area = 0;
    for (const CBriefPageElement* element : layout.frameElements) {
        const TextLayout::PageElementType type = element->GetType();
        if (type == TextLayout::PageElementType::Text || type == TextLayout::PageElementType::Table) {
            area += element->GetRect().Area();
        }
    }
    return area;
}

// Tests the extent that the column would have if it stretched over the whole element, although
// AddElement may leave it narrower. With columns from 100 to 400 and from 450 to 800, an element
// from 120 to 460 is refused by the first, while one that ends at 450 only touches the second and
// is accepted.
bool CStructureHypotheses::CanAccept(const CColumnLayoutHypothesis& layout, const CColumnHypothesis& column,
                                     const CBriefPageElement& element)
{
    const Tsl::CRect& rect = element.GetRect();
    int left = column.left;
    int right = column.right;
    if (left == right) {
        left = rect.left;
        right = rect.right;
    } else if (rect.left != rect.right) {
        left = std::min(left, rect.left);
        right = std::max(right, rect.right);
    }
    return std::none_of(layout.columns.begin(), layout.columns.end(), [&](const CColumnHypothesis* other) {
        return other != &column && left < other->right && right > other->left;
    });
}

// Does not ask CanAccept; that is up to the caller, as in JoinLayouts. One main text is enough to
// mark the column as fixed, and the mark is never cleared here.
void CStructureHypotheses::AddElement(CColumnHypothesis& column, CBriefPageElement& element)
{
    TSL_ASSERT(column.lineCount >= 0);
    if (IsTextElement(element)) {
        column.lineCount += element.GetText()->GetLineCount();
        column.isFixed = column.isFixed || IsMainText(element);
    }
    const Tsl::CRect& rect = element.GetRect();
    const int overlap = Overlap(column.left, column.right, rect.left, rect.right);
    // Both shares must reach the limit. For a column from 100 to 500, an element from 95 to 505
    // shares 400 of its 410 and widens the column to 95 to 505. An element from 100 to 470 covers
    // only 370 of the column's 400, less than the 380 needed, and leaves the extent alone.
    if (overlap * 100 >= FollowedHundredths * rect.Width() &&
        overlap * 100 >= FollowedHundredths * (column.right - column.left)) {
        if (column.left == column.right) {
            column.left = rect.left;
            column.right = rect.right;
        } else if (rect.left != rect.right) {
            column.left = std::min(column.left, rect.left);
            column.right = std::max(column.right, rect.right);
        }
    }
    const Tsl::CRect& groupRect = element.GetLayout().groupRect;
    // The height follows every element, unlike the width, and is taken from the group rectangle
    // rather than from the element's own.
    if (column.top == column.bottom) {
        column.top = groupRect.top;
        column.bottom = groupRect.bottom;
    } else {
        column.top = std::min(column.top, groupRect.top);
        column.bottom = std::max(column.bottom, groupRect.bottom);
    }
    column.elements.Add(&element);
}

// The column keeps its extent, base left and fixed mark; only its line count and element list
// change.
void CStructureHypotheses::RemoveElement(CColumnLayoutHypothesis& layout, CColumnHypothesis& column, int index)
{
    CBriefPageElement& element = *column.elements[index];
    if (IsTextElement(element)) {
        column.lineCount -= element.GetText()->GetLineCount();
        TSL_ASSERT(column.lineCount >= 0);
    }
    AddFrameElement(layout, element);
    column.elements.DeleteAt(index);
}

void CStructureHypotheses::FindBaseLefts(CColumnLayoutHypothesis& layout, int resolution)
{
    for (CColumnHypothesis* column : layout.columns) {
        FindBaseLeft(*column, resolution);
    }
}

// Looks for a column in which a few lines start far to the left and the rest line up further in.
// When there are too few lines or no such pattern, baseLeft keeps the value it had.
void CStructureHypotheses::FindBaseLeft(CColumnHypothesis& column, int resolution)
{
    Tsl::CArray<int> lefts;
    for (const CBriefPageElement* element : column.elements) {
        if (!IsTextElement(*element)) {
            continue;
        }
        const CBriefText& text = *element->GetText();
        for (const CBriefLine* line : text.GetLines()) {
            const Tsl::CRect rect = ScaleRectTo7200(text.GetTextToImage().ConvertRect(line->GetLetterRect()),
                                                    text.GetPage().GetResolution());
            if (!rect.IsEmpty()) {
                lefts.Add(rect.left);
            }
        }
    }
    if (lefts.Size() < MinBaseLeftLines) {
        return;
    }
    std::sort(lefts.begin(), lefts.end());
    // For 8 lines this is index 3. Sorted lefts of 1000, 1100, 1900, 2000, 2010, 2020, 2050 and
    // 2100 give 2000: the last is 100 away, under 500, and the first 1000 away, over 700, so 2000
    // becomes the base left, scaled back to pixels.
    const int value = lefts[lefts.Size() / 4 + 1];
    if (lefts.Last() - value < BaseLeftSpread && value - lefts.First() > BaseLeftIndent) {
        column.baseLeft = ScaleFrom7200(value, resolution);
    }
}

// The roles that the layout has given come first, and the host's block role decides only for an
// upright text with lines.
bool CStructureHypotheses::IsIrregularElement(const CBriefPageElement& element)
{
    if (element.GetType() != TextLayout::PageElementType::Text) {
        return false;
    }
    const ElementRole role = element.GetLayout().role;
    if (role == ElementRole::Caption || role == ElementRole::RunningTitle) {
        return true;
    }
    const CBriefText* text = element.GetText();
    if (text == nullptr || text->GetOrientation().rotation != DocumentProcessing::Rotation::None ||
        text->GetOrientation().isMirrored || text->GetLineCount() == 0) {
        return true;
    }
    const CBriefDaBlock& block = element.GetBlock();
    switch (block.GetRole()) {
    case DocumentProcessing::TextBlockRole::MainText:
    case DocumentProcessing::TextBlockRole::Footnote:
        return false;
    // A block without a role stays regular as long as column text is among its possible purposes.
    case DocumentProcessing::TextBlockRole::Unassigned:
        return !block.GetPossiblePurposes().Has(DocumentProcessing::TextPurpose::ColumnText);
    default:
        return true;
    }
}

// AddElement uses this to mark a column as fixed, and CSuspiciousSectionsProcessor dissolves no
// section with such a column.
bool CStructureHypotheses::IsMainText(const CBriefPageElement& element)
{
    return IsTextElement(element) && element.GetBlock().GetRole() == DocumentProcessing::TextBlockRole::MainText;
}

int CStructureHypotheses::GetOrderNumber(const CBriefPageElement& element)
{
    return element.GetBlock().GetOrderNumber();
}

} // namespace Lumora
