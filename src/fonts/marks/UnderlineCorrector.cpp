#include "fonts/marks/UnderlineCorrector.h"

#include "fonts/marks/LineUnderlining.h"
#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/blocks/SeparatorBlock.h"
#include "textmodel/IPreOutText.h"
#include "util/NumberTools.h"
#include "util/Units.h"

#include <algorithm>
#include <optional>

namespace Lumora {

using namespace DocumentProcessing;
using Tsl::CRect;

namespace {

constexpr int MinRuleWidthToHeight = 10;
// In per cent of the line's width. A rule from this width on is a border, if it covers so much of the line.
constexpr int MinBorderWidthPercent = 103;
constexpr int MinBorderCoverPercent = 97;
// With so much of its own width under a line, a rule shields the line from those further down.
constexpr int MinShieldOverlapPercent = 90;
// A rule that is less than this share of a line's height above its baseline runs through that line.
constexpr Tsl::rational LetterZoneHeight(15, 16);

// Tables and pictures have rules of their own.
void CollectRuledAreas(BlockList blocks, Tsl::CArray<CRect>& areas)
{
    for (const auto& block : blocks) {
        const BlockType type = block->GetType();
        if (type == BlockType::Table || type == BlockType::RasterPicture || type == BlockType::FilledPicture) {
            areas.Add(block->GetRegion().GetBoundingRect());
        }
        CollectRuledAreas(block->GetChildren(), areas);
    }
}

// The rule lies within the area along one axis, and at least touches it along the other.
bool Holds(const CRect& area, const CRect& rule)
{
    return (area.left <= rule.left && rule.right <= area.right && area.VerticalOverlap(rule) >= 0) ||
           (area.top <= rule.top && rule.bottom <= area.bottom && area.HorizontalOverlap(rule) >= 0);
}

bool IsSeparatorCandidate(const ISeparatorBlock& separator, std::span<const CRect> ruledAreas)
{
    const CRect rect = separator.GetRegion().GetBoundingRect();
    return !separator.IsWhite() && rect.Height() <= rect.Width() / MinRuleWidthToHeight &&
           std::ranges::none_of(ruledAreas, [&](const CRect& area) { return Holds(area, rect); });
}

struct CRuledLine {
    int index = 0;
    RuleRole role = RuleRole::Underline;
};

// How far down an underline may lie, even where the line has no descenders.
int ExtendedBottom(const IPreOutLine& line)
{
    return std::max(line.TextRect().bottom, line.GetBaseline() + RoundDiv(line.TextRect().Height(), 2));
}

std::optional<CRuledLine> FindLineAboveSeparator(const IPreOutText& text, const CRect& rule)
{
    const auto lines = text.Lines();
    const auto line = std::ranges::find_if(
        lines, [&](const IPreOutLine& candidate) { return rule.top <= ExtendedBottom(candidate); });
    if (line == lines.end() || rule.bottom < line->TextRect().top) {
        return std::nullopt;
    }
    const int index = static_cast<int>(line - lines.begin());
    const CRect& lineRect = line->TextRect();
    if (rule.Width() * HundredPercent < lineRect.Width() * MinBorderWidthPercent) {
        return CRuledLine{index, RuleRole::Underline};
    }
    if (lineRect.HorizontalOverlap(rule) * HundredPercent >= lineRect.Width() * MinBorderCoverPercent) {
        return CRuledLine{index, RuleRole::Border};
    }
    return std::nullopt;
}

bool HasInsetWord(const IPreOutLine& line)
{
    return std::ranges::any_of(line.Words(),
                               [](const IPreOutWord& word) { return word.IsOrdinary() && word.IsInsetWord(); });
}

// Null after the last line, and where an inset makes the distance between the two lines meaningless.
const IPreOutLine* FindComparableNextLine(const IPreOutText& text, int lineIndex)
{
    if (lineIndex + 1 == text.GetLineCount()) {
        return nullptr;
    }
    const IPreOutLine& next = text.GetLine(lineIndex + 1);
    return HasInsetWord(text.GetLine(lineIndex)) || HasInsetWord(next) ? nullptr : &next;
}

bool IsSeparatorNearNextLine(const IPreOutLine& next, const CRect& rule)
{
    return next.TextRect().top - next.TextRect().Height() / 2 < rule.bottom;
}

bool IsSeparatorInsideNextLine(const IPreOutLine& next, const CRect& rule)
{
    const int heightAboveBaseline = next.GetBaseline() - rule.bottom;
    return heightAboveBaseline > 0 && heightAboveBaseline < LetterZoneHeight * next.TextRect().Height();
}

bool MayBelongToNextLine(const IPreOutText& text, const CRuledLine& ruled, const CRect& rule)
{
    const IPreOutLine* next = FindComparableNextLine(text, ruled.index);
    return next != nullptr && ((ruled.role == RuleRole::Border && IsSeparatorNearNextLine(*next, rule)) ||
                               IsSeparatorInsideNextLine(*next, rule));
}

bool StrikesThroughWord(const IPreOutLine& line, const CRect& rule)
{
    TSL_ASSERT(!rule.IsEmpty());
    for (const IPreOutWord& word : line.Words()) {
        if (word.TextRect().right < rule.left) {
            continue;
        }
        if (word.TextRect().left > rule.right) {
            break;
        }
        if (word.IsOrdinary() && !word.IsInsetWord() && word.GetBaseline() > rule.top) {
            return true;
        }
    }
    return false;
}

} // namespace

CUnderlineCorrector::CUnderlineCorrector(const IPage& page, std::span<IPreOutText* const> texts) : texts(texts)
{
    CollectSeparators(page.GetLayout().GetRoot().GetChildren());
}

void CUnderlineCorrector::CollectSeparators(BlockList blocks)
{
    Tsl::CArray<CRect> ruledAreas;
    CollectRuledAreas(blocks, ruledAreas);

    const auto consider = [&](const ISeparatorBlock& separator) {
        if (IsSeparatorCandidate(separator, ruledAreas)) {
            rules.Add({&separator.GetRegion(), separator.GetRegion().GetBoundingRect()});
        }
    };
    for (const auto& block : blocks) {
        if (block->GetType() == BlockType::Separator) {
            consider(Tsl::CheckCast<ISeparatorBlock>(*block));
        } else if (block->GetType() == BlockType::SeparatorsBox) {
            const auto& box = Tsl::CheckCast<ISeparatorsBoxBlock>(*block);
            for (int index = 0; index < box.GetSeparatorCount(); ++index) {
                consider(box.GetSeparator(index));
            }
        }
    }
}

void CUnderlineCorrector::Correct() const
{
    for (IPreOutText* text : texts) {
        // The rules run across such lines.
        if (text->GetImageToTextConverter().IsQuarterTurn()) {
            continue;
        }
        for (const CRule& rule : rules) {
            CorrectText(*text, rule);
        }
    }
}

void CUnderlineCorrector::CorrectText(IPreOutText& text, const CRule& rule) const
{
    if (!rule.region->Intersects(text.GetRegion())) {
        return;
    }
    const CRect rect = text.GetImageToTextConverter().ConvertRect(rule.imageRect);
    const std::optional<CRuledLine> ruled = FindLineAboveSeparator(text, rect);
    if (!ruled) {
        return;
    }
    IPreOutLine& line = text.GetLine(ruled->index);
    if (!HasRuleBetween(line, rect) && !MayBelongToNextLine(text, *ruled, rect) && !StrikesThroughWord(line, rect)) {
        ApplyUnderline(line, ruled->role, rect);
    }
}

bool CUnderlineCorrector::HasRuleBetween(const IPreOutLine& line, const CRect& rule) const
{
    const CRect& lineRect = line.TextRect();
    const CCoordsConverter& imageToText = line.GetText().GetImageToTextConverter();
    return std::ranges::any_of(rules, [&](const CRule& other) {
        const CRect otherRect = imageToText.ConvertRect(other.imageRect);
        return lineRect.bottom <= otherRect.bottom && otherRect.bottom < rule.top &&
               lineRect.HorizontalOverlap(otherRect) >= otherRect.Width() * MinShieldOverlapPercent / HundredPercent;
    });
}

} // namespace Lumora
