/*
 * Walks the items of each flow in order, takes neighbouring paragraphs in pairs and joins the
 * second into the first where it goes on from it. CanContinue first turns away pairs that are not
 * to be judged, and the later steps rely on its checks, above all that neither paragraph is empty.
 * Pairs within one page and column are then judged by rules on layout, line gaps, fonts and the
 * words at the join; the others go to the trained model. A join changes the flow under the walk,
 * so the next item is fetched anew and the grown paragraph is judged again.
 */
#include "paragraphs/overflow/OverflowedParagraphFinder.h"

#include "glotta/Unicode.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/ElementLayout.h"
#include "paragraphs/overflow/OverflowedParagraphClassifier.h"
#include "paragraphs/overflow/OverflowedParagraphFeatures.h"
#include "paragraphs/overflow/ParagraphEnds.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using TextLayout::IParagraph;

namespace {

// Gives null for an item that holds something other than a paragraph, which keeps such an item
// from being paired.
IParagraph* ParagraphOf(const TextLayout::IFlowItem& item)
{
    return dynamic_cast<IParagraph*>(item.GetElement());
}

// Paragraphs of a heading or of a heading's number stand alone.
bool HasHeadingStyle(const IParagraph& paragraph)
{
    // A paragraph without a style counts as no heading.
    const TextLayout::IParagraphStyle* style = paragraph.GetStyle();
    return style != nullptr && (style->GetKind() == TextLayout::ParagraphStyleKind::Heading ||
                                style->GetKind() == TextLayout::ParagraphStyleKind::HeadingNumbering);
}

// Compares addresses, not contents. An element that is not in its block's list would give the
// number of elements, one past the last index.
int IndexInBlock(const CBriefPageElement& element)
{
    const std::span<CBriefPageElement* const> elements = element.GetBlock().GetElements();
    return static_cast<int>(std::ranges::find(elements, &element) - elements.begin());
}

} // namespace

CDocumentOverflowedParagraphFinder::CDocumentOverflowedParagraphFinder(const CBriefLineAllocator& batch,
                                                                       const CEarlierPage& earlier)
    : paragraphs(batch, earlier)
{
}

void CDocumentOverflowedParagraphFinder::Find()
{
    // With the flag off, a direct call leaves the document as it is.
    if (!paragraphs.Batch().GetParams().HasFlag(QF_DetectOverflowingParagraphs)) {
        return;
    }
    paragraphs.ForEachFlow([this](const TextLayout::IDocumentSection& section, const TextLayout::IDocumentFlow& flow) {
        ProcessFlow(section, flow);
    });
}

// After a join the first paragraph stays where it is, so that it may take in the next one as well.
void CDocumentOverflowedParagraphFinder::ProcessFlow(const TextLayout::IDocumentSection& section,
                                                     const TextLayout::IDocumentFlow& flow)
{
    const TextLayout::IFlowItem* previous = nullptr;
    for (const TextLayout::IFlowItem* current = flow.GetFirstItem(); current != nullptr;) {
        // An item with any flag set is not paired on either side. It still becomes the previous
        // item below, so the paragraphs around it do not meet across it.
        if (previous != nullptr && previous->GetFlags().IsEmpty() && current->GetFlags().IsEmpty()) {
            IParagraph* first = ParagraphOf(*previous);
            IParagraph* second = ParagraphOf(*current);
            if (first != nullptr && second != nullptr && CanContinue(section, *first, *second) &&
                IsContinuation(*first, *second)) {
                CContinuedParagraphs::Join(corrector, *first, *second);
                // The second paragraph is now part of the first, so its item must not be used
                // again. With A, B, C and B joined to A, the next pair is A and C, and its checks
                // at the end of A see the text that came from B.
                current = flow.GetNextItem(*previous);
                continue;
            }
        }
        previous = current;
        current = flow.GetNextItem(*current);
    }
}

// The pairs that no method is asked about.
bool CDocumentOverflowedParagraphFinder::CanContinue(const TextLayout::IDocumentSection& section,
                                                     const IParagraph& first, const IParagraph& second) const
{
    // The order matters: IsSameTextPiece asserts that both paragraphs have characters, so the
    // empty ones must be turned away before it is asked.
    if (IsEmptyParagraph(first) || IsEmptyParagraph(second) || IsSameTextPiece(first, second)) {
        return false;
    }
    // A page that the batch does not know cannot tell how far apart the two are.
    const std::optional<int> firstPage = paragraphs.PageIndexOf(first, first.GetLength() - 1);
    const std::optional<int> secondPage = paragraphs.PageIndexOf(second, 0);
    // Pages 3 and 4 may be joined, pages 3 and 5 may not. Only the second paragraph's page decides
    // whether the break was judged before: if the first new page is 5, a pair on pages 4 and 5 is
    // still open, while one on pages 3 and 4 is closed.
    if (!firstPage || !secondPage || *secondPage - *firstPage > 1 || paragraphs.IsDecided(*secondPage)) {
        return false;
    }
    // A drop cap or a list item marks a beginning of its own, and one paragraph cannot hold both
    // text directions, as its direction is a single parameter.
    if (second.GetDropCapLength() > 0 || second.GetListMembership().IsListItem() ||
        first.GetParams().isRightToLeft != second.GetParams().isRightToLeft) {
        return false;
    }
    if (CContinuedParagraphs::HasFrameReferenceBreak(section, first, second)) {
        return false;
    }
    // A single line with tab stops is refused; a longer paragraph may have them.
    return second.GetLineCount() != 1 || second.GetTabStops().empty();
}

bool CDocumentOverflowedParagraphFinder::IsContinuation(const IParagraph& first, const IParagraph& second) const
{
    // The end of the first paragraph is compared, not its beginning, because after earlier joins
    // it may begin on another page or column. The rules measure gaps between lines, which has
    // meaning only within one page and column.
    const int last = LastCharOf(first);
    if (first.GetPageId(last) == second.GetPageId(0) && first.GetColumn(last) == second.GetColumn(0)) {
        return IsContinuationByRules(first, second);
    }
    return IsContinuationByClassifier(first, second);
}

// The checks run from the strongest to the weakest and the first that decides ends the question.
// Layout can only refuse, a split element accepts at once, and then the gap, the first word and
// the last word are asked. What none of them settles depends on alignment and close indents.
bool CDocumentOverflowedParagraphFinder::IsContinuationByRules(const IParagraph& first, const IParagraph& second) const
{
    TSL_ASSERT(!IsSameTextPiece(first, second));
    const TextLayout::CParagraphParams& firstParams = first.GetParams();
    const TextLayout::CParagraphParams& secondParams = second.GetParams();
    // An undefined background fits any other; only two known and different colours part the
    // paragraphs.
    if (firstParams.backgroundColor != Image::UndefinedColor && secondParams.backgroundColor != Image::UndefinedColor &&
        firstParams.backgroundColor != secondParams.backgroundColor) {
        return false;
    }
    // Any first line indent counts, a hanging one as well as a positive one. Only the second
    // paragraph is asked about its style here.
    if (secondParams.firstLineIndent != 0 || HasHeadingStyle(second)) {
        return false;
    }
    const int leftDistance = std::abs(firstParams.leftIndent - secondParams.leftIndent);
    const int rightDistance = std::abs(firstParams.rightIndent - secondParams.rightIndent);
    if (leftDistance > FarIndentDistance || rightDistance > FarIndentDistance) {
        return false;
    }
    // This must stay ahead of the checks on gap, case and font: the next part of a split element
    // is accepted even if it begins with a capital or ends a sentence before the cut.
    if (IsSplitElementContinuation(first, second)) {
        return true;
    }
    if (HasParagraphGapAtJoin(first, second)) {
        return false;
    }
    if (const std::u16string_view word = FirstWordOf(second); !word.empty()) {
        const Glotta::TSymbolCase symbolCase = Glotta::Unicode::GetSymbolCase(word.front());
        if (symbolCase == Glotta::TSymbolCase::Upper || symbolCase == Glotta::TSymbolCase::Title) {
            return false;
        }
        // A lower case letter goes on to the next checks whatever the gap. A character without
        // case, such as a digit, tells less, so a large gap before it is enough to refuse.
        if (symbolCase != Glotta::TSymbolCase::Lower && HasLargeGapBefore(first, second)) {
            return false;
        }
    }
    if (const std::u16string_view word = LastWordOf(first); !word.empty()) {
        // The font is taken where the last word starts, not at its last character, and compared
        // with the first character of the second paragraph.
        if (!HasSameFontAtJoin(first, LastWordStartOf(first), second)) {
            return false;
        }
        // A wrap mark shows that a word was cut, so it accepts without asking for equal alignment
        // or near indents.
        if (IsWordWrapMark(word.back())) {
            return true;
        }
        if (IsSentenceEnd(word.back())) {
            return false;
        }
    }
    // Both indents must lie strictly under the near limit, a further test after the far limit
    // above, which refused only what exceeded it.
    return firstParams.alignment == secondParams.alignment && leftDistance < NearIndentDistance &&
           rightDistance < NearIndentDistance;
}

// The element's text was cut where the element was split, and the next part of the same block takes it up.
bool CDocumentOverflowedParagraphFinder::IsSplitElementContinuation(const IParagraph& first,
                                                                    const IParagraph& second) const
{
    TSL_ASSERT(first.GetLength() > 0 && second.GetLength() > 0);
    const CBriefParagraph* last = paragraphs.FindBriefParagraph(first, first.GetLength() - 1);
    const CBriefParagraph* next = paragraphs.FindBriefParagraph(second, 0);
    if (last == nullptr || next == nullptr) {
        return false;
    }
    const CBriefPageElement& firstElement = last->GetText().GetElement();
    const CBriefPageElement& secondElement = next->GetText().GetElement();
    // The text must also be cut at the very edge: with three paragraphs in the first element the
    // last character must lie in the one with index 2, and the second must begin in index 0.
    // Elements at places 1 and 2 of a block qualify, those at 1 and 3 do not.
    return firstElement.GetLayout().continuesInNextPart && &firstElement.GetBlock() == &secondElement.GetBlock() &&
           IndexInBlock(secondElement) == IndexInBlock(firstElement) + 1 &&
           last->GetIndex() == last->GetText().GetParagraphCount() - 1 && next->GetIndex() == 0;
}

bool CDocumentOverflowedParagraphFinder::IsContinuationByClassifier(const IParagraph& first,
                                                                    const IParagraph& second) const
{
    TSL_ASSERT(!IsSameTextPiece(first, second));
    // The first paragraph is looked up by its end and the second by its beginning, the two sides
    // that meet at the break. A missing brief paragraph does not stop the question: its room and
    // page become the missing value and its line is null.
    const CBriefParagraph* last = paragraphs.FindBriefParagraph(first, LastCharOf(first));
    const CBriefParagraph* next = paragraphs.FindBriefParagraph(second, 0);
    COverflowedParagraphPairFeatures features;
    features.first = COverflowedParagraphFeatures::Calculate(first, last);
    features.second = COverflowedParagraphFeatures::Calculate(second, next);
    const CBriefLine* lastLine =
        last != nullptr && last->GetLineCount() > 0 ? &last->GetLine(last->GetLineCount() - 1) : nullptr;
    const CBriefLine* firstLine = next != nullptr && next->GetLineCount() > 0 ? &next->GetLine(0) : nullptr;
    return COverflowedParagraphClassifier::Get().IsContinuation(features, lastLine, firstLine);
}

bool CDocumentOverflowedParagraphFinder::IsSameTextPiece(const IParagraph& first, const IParagraph& second)
{
    TSL_ASSERT(first.GetLength() > 0 && second.GetLength() > 0);
    const TextLayout::CTextPiece firstPiece = first.GetTextPiece(first.GetLength() - 1);
    const TextLayout::CTextPiece secondPiece = second.GetTextPiece(0);
    // Only the host text is compared, not the paragraph's index in it, so two paragraphs of one
    // text count as the same piece. Two characters without a text do not.
    return firstPiece.text != nullptr && firstPiece.text == secondPiece.text;
}

bool CDocumentOverflowedParagraphFinder::HasLargeGapBefore(const IParagraph& first, const IParagraph& second)
{
    // Pages are compared at the first characters, so a first paragraph that began on an earlier
    // page and was joined across the break has no large gap here.
    if (first.GetLength() == 0 || second.GetLength() == 0 || first.GetPageId(0) != second.GetPageId(0)) {
        return false;
    }
    const Tsl::CArray<TextLayout::CTextRange> firstLines = first.GetLineRanges();
    const Tsl::CArray<TextLayout::CTextRange> secondLines = second.GetLineRanges();
    TSL_ASSERT(!firstLines.IsEmpty() && !secondLines.IsEmpty());
    const Tsl::CRect above = GetLineRangeRect(first, firstLines.Last());
    const Tsl::CRect below = GetLineRangeRect(second, secondLines[0]);
    if (above.IsEmpty() || below.IsEmpty()) {
        return false;
    }
    const int gap = below.top - above.bottom;
    // Line heights of 20 and 24 give a mean of 22, and the gap must reach that many pixels times
    // LargeGapLineHeights. Lines that touch or overlap have no gap, whatever their height.
    return gap > 0 && gap >= ((below.Height() + above.Height()) / 2) * LargeGapLineHeights;
}

// The recognition engine ends a block at nearly every gap between paragraphs, so two blocks of one column are parts
// of one paragraph only where their lines follow each other at the spacing that the lines inside them keep.
bool CDocumentOverflowedParagraphFinder::HasParagraphGapAtJoin(const IParagraph& first, const IParagraph& second)
{
    const Tsl::CArray<TextLayout::CTextRange> firstLines = first.GetLineRanges();
    const Tsl::CArray<TextLayout::CTextRange> secondLines = second.GetLineRanges();
    TSL_ASSERT(!firstLines.IsEmpty() && !secondLines.IsEmpty());
    const Tsl::CRect above = GetLineRangeRect(first, firstLines.Last());
    const Tsl::CRect below = GetLineRangeRect(second, secondLines[0]);
    // Without recognized characters there is nothing to measure, and the later rules decide.
    if (above.IsEmpty() || below.IsEmpty()) {
        return false;
    }
    const int lineHeight = (above.Height() + below.Height()) / 2;
    // An empty optional is less than any value, so a paragraph with one line leaves the choice to
    // the other: nothing and 6 give 6. The result is empty only where neither has a gap to
    // measure.
    const std::optional<int> innerGap = std::max(WidestLineGap(first, firstLines), WidestLineGap(second, secondLines));
    // Known spacing is widened by a share of the line height to allow for uneven lines: with a gap
    // of 6 and a height of 22 the limit is 6 + 22 / LineGapVariationShare. Without it, the height
    // alone sets the limit. A gap equal to the limit still counts as normal spacing.
    const int widestSpacing =
        innerGap.has_value() ? *innerGap + lineHeight / LineGapVariationShare : lineHeight / LoneLineGapShare;
    return below.top - above.bottom > widestSpacing;
}

std::optional<int> CDocumentOverflowedParagraphFinder::WidestLineGap(const IParagraph& paragraph,
                                                                     std::span<const TextLayout::CTextRange> lines)
{
    std::optional<int> widest;
    for (int i = 1; i < static_cast<int>(lines.size()); ++i) {
        // A paragraph joined across pages has neighbouring lines whose coordinates belong to
        // different pages, so their distance means nothing.
        if (paragraph.GetPageId(lines[i - 1].start) != paragraph.GetPageId(lines[i].start)) {
            continue;
        }
        const Tsl::CRect above = GetLineRangeRect(paragraph, lines[i - 1]);
        const Tsl::CRect below = GetLineRangeRect(paragraph, lines[i]);
        // A line that begins above the end of the one before, as at the top of the next column, is
        // left out and not counted as 0. Lines at 100 to 120, 126 to 146 and 155 to 175 have gaps
        // of 6 and 9, and 9 is returned.
        if (!above.IsEmpty() && !below.IsEmpty() && below.top >= above.bottom) {
            widest = std::max(widest.value_or(0), below.top - above.bottom);
        }
    }
    return widest;
}

bool CDocumentOverflowedParagraphFinder::HasSameFontAtJoin(const IParagraph& first, int position,
                                                           const IParagraph& second)
{
    const auto firstParams = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    const auto secondParams = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    first.GetCharParams(position, *firstParams);
    second.GetCharParams(0, *secondParams);
    const TextLayout::IFontFormatting* firstFont = firstParams->GetFontFormatting();
    const TextLayout::IFontFormatting* secondFont = secondParams->GetFontFormatting();
    // Two characters without font information match; one with and one without do not.
    if (firstFont == nullptr || secondFont == nullptr) {
        return firstFont == secondFont;
    }
    // Only size and family are compared, so a word in bold or italics at the join does not part
    // the paragraphs.
    return firstFont->GetSize(TextLayout::FontSlot::All) == secondFont->GetSize(TextLayout::FontSlot::All) &&
           firstFont->GetFamilyName(TextLayout::FontSlot::All) == secondFont->GetFamilyName(TextLayout::FontSlot::All);
}

Tsl::CRect CDocumentOverflowedParagraphFinder::GetLineRangeRect(const IParagraph& paragraph,
                                                                TextLayout::CTextRange range)
{
    Tsl::CRect rect;
    for (int position = range.start; position < range.End(); ++position) {
        // Characters that have no recognized counterpart have no place in the image and are passed
        // over. A range made only of such characters gives an empty rectangle, which the callers
        // test before measuring.
        if (paragraph.GetRecognizedIndex(position) == TextLayout::NoRecognizedIndex) {
            continue;
        }
        const std::optional<TextLayout::CRecognizedCharParams> params = paragraph.GetRecognizedParams(position);
        TSL_ASSERT(params.has_value());
        rect = rect.Union(params->rect);
    }
    return rect;
}

} // namespace Lumora
