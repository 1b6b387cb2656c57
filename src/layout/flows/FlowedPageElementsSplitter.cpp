#include "layout/flows/FlowedPageElementsSplitter.h"

#include "hostapi/image/Region.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "util/ImageRegions.h"

namespace Lumora {

namespace {

// A text is cut only below its first few lines: the block must be at least this many line heights tall, and so
// must the distance of the cut from its top.
constexpr int MinLinesAboveCut = 5;
// The line under a block that interrupts the text reaches up to it by this many line heights.
constexpr int LinesReachingUp = 2;

constexpr int NoBreak = -1;

Tsl::CRect LineRectInText(const CBriefText& text, const CBriefLine& line)
{
    return line.Has(BriefLineFlag::UprightRect) ? line.GetLetterRect()
                                                : text.GetImageToText().ConvertRect(line.GetLetterRect());
}

int MeanPositiveLineHeight(std::span<const Tsl::CRect> rects)
{
    long long sum = 0;
    int count = 0;
    for (const Tsl::CRect& rect : rects) {
        if (rect.Height() > 0) {
            sum += rect.Height();
            ++count;
        }
    }
    return count == 0 ? 0 : static_cast<int>(sum / count);
}

// The paragraph that line `line` is in is cut before it, so that a paragraph starts with the line; true when it
// had to be.
bool StartParagraphAt(CBriefText& text, int line)
{
    const CBriefParagraph& paragraph = *text.GetLine(line).GetParagraph();
    if (paragraph.GetFirstLine() == line) {
        return false;
    }
    CBriefText::SplitParagraph(text, paragraph.GetIndex(), line - paragraph.GetFirstLine());
    return true;
}

} // namespace

void CFlowedPageElementsSplitter::Split(CBriefLineAllocator& batch)
{
    if (batch.GetParams().HasFlag(QF_PdfEditMode)) {
        return;
    }
    for (CBriefPage* page : batch.GetPages()) {
        if (!page->IsBuiltFromLoadedPage()) {
            continue;
        }
        // A cut may append a block, which is looked at in its turn.
        for (int index = 0; index < static_cast<int>(page->GetBlocks().size()); ++index) {
            CBriefDaBlock& block = *page->GetBlocks()[index];
            if (block.GetElementType() == TextLayout::PageElementType::Text) {
                SplitBlock(block);
            }
        }
    }
}

void CFlowedPageElementsSplitter::SplitBlock(CBriefDaBlock& block)
{
    // A detached block keeps the lower part as its next element, which is looked at in its turn.
    for (int index = 0; index < block.GetElementCount(); ++index) {
        CBriefPageElement& element = block.GetElement(index);
        if (element.IsUsed()) {
            continue;
        }
        TSL_ASSERT(element.GetType() == TextLayout::PageElementType::Text && element.GetText() != nullptr);
        CBriefText& text = *element.GetText();
        const int line = FindFlowBreakLine(text);
        if (line == NoBreak) {
            continue;
        }
        TSL_ASSERT(line >= 1);
        const bool cutsParagraph = StartParagraphAt(text, line);
        CBriefDaBlock::BuildSubBlock(block, index, text.GetLine(line).GetParagraph()->GetIndex());
        element.GetLayout().continuesInNextPart = cutsParagraph;
    }
}

int CFlowedPageElementsSplitter::FindFlowBreakLine(const CBriefText& text)
{
    if (text.GetLineCount() < 2 || !text.GetImageToText().IsIdentity()) {
        return NoBreak;
    }
    Tsl::CArray<Tsl::CRect> rects;
    Tsl::CRect all;
    for (const CBriefLine* line : text.GetLines()) {
        rects.Add(LineRectInText(text, *line));
        all |= rects.Last();
    }
    const int height = MeanPositiveLineHeight(rects.Span());
    if (height == 0 || all.Height() < MinLinesAboveCut * height) {
        return NoBreak;
    }
    const Tsl::CPtr<Image::IRegion> others = CollectOtherBlocksRegion(text.GetElement().GetBlock(), all);
    if (others->IsEmpty()) {
        return NoBreak;
    }
    for (int index = 0; index < rects.Size(); ++index) {
        const Tsl::CRect& rect = rects[index];
        if (rect.IsEmpty()) {
            continue;
        }
        if (others->Intersects(rect)) {
            return NoBreak;
        }
        if (index >= 1 && rect.top - all.top >= MinLinesAboveCut * height) {
            TSL_ASSERT(all.Contains(rect));
            Tsl::CRect reaching = rect;
            reaching.top = std::max(all.top, rect.top - LinesReachingUp * height);
            if (others->Intersects(reaching)) {
                return index;
            }
        }
    }
    return NoBreak;
}

Tsl::CPtr<Image::IRegion> CFlowedPageElementsSplitter::CollectOtherBlocksRegion(const CBriefDaBlock& block,
                                                                                const Tsl::CRect& rect)
{
    Tsl::CPtr<Image::IRegion> region = CreateImageRegion();
    for (const CBriefDaBlock* other : block.GetPage().GetBlocks()) {
        if (other != &block && other->GetRegion().GetBoundingRect().Intersects(rect)) {
            region->Add(other->GetRegion());
        }
    }
    return region;
}

} // namespace Lumora
