/*
 * Finds sections whose division into columns is doubtful, turns their columns into frames and
 * joins neighbours of that kind. Process first weighs the whole page: where framed texts and
 * tables cover more than twice the area of those in columns, MergeWholePage joins its sections.
 * Otherwise it goes from the bottom section up and asks IsSuspicious about each one that has
 * columns. A fixed column protects its section from being dissolved on either path. Each section
 * must have exactly one layout, as LayoutOf asserts.
 */
#include "layout/sections/SuspiciousSectionsProcessor.h"

#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/ElementLayout.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tessil/Errors.h"
#include "util/PiecewiseFunction.h"

#include <algorithm>

namespace Lumora {

namespace {

// Column texts cover a section at least a twentieth of its span, or an eighth with four columns or more.
constexpr int ThinCoverage = 20;
constexpr int ThinCoverageOfManyColumns = 8;
constexpr int ManyColumns = 4;
// More than four frames beside each other at one height.
constexpr int StackedFrames = 4;
// At least five frames, three for each column.
constexpr int ManyFrames = 5;
constexpr int FramesPerColumn = 3;
// A section of a seventh of the page or more.
constexpr int PageShare = 7;
// More than two text frames.
constexpr int TextFrames = 2;
// Elements cover less than six tenths of a sparse section.
constexpr int SparseTenths = 6;
constexpr int SparseTextFrames = 3;

bool IsText(const CBriefPageElement& element)
{
    return element.GetType() == TextLayout::PageElementType::Text;
}

bool HasFixedColumn(const CColumnLayoutHypothesis& layout)
{
    return std::any_of(layout.columns.begin(), layout.columns.end(),
                       [](const CColumnHypothesis* column) { return column->isFixed; });
}

// Counts framed elements, not frames, so two texts joined in one frame count as two.
int CountTextFrames(const CColumnLayoutHypothesis& layout)
{
    return static_cast<int>(std::count_if(layout.frameElements.begin(), layout.frameElements.end(),
                                          [](const CBriefPageElement* element) { return IsText(*element); }));
}

} // namespace

void CSuspiciousSectionsProcessor::Process(CPageStructureHypotheses& hypotheses)
{
    Tsl::CPointerArray<CSectionHypothesis>& sections = hypotheses.sections;
    if (sections.Size() >= 2) {
        long long framesArea = 0;
        long long columnsArea = 0;
        for (const CSectionHypothesis* section : sections) {
            for (const CColumnLayoutHypothesis* layout : section->layouts) {
                framesArea += CStructureHypotheses::GetFramesArea(*layout);
                columnsArea += CStructureHypotheses::GetColumnsArea(*layout);
            }
        }
        if (framesArea > 2 * columnsArea) {
            MergeWholePage(hypotheses);
            return;
        }
    }
    bool isLowerSuspicious = false;
    // Going upwards lets a section join the one below it, which is already decided, and deleting
    // at s + 1 does not shift the sections still to come. If the lower two of three sections are
    // suspicious, they become one and the top one stays.
    for (int s = sections.Size() - 1; s >= 0; --s) {
        CSectionHypothesis& section = *sections[s];
        if (section.isPictureOnly) {
            // Nothing is joined across it.
            isLowerSuspicious = false;
            continue;
        }
        // IsSuspicious reads the first and last column, so a section without columns must not
        // reach it. Such a section counts as not suspicious and ends a run.
        const bool isSuspicious =
            !CStructureHypotheses::LayoutOf(section).columns.IsEmpty() && IsSuspicious(hypotheses, section);
        if (isSuspicious) {
            DissolveSection(section);
            if (isLowerSuspicious) {
                // Both sections have lost their columns by now, which meets the condition of
                // JoinLayouts on column counts. The lower one may be deleted only after its frames
                // have been moved.
                CStructureHypotheses::JoinSections(section, *sections[s + 1]);
                sections.DeleteAt(s + 1);
            }
        }
        isLowerSuspicious = isSuspicious;
    }
}

// Main text has to stay in a column, so the caller must rule out fixed columns first, as
// IsSuspicious and MergeWholePage do.
void CSuspiciousSectionsProcessor::DissolveSection(CSectionHypothesis& section)
{
    TSL_ASSERT(section.layouts.Size() == 1);
    CColumnLayoutHypothesis& layout = *section.layouts.First();
    TSL_ASSERT(!HasFixedColumn(layout));
    CStructureHypotheses::DissolveColumns(layout);
}

// The tests run in order and the first that applies decides. The section needs at least one
// column.
bool CSuspiciousSectionsProcessor::IsSuspicious(const CPageStructureHypotheses& hypotheses,
                                                const CSectionHypothesis& section)
{
    const CColumnLayoutHypothesis& layout = CStructureHypotheses::LayoutOf(section);
    if (HasFixedColumn(layout)) {
        return false;
    }
    if (IsSparse(section, layout)) {
        return true;
    }
    const long long area = CStructureHypotheses::GetColumnsArea(layout);
    const long long height = section.bottom - section.top;
    const long long width = layout.columns.Last()->right - layout.columns.First()->left;
    // In a span of 2000 by 1000 pixels, up to three columns need texts and tables of at least
    // 100000 square pixels, and four or more need 250000.
    if (area * (layout.columns.Size() < ManyColumns ? ThinCoverage : ThinCoverageOfManyColumns) < height * width) {
        return true;
    }
    if (HasFewLinesInColumns(layout)) {
        return true;
    }
    if (CStructureHypotheses::GetFramesArea(layout) > 2 * area) {
        return true;
    }
    CPiecewiseFunction stack;
    // Each frame adds one at its top and takes it away at its bottom, so the maximum is the
    // largest number of frames that share a height.
    for (const CBriefPageElement* element : layout.frameElements) {
        stack.AddPoint(element->GetRect().top, 1);
        stack.AddPoint(element->GetRect().bottom, -1);
    }
    if (stack.Maximum() > StackedFrames) {
        return true;
    }
    const int frameCount = layout.frameElements.Size();
    // With one column five frames are enough, but two columns need six. The section count falls as
    // Process joins sections further down, so this test depends on what was merged before.
    if (hypotheses.sections.Size() > 1 && frameCount >= ManyFrames &&
        layout.columns.Size() * FramesPerColumn <= frameCount) {
        return true;
    }
    const Tsl::CSize pageSize = hypotheses.page->GetImageSize();
    // A section this large is kept in spite of its text frames; a smaller one becomes suspicious
    // from three on.
    if (height * width * PageShare >= static_cast<long long>(pageSize.height) * pageSize.width) {
        return false;
    }
    return CountTextFrames(layout) > TextFrames;
}

// Elements of every type count as cover here, pictures too. The bounds start from the columns and
// the band and grow with the group rectangles, so they may reach beyond the band. Bounds of
// 1000000 square pixels are sparse below 600000 covered, given three text frames.
bool CSuspiciousSectionsProcessor::IsSparse(const CSectionHypothesis& section, const CColumnLayoutHypothesis& layout)
{
    long long covered = 0;
    for (const CColumnHypothesis* column : layout.columns) {
        for (const CBriefPageElement* element : column->elements) {
            covered += element->GetRect().Area();
        }
    }
    for (const CBriefPageElement* element : layout.frameElements) {
        covered += element->GetRect().Area();
    }
    Tsl::CRect bounds;
    if (!layout.columns.IsEmpty()) {
        bounds = Tsl::CRect(layout.columns.First()->left, section.top, layout.columns.Last()->right, section.bottom);
    }
    for (const CBriefPageElement* element : section.elements) {
        bounds |= element->GetLayout().groupRect;
    }
    return covered * 10 < bounds.Area() * SparseTenths && CountTextFrames(layout) >= SparseTextFrames;
}

// True when the columns hold fewer text lines than there are framed elements, unless they are more
// than twice as high as the frames together. Columns 300 high with 3 lines beside four frames of
// 200 in all give true, since 300 is within 400 and 3 is below 4.
bool CSuspiciousSectionsProcessor::HasFewLinesInColumns(const CColumnLayoutHypothesis& layout)
{
    const int frameCount = layout.frameElements.Size();
    if (frameCount < 2) {
        return false;
    }
    long long columnsHeight = 0;
    long long lines = 0;
    for (const CColumnHypothesis* column : layout.columns) {
        for (const CBriefPageElement* element : column->elements) {
            columnsHeight += element->GetLayout().groupRect.Height();
            if (IsText(*element) && element->GetText() != nullptr) {
                lines += element->GetText()->GetLineCount();
            }
        }
    }
    long long framesHeight = 0;
    for (const CBriefPageElement* element : layout.frameElements) {
        framesHeight += element->GetLayout().groupRect.Height();
    }
    if (columnsHeight > 2 * framesHeight) {
        return false;
    }
    return lines < frameCount;
}

// Every section without a fixed column is joined to the one below it, so each fixed section takes
// in those above it up to the next fixed one. Of A, B, C and D with only B fixed, C and D become
// one section, and A takes over B with its columns.
void CSuspiciousSectionsProcessor::MergeWholePage(CPageStructureHypotheses& hypotheses)
{
    Tsl::CPointerArray<CSectionHypothesis>& sections = hypotheses.sections;
    // The last section has none below to join, so it is only dissolved, before the loop reaches
    // the one above it.
    if (!HasFixedColumn(CStructureHypotheses::LayoutOf(*sections.Last()))) {
        DissolveSection(*sections.Last());
    }
    for (int s = sections.Size() - 2; s >= 0; --s) {
        CSectionHypothesis& section = *sections[s];
        if (HasFixedColumn(CStructureHypotheses::LayoutOf(section))) {
            continue;
        }
        DissolveSection(section);
        // A fixed section below keeps its columns, and this one takes them over.
        CStructureHypotheses::JoinSections(section, *sections[s + 1]);
        sections.DeleteAt(s + 1);
    }
}

} // namespace Lumora
