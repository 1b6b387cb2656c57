#include "layout/captions/LegendFinder.h"

#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefSeparator.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/PageElementPrimaryResults.h"
#include "pagemodel/results/SeparatorClass.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Lumora {

using TextLayout::PageElementType;

namespace {

// A caption beside its owner costs more than any above or below it within ten main font sizes.
constexpr int SideCaptionCost = 1000;
constexpr double GapCostScale = 100;
// Below this share of facing its owner, or beyond this many font sizes from it, only a numbered caption is one.
constexpr double MinUnnumberedOverlap = 0.6;
constexpr double MaxUnnumberedGap = 3.0;
// A caption that covers its text and faces its owner almost wholly may have one line more.
constexpr double FullOverlap = 0.92;
// The most lines of a caption below and above its owner, with a number and in a small font.
constexpr int NumberedLinesBelow = 15;
constexpr int NumberedLinesAbove = 10;
constexpr int SmallFontLinesBelow = 15;
constexpr int SmallFontLinesAbove = 5;
// A caption in the main font close to its owner, far from it, or in between.
constexpr double MainFontFarGap = 2.0;
constexpr double MainFontCloseGap = 0.5;
constexpr int MainFontLinesWhole = 5;
constexpr int MainFontLinesPart = 2;
// A caption beside its owner: its lines, its facing share and its gap.
constexpr int SideNumberedLines = 15;
constexpr double MinSideOverlap = 0.75;
constexpr double MaxSideGap = 2.0;
constexpr int SideSmallFontLines = 10;
constexpr int SideMainFontLines = 5;
// A caption beside its owner is no wider than a third of the page's shorter side.
constexpr int SideWidthDivisor = 3;
// Taking a caption in may not take in more than this many lines of other text on the way.
constexpr int MaxExpansionLines = 3;
// Beyond this depth of conflicting choices the cheaper caption wins without trying the other way.
constexpr int ExhaustiveDepth = 8;
// How close to an owner's edge a rule may lie and still be the owner's own border, in pixels.
constexpr int OwnerRuleTolerance = 5;

int Cost(const CLegendHypothesis& hypothesis)
{
    if (hypothesis.kind == CaptionKind::Inside) {
        return 0;
    }
    const int cost = static_cast<int>(std::lround(GapCostScale * hypothesis.gap));
    const bool isBeside = hypothesis.kind == CaptionKind::Left || hypothesis.kind == CaptionKind::Right;
    return cost + (isBeside ? SideCaptionCost : 0);
}

bool IsOutOfOrder(const CLegendHypothesis& hypothesis)
{
    const int owner = hypothesis.owner->GetBlock().GetOrderNumber();
    const int caption = hypothesis.caption->GetBlock().GetOrderNumber();
    if (owner == DocumentProcessing::NoOrderNumber || caption == DocumentProcessing::NoOrderNumber) {
        return false;
    }
    const bool isAfter = hypothesis.kind == CaptionKind::Below || hypothesis.kind == CaptionKind::Right;
    return caption != (isAfter ? owner + 1 : owner - 1);
}

// Nothing when the rules above and below reach no verdict.
std::optional<bool> IsBadAboveOrBelow(const CLegendHypothesis& hypothesis, int lines, int spare)
{
    const bool isBelow = hypothesis.kind == CaptionKind::Below;
    if (!hypothesis.number.empty()) {
        return lines > (isBelow ? NumberedLinesBelow : NumberedLinesAbove);
    }
    if (hypothesis.isSmallFont) {
        return lines > (isBelow ? SmallFontLinesBelow : SmallFontLinesAbove);
    }
    if (hypothesis.isMainFont) {
        if (hypothesis.gap > MainFontFarGap) {
            return true;
        }
        if (hypothesis.gap <= MainFontCloseGap) {
            return lines > (spare == 1 ? MainFontLinesWhole : MainFontLinesPart);
        }
    }
    return std::nullopt;
}

std::optional<bool> IsBadBeside(const CLegendHypothesis& hypothesis, int lines)
{
    const bool hasNumber = !hypothesis.number.empty();
    if ((hasNumber && lines > SideNumberedLines) || hypothesis.overlap <= MinSideOverlap ||
        hypothesis.gap >= MaxSideGap || (hypothesis.isSmallFont && lines > SideSmallFontLines) ||
        (hypothesis.isMainFont && lines > SideMainFontLines)) {
        return true;
    }
    if (hasNumber || hypothesis.isSmallFont || hypothesis.isMainFont) {
        return false;
    }
    return std::nullopt;
}

// The strip between two rectangles that do not meet, on each axis from the larger start to the smaller end.
Tsl::CRect StripBetween(const Tsl::CRect& a, const Tsl::CRect& b)
{
    const auto span = [](int startA, int endA, int startB, int endB) {
        const int start = std::max(startA, startB);
        const int end = std::min(endA, endB);
        return std::pair{std::min(start, end), std::max(start, end)};
    };
    const auto [left, right] = span(a.left, a.right, b.left, b.right);
    const auto [top, bottom] = span(a.top, a.bottom, b.top, b.bottom);
    return {left, top, right, bottom};
}

bool RangesOverlap(const CLegendHypothesis& a, const CLegendHypothesis& b)
{
    return a.firstParagraph < b.endParagraph && b.firstParagraph < a.endParagraph;
}

void AddOwner(std::vector<const CBriefPageElement*>& owners, const CBriefPageElement* owner)
{
    if (std::ranges::find(owners, owner) == owners.end()) {
        owners.push_back(owner);
    }
}

bool HasSameFontFlags(const CLegendHypothesis& a, const CLegendHypothesis& b)
{
    return a.isSmallFont == b.isSmallFont && a.isMainFont == b.isMainFont;
}

int CountOf(const std::vector<bool>& set)
{
    return static_cast<int>(std::ranges::count(set, true));
}

} // namespace

void CLegendFinder::FindLegends()
{
    TSL_ASSERT(hypotheses.IsEmpty());
    for (CBriefPageElement* element : page.GetElements()) {
        const bool isOwner =
            element->GetType() == PageElementType::Table || element->GetType() == PageElementType::Picture;
        if (isOwner && element->GetLayout().role != ElementRole::RunningTitle) {
            AddHypothesesForElement(*element);
        }
    }
    AnnotateHypotheses();
    FilterBadHypotheses();
    FilterByBadExpansion();
    FilterByBadGap();
    FilterBeyondNumberedCaptions();
    SelectHypotheses();
    SplitLegendTexts();
    ApplyLegends();
    ClearHypotheses();
}

bool CLegendFinder::IsBadHypothesis(const CLegendHypothesis& hypothesis) const
{
    TSL_ASSERT(hypothesis.owner != nullptr && hypothesis.caption != nullptr);
    TSL_ASSERT(static_cast<int>(hypothesis.kind) >= 0 && static_cast<int>(hypothesis.kind) <= 4);
    if (hypothesis.kind == CaptionKind::Inside) {
        return false;
    }
    const bool hasNumber = !hypothesis.number.empty();
    const bool isBeside = hypothesis.kind == CaptionKind::Left || hypothesis.kind == CaptionKind::Right;
    const Tsl::CRect& content = page.GetContentRect();
    if (IsOutOfOrder(hypothesis) ||
        (!hypothesis.isSmallFont && !hypothesis.isMainFont && !hasNumber && hypothesis.gap > 0) ||
        (isBeside &&
         SideWidthDivisor * hypothesis.caption->GetRect().Width() > std::min(content.Width(), content.Height())) ||
        (!hasNumber && (hypothesis.overlap < MinUnnumberedOverlap || hypothesis.gap > MaxUnnumberedGap))) {
        return true;
    }
    const int lines = hypothesis.GetLineCount();
    const int spare = hypothesis.CoversWholeText() && hypothesis.overlap > FullOverlap ? 1 : 0;
    const std::optional<bool> verdict =
        isBeside ? IsBadBeside(hypothesis, lines) : IsBadAboveOrBelow(hypothesis, lines, spare);
    return verdict.value_or(lines > spare);
}

void CLegendFinder::FilterBadHypotheses()
{
    for (int index = hypotheses.Size() - 1; index >= 0; --index) {
        if (IsBadHypothesis(hypotheses[index])) {
            hypotheses.DeleteAt(index);
        }
    }
}

void CLegendFinder::FilterByBadExpansion()
{
    for (int index = hypotheses.Size() - 1; index >= 0; --index) {
        const CLegendHypothesis& hypothesis = hypotheses[index];
        const Tsl::CRect& owner = hypothesis.owner->GetRect();
        if (CountFreeLines(owner | hypothesis.GetRect()) - CountFreeLines(owner) > MaxExpansionLines) {
            hypotheses.DeleteAt(index);
        }
    }
}

int CLegendFinder::CountFreeLines(const Tsl::CRect& rect) const
{
    int count = 0;
    for (const CBriefPageElement* element : page.GetElements()) {
        const CBriefText* text = element->GetText();
        if (element->GetType() != PageElementType::Text || text == nullptr || element->GetRect().IsEmpty() ||
            !element->GetRect().Intersects(rect)) {
            continue;
        }
        for (const CBriefLine* line : text->GetLines()) {
            const int paragraph = line->GetParagraph()->GetIndex();
            const bool isTaken = std::ranges::any_of(hypotheses, [&](const CLegendHypothesis& hypothesis) {
                return hypothesis.caption == element && hypothesis.firstParagraph <= paragraph &&
                       paragraph < hypothesis.endParagraph;
            });
            if (!isTaken && !line->GetLetterRect().IsEmpty() && line->GetLetterRect().Intersects(rect)) {
                ++count;
            }
        }
    }
    return count;
}

void CLegendFinder::FilterByBadGap()
{
    for (int index = hypotheses.Size() - 1; index >= 0; --index) {
        const Tsl::CRect& owner = hypotheses[index].owner->GetRect();
        const Tsl::CRect caption = hypotheses[index].GetRect();
        if (owner.IsEmpty() || caption.IsEmpty() || owner.Intersects(caption)) {
            continue;
        }
        const Tsl::CRect strip = StripBetween(owner, caption);
        if (CountFreeLines(strip) > 0 || IsRuleBetween(owner, strip)) {
            hypotheses.DeleteAt(index);
        }
    }
}

// A printed rule between an owner and a text, clear of the owner's own border, parts them: it is the short rule
// that opens the notes at the foot of a page, or one that closes a stretch of text. The strip may be as thin as the
// rule, so a rule that reaches into it from either side counts.
bool CLegendFinder::IsRuleBetween(const Tsl::CRect& owner, const Tsl::CRect& strip) const
{
    const Tsl::CRect border = owner.Inflated(OwnerRuleTolerance, OwnerRuleTolerance);
    const Tsl::CRect reach = strip.Inflated(OwnerRuleTolerance, OwnerRuleTolerance);
    return std::ranges::any_of(page.GetSeparators(), [&](const CBriefSeparator* separator) {
        const Tsl::CRect& rule = separator->rect;
        return !separator->isWhite && separator->orientation != SeparatorOrientation::Box &&
               separator->separatorClass != SC_InTable && separator->separatorClass != SC_InPicture &&
               rule.Intersects(reach) && !rule.Intersects(border);
    });
}

// A numbered caption opens what its owner's caption says on that side. A text beyond it in another type is no more
// of the caption: it is body text, a quotation or a note that happens to follow it.
void CLegendFinder::FilterBeyondNumberedCaptions()
{
    for (int index = hypotheses.Size() - 1; index >= 0; --index) {
        const CLegendHypothesis& hypothesis = hypotheses[index];
        if (!hypothesis.number.empty() || hypothesis.kind == CaptionKind::Inside) {
            continue;
        }
        const Tsl::CRect strip = StripBetween(hypothesis.owner->GetRect(), hypothesis.GetRect());
        const bool isBeyond = std::ranges::any_of(hypotheses, [&](const CLegendHypothesis& numbered) {
            return !numbered.number.empty() && numbered.owner == hypothesis.owner && numbered.kind == hypothesis.kind &&
                   !HasSameFontFlags(numbered, hypothesis) && numbered.GetRect().Intersects(strip);
        });
        if (isBeyond) {
            hypotheses.DeleteAt(index);
        }
    }
}

void CLegendFinder::SelectHypotheses()
{
    // Ties keep their order of creation, so that the choice is the same on every run.
    std::ranges::stable_sort(hypotheses,
                             [](const CLegendHypothesis& a, const CLegendHypothesis& b) { return Cost(a) < Cost(b); });
    std::vector<bool> removed(hypotheses.Size(), false);
    std::vector<const CBriefPageElement*> owners;
    SelectLegendHypotheses(removed, owners, 0, 0);
    for (int index = hypotheses.Size() - 1; index >= 0; --index) {
        if (removed[index]) {
            hypotheses.DeleteAt(index);
        }
    }
    std::ranges::stable_sort(hypotheses,
                             [](const CLegendHypothesis& a, const CLegendHypothesis& b) { return a.index < b.index; });
}

bool CLegendFinder::Conflict(int earlier, int later) const
{
    const CLegendHypothesis& h = hypotheses[earlier];
    const CLegendHypothesis& k = hypotheses[later];
    if (!h.number.empty() && !k.number.empty() && (h.owner == k.owner || h.number == k.number)) {
        return true;
    }
    return h.caption == k.caption && RangesOverlap(h, k);
}

// Keeps the most owners with a caption, then drops the fewest hypotheses, then pays the least.
int CLegendFinder::SelectLegendHypotheses(std::vector<bool>& removed, std::vector<const CBriefPageElement*>& owners,
                                          int position, int depth) const
{
    if (position >= hypotheses.Size()) {
        return 0;
    }
    if (removed[position]) {
        return SelectLegendHypotheses(removed, owners, position + 1, depth);
    }
    std::vector<int> conflicts;
    for (int later = position + 1; later < hypotheses.Size(); ++later) {
        if (!removed[later] && Conflict(position, later)) {
            conflicts.push_back(later);
        }
    }
    const int cost = Cost(hypotheses[position]);
    if (conflicts.empty() || depth >= ExhaustiveDepth) {
        for (const int later : conflicts) {
            removed[later] = true;
        }
        AddOwner(owners, hypotheses[position].owner);
        return cost + SelectLegendHypotheses(removed, owners, position + 1, depth);
    }
    std::vector<bool> keptRemoved = removed;
    std::vector<const CBriefPageElement*> keptOwners = owners;
    for (const int later : conflicts) {
        keptRemoved[later] = true;
    }
    AddOwner(keptOwners, hypotheses[position].owner);
    const int keptCost = cost + SelectLegendHypotheses(keptRemoved, keptOwners, position + 1, depth + 1);
    std::vector<bool> droppedRemoved = removed;
    std::vector<const CBriefPageElement*> droppedOwners = owners;
    droppedRemoved[position] = true;
    const int droppedCost = SelectLegendHypotheses(droppedRemoved, droppedOwners, position + 1, depth + 1);
    const int keptOwnerCount = static_cast<int>(keptOwners.size());
    const int droppedOwnerCount = static_cast<int>(droppedOwners.size());
    const bool isDropped = droppedOwnerCount > keptOwnerCount ||
                           (droppedOwnerCount == keptOwnerCount &&
                            (CountOf(keptRemoved) > CountOf(droppedRemoved) ||
                             (CountOf(keptRemoved) == CountOf(droppedRemoved) && keptCost > droppedCost)));
    removed = isDropped ? std::move(droppedRemoved) : std::move(keptRemoved);
    owners = isDropped ? std::move(droppedOwners) : std::move(keptOwners);
    return isDropped ? droppedCost : keptCost;
}

void CLegendFinder::SplitLegendTexts()
{
    const Tsl::CArray<CBriefPageElement*> elements(page.GetElements());
    for (int index = elements.Size() - 1; index >= 0; --index) {
        CBriefPageElement& element = *elements[index];
        const bool isCaption = std::ranges::any_of(
            hypotheses, [&element](const CLegendHypothesis& hypothesis) { return hypothesis.caption == &element; });
        if (element.GetText() != nullptr && element.GetText()->GetParagraphCount() > 0 && isCaption) {
            SplitLegendText(element);
        }
    }
}

// The element is cut round each of its captions, from the last one up, so that the earlier ranges still hold.
void CLegendFinder::SplitLegendText(CBriefPageElement& element)
{
    Tsl::CArray<CLegendHypothesis*> own;
    for (CLegendHypothesis& hypothesis : hypotheses) {
        if (hypothesis.caption == &element) {
            own.Add(&hypothesis);
        }
    }
    std::ranges::stable_sort(own, [](const CLegendHypothesis* a, const CLegendHypothesis* b) {
        return a->firstParagraph < b->firstParagraph;
    });
    for (int index = 1; index < own.Size(); ++index) {
        TSL_ASSERT(own[index - 1]->endParagraph <= own[index]->firstParagraph);
    }
    CBriefDaBlock& block = element.GetBlock();
    const int elementIndex = element.GetIndex();
    for (int index = own.Size() - 1; index >= 0; --index) {
        CLegendHypothesis& hypothesis = *own[index];
        CBriefPageElement& current = block.GetElement(elementIndex);
        if (hypothesis.endParagraph < current.GetText()->GetParagraphCount()) {
            CBriefDaBlock::BuildSubBlock(block, elementIndex, hypothesis.endParagraph);
        }
        if (hypothesis.firstParagraph >= 1) {
            CBriefDaBlock* added = CBriefDaBlock::BuildSubBlock(block, elementIndex, hypothesis.firstParagraph);
            hypothesis.caption = added != nullptr ? &added->GetElement(0) : &block.GetElement(elementIndex + 1);
            hypothesis.endParagraph -= hypothesis.firstParagraph;
            hypothesis.firstParagraph = 0;
        } else {
            hypothesis.caption = &block.GetElement(elementIndex);
        }
    }
}

void CLegendFinder::ApplyLegends()
{
    for (const CLegendHypothesis& hypothesis : hypotheses) {
        TSL_ASSERT(hypothesis.CoversWholeText());
        CBriefPageElement& caption = *hypothesis.caption;
        CElementLayout& layout = caption.GetLayout();
        caption.SetUsed(true);
        ChangeElementRole(layout, ElementRole::Caption);
        layout.captionPosition = static_cast<int>(hypothesis.kind);
        TSL_ASSERT(layout.column == nullptr && layout.frameBinding == nullptr && layout.otherHolder == nullptr);
        layout.captionOwner = hypothesis.owner;
        CElementLayout& owner = hypothesis.owner->GetLayout();
        TSL_ASSERT(hypothesis.owner->GetType() != PageElementType::Text && caption.IsUsed());
        owner.members.Add(&caption);
        UpdateGroupRect(owner);
    }
}

} // namespace Lumora
