#include "layout/frames/FloatedFramesFinder.h"

#include "hostapi/image/Region.h"
#include "layout/frames/ColumnContent.h"
#include "layout/frames/FramesAgainstColumns.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Arithmetic.h"
#include "util/RectScaling.h"

#include <algorithm>
#include <ranges>

namespace Lumora {

void CFloatedFramesFinder::Find(const CBriefLineAllocator& batch)
{
    for (const CBriefPage* page : batch.GetPages()) {
        if (!page->IsBuiltFromLoadedPage()) {
            continue;
        }
        CPagePrimaryStructure* structure = page->GetPrimaryStructure();
        TSL_ASSERT(structure != nullptr);
        for (CLumoraSection* section : structure->GetSections()) {
            for (const CLumoraFrame* frame : section->GetFrames()) {
                TSL_ASSERT(frame->GetFloatKind() == FloatKind::Unset);
            }
            if (!section->GetFrames().IsEmpty() && section->GetColumns().Size() == 1) {
                CFloatedFramesFinder(*section, *section->GetColumns()[0]).FindInSection();
            }
            for (CLumoraFrame* frame : section->GetFrames()) {
                if (frame->GetFloatKind() == FloatKind::Unset) {
                    frame->SetFloatKind(FloatKind::Ordinary);
                }
            }
        }
    }
}

CFloatedFramesFinder::CFloatedFramesFinder(CLumoraSection& section, const CLumoraColumn& column)
    : section(section), column(column), columnRect(column.GetRect())
{
    for (CLumoraFrame* frame : section.GetFrames()) {
        records.Add(CRecord{.frame = frame, .rect = frame->GetRegion().GetBoundingRect()});
    }
}

void CFloatedFramesFinder::FindInSection()
{
    if (!IsFloatingAllowed()) {
        return;
    }
    FindAnchors();
    MarkFramesInGaps();
    MarkInlineFrames();
    MarkOrdinaryFrames();
    FinishKinds();
    for (CRecord& record : records) {
        NormalizeRecord(record);
    }
    WriteToFrames();
}

// Numbered blocks keep the order that the host gave them, and a picture behind the text leaves no room to wrap.
bool CFloatedFramesFinder::IsFloatingAllowed() const
{
    const Tsl::CArray<CBriefPageElement*>& elements = section.GetElements();
    const bool isNumbered = std::any_of(elements.begin(), elements.end(), [](const CBriefPageElement* element) {
        return element->GetBlock().GetOrderNumber() != DocumentProcessing::NoOrderNumber;
    });
    const Tsl::CPointerArray<CBriefBackgroundBlock>& backgrounds = section.GetPage().GetBackgroundBlocks();
    const bool hasPictureBehind = std::any_of(backgrounds.begin(), backgrounds.end(),
                                              [](const CBriefBackgroundBlock* block) { return block->isPicture; });
    return !isNumbered && !hasPictureBehind;
}

// A frame without an anchor is ordinary, also in a column that holds nothing but footnotes, where none is looked
// for.
void CFloatedFramesFinder::FindAnchors()
{
    const bool hasElements = !column.GetElements().IsEmpty();
    for (CRecord& record : records) {
        if (hasElements) {
            record.isAlone = IsAloneInBand(record);
            record.anchor = FindAnchorParagraph(record);
            if (record.anchor != nullptr && !GetAnchorOffset(record, *record.anchor, record.offset)) {
                record.anchor = nullptr;
            }
        }
        if (record.anchor == nullptr) {
            record.kind = FloatKind::Ordinary;
        }
    }
}

// The gaps lie between the column's elements, and above the first and below the last within the section; below
// the last one stand the footnotes, when there are any.
void CFloatedFramesFinder::MarkFramesInGaps()
{
    const Tsl::CArray<CBriefPageElement*>& elements = column.GetElements();
    const Tsl::CRect& sectionRect = section.GetRect();
    for (int i = 0; i <= elements.Size(); ++i) {
        const bool isLast = i == elements.Size();
        if (isLast && !column.GetFootnotes().IsEmpty()) {
            continue;
        }
        const int top = i == 0 ? sectionRect.top : elements[i - 1]->GetLayout().groupRect.bottom;
        const int bottom = isLast ? sectionRect.bottom : elements[i]->GetLayout().groupRect.top;
        if (top < bottom) {
            MarkFramesInGap(top, bottom);
        }
    }
}

void CFloatedFramesFinder::MarkInlineFrames()
{
    for (CRecord& record : records) {
        if (record.kind != FloatKind::Unset || record.offset < 0) {
            continue;
        }
        TSL_ASSERT(record.anchor != nullptr);
        const Tsl::CRect line = GetLineImageRect(record.anchor->GetLine(0));
        if (line.IsEmpty()) {
            continue;
        }
        const Tsl::CRect band =
            Tsl::CRect(columnRect.left, line.top, columnRect.right, line.bottom).Inflated(line.Height(), line.Height());
        if (band.Contains(record.rect)) {
            record.kind = FloatKind::Inline;
        }
    }
}

// What stays undecided wraps: a frame of at most a third of the column's height, level with the column, not above
// its anchor paragraph unless it stands below the column's top, and beside the column unless it is below its anchor.
void CFloatedFramesFinder::MarkOrdinaryFrames()
{
    const bool isFirstSection = section.GetIndexInPage() == 0;
    for (CRecord& record : records) {
        if (record.kind != FloatKind::Unset) {
            continue;
        }
        const Tsl::CRect& rect = record.rect;
        const bool isBelowAnchor = record.offset >= 0;
        const bool isSmall = rect.Height() <= columnRect.Height() / WrappedHeightDivisor;
        const bool isPlaced =
            isBelowAnchor || rect.top >= columnRect.top || (isFirstSection && record.offset >= -FirstSectionRaise);
        const bool isBeside = !OverlapHorizontally(rect, columnRect) || isBelowAnchor;
        if (!(isSmall && OverlapVertically(rect, columnRect) && isPlaced && isBeside)) {
            record.kind = FloatKind::Ordinary;
        }
    }
}

// One ordinary frame makes every other frame of the section ordinary but those that sit in a line.
void CFloatedFramesFinder::FinishKinds()
{
    bool hasOrdinary = false;
    for (CRecord& record : records) {
        if (record.kind == FloatKind::Unset) {
            record.kind = FloatKind::Wrapped;
        }
        hasOrdinary = hasOrdinary || record.kind == FloatKind::Ordinary;
    }
    if (!hasOrdinary) {
        return;
    }
    for (CRecord& record : records) {
        if (record.kind != FloatKind::Inline) {
            record.kind = FloatKind::Ordinary;
        }
    }
}

// An ordinary frame is left for the reading order to anchor. The offset of any other goes up to the next step
// below the paragraph's top, and a frame that stands in the column keeps at least one step from it.
void CFloatedFramesFinder::NormalizeRecord(CRecord& record) const
{
    if (record.kind == FloatKind::Ordinary || record.kind == FloatKind::Unset) {
        record.kind = FloatKind::Unset;
        record.anchor = nullptr;
    }
    if (record.anchor == nullptr) {
        record.offset = 0;
        return;
    }
    if (record.kind == FloatKind::BetweenTexts && record.offset < 0) {
        record.offset = 0;
    }
    record.offset = record.offset > 0 ? static_cast<int>(Tsl::DivideCeil(record.offset, OffsetStep)) * OffsetStep
                                      : record.offset / OffsetStep * OffsetStep;
    if (record.offset <= OffsetStep && OverlapHorizontally(record.rect, columnRect)) {
        record.offset = OffsetStep;
    }
}

void CFloatedFramesFinder::WriteToFrames() const
{
    for (const CRecord& record : records) {
        CLumoraFrame& frame = *record.frame;
        TSL_ASSERT(section.GetFrames().Find(&frame) != Tsl::NotFound);
        frame.SetFloatKind(record.kind);
        const CBriefLine* line = record.anchor != nullptr ? &record.anchor->GetLine(0) : nullptr;
        frame.SetAnchor(frame.GetAnchorColumnIndex(), line, record.offset, frame.IsAfterAnchor());
    }
}

bool CFloatedFramesFinder::IsAloneInBand(const CRecord& record) const
{
    return CFramesAgainstColumns::IsColumnFreeBesideFrame(column, *record.frame);
}

// The anchor is the last paragraph that starts level with the frame or above it, or the one below that when the
// frame reaches down into it.
const CBriefParagraph* CFloatedFramesFinder::FindAnchorParagraph(const CRecord& record) const
{
    const CBriefParagraph* lower = nullptr;
    const Tsl::CArray<CBriefPageElement*>& elements = column.GetElements();
    for (int e = elements.Size() - 1; e >= 0; --e) {
        if (!IsTextElement(*elements[e])) {
            continue;
        }
        const std::span<CBriefParagraph* const> paragraphs = GetUprightText(*elements[e]).GetParagraphs();
        for (const CBriefParagraph* paragraph : std::ranges::reverse_view(paragraphs)) {
            const Tsl::CRect& rect = paragraph->GetRect();
            if (!rect.IsEmpty() && rect.top <= record.rect.top) {
                return ChooseAnchor(record, *paragraph, lower);
            }
            lower = paragraph;
        }
    }
    return nullptr;
}

const CBriefParagraph* CFloatedFramesFinder::ChooseAnchor(const CRecord& record, const CBriefParagraph& upper,
                                                          const CBriefParagraph* lower) const
{
    if (lower == nullptr) {
        return &upper;
    }
    const Tsl::CRect upperRect = upper.GetConvertedRect(true);
    const Tsl::CRect lowerRect = lower->GetConvertedRect(true);
    if (upperRect.IsEmpty() || lowerRect.IsEmpty()) {
        return &upper;
    }
    const Tsl::CRect& frame = record.rect;
    if (lowerRect.top <= frame.top) {
        return lower;
    }
    if (upperRect.bottom > frame.top || lowerRect.bottom >= frame.bottom) {
        return &upper;
    }
    int offset = 0;
    const bool isBelowLower = GetAnchorOffset(record, *lower, offset) && offset >= 0;
    return isBelowLower || IsBesideColumn(frame) ? lower : &upper;
}

bool CFloatedFramesFinder::GetAnchorOffset(const CRecord& record, const CBriefParagraph& paragraph, int& offset) const
{
    const Tsl::CRect rect = ScaleRectTo7200(paragraph.GetRect(), section.GetPage().GetResolution());
    if (rect.IsEmpty()) {
        return false;
    }
    offset = record.frame->GetRegion7200().GetBoundingRect().top - rect.top;
    if (offset >= -LevelOffsetTolerance && offset < 0) {
        offset = 0;
    }
    return true;
}

// A gap holds pictures between texts when every frame in it stands wholly inside, alone beside the column, within
// the column's width, and apart from the others.
void CFloatedFramesFinder::MarkFramesInGap(int top, int bottom)
{
    const Tsl::CRect gap{columnRect.left, top, columnRect.right, bottom};
    Tsl::CArray<CRecord*> collected;
    for (CRecord& record : records) {
        const Tsl::CRect& rect = record.rect;
        if (!OverlapVertically(rect, gap)) {
            continue;
        }
        const bool isInside = rect.top >= top && rect.bottom <= bottom;
        const bool overlapsCollected = std::any_of(collected.begin(), collected.end(), [&](const CRecord* other) {
            return OverlapVertically(other->rect, rect);
        });
        if (!isInside || record.kind != FloatKind::Unset || !record.isAlone || !OverlapHorizontally(rect, columnRect) ||
            overlapsCollected) {
            return;
        }
        collected.Add(&record);
    }
    for (CRecord* record : collected) {
        record->kind = FloatKind::BetweenTexts;
    }
}

bool CFloatedFramesFinder::IsBesideColumn(const Tsl::CRect& rect) const
{
    return rect.right <= columnRect.left || columnRect.right <= rect.left;
}

} // namespace Lumora
