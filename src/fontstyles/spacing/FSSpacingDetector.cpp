#include "fontstyles/spacing/FSSpacingDetector.h"

#include "fonts/services/FSFontsManager.h"
#include "fontstyles/formatting/FSFormattingVariants.h"
#include "fontstyles/spacing/FSSpacingFeatures.h"
#include "fontstyles/spacing/FSSpacingGroupParts.h"
#include "fontstyles/spacing/FSSpacingModelCache.h"
#include "fontstyles/text/FSCharWriting.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSLine.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/NumberTools.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Lumora {

CFSSpacingDetector::CFSSpacingDetector(const CFSFontsManager& fontsManager, const CFSClustersStorage& storage,
                                       CFSCluster& cluster, int fontHeight, const IFSSpacingJudge& judge)
    : fontsManager(fontsManager), storage(storage), cluster(cluster), fontHeight(fontHeight), judge(judge)
{
}

bool CFSSpacingDetector::IsWordSymbol(const CFSSymbol& symbol)
{
    return IsLetterOrDigit(symbol.code) && (symbol.flags.Bits() & NonWordMask) == 0;
}

bool CFSSpacingDetector::IsMeasurableSymbol(const CFSSymbol& symbol)
{
    return IsLetterOrDigit(symbol.code) &&
           (symbol.flags.Bits() & (NonMeasurableMask | CFSSymbol::RecognizedBit)) == CFSSymbol::RecognizedBit;
}

void CFSSpacingDetector::Detect()
{
    if (!CanHaveSpacing()) {
        return;
    }
    TSL_ASSERT(runs.IsEmpty());
    SplitRuns();
    if (!FindGlyphMetrics()) {
        return;
    }
    for (CFSSpacingRun& run : runs) {
        MeasureRun(run);
    }
    GroupRuns();
    if (groups.IsEmpty()) {
        return;
    }
    MergeCloseGroups();
    ClassifyGroups();
    UniteByAnswer();
    if (!HasEnoughLetters()) {
        return;
    }
    AttachMeasuredRuns();
    AttachStretches(true);
    AttachStretches(false);
    RemoveUnspacedGroups();
    WriteSpacing();
}

// Vertical text and writings other than the European ones are not spaced out this way.
bool CFSSpacingDetector::CanHaveSpacing() const
{
    return !cluster.ranges.IsEmpty() && !cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased) &&
           cluster.writing == static_cast<int>(FSWriting::European);
}

int CFSSpacingDetector::SpacingThreshold() const
{
    return std::max(fontHeight / SpacingThresholdDivisor, MinSpacingThreshold);
}

void CFSSpacingDetector::SplitRuns()
{
    for (const CFSTextRange& range : cluster.ranges) {
        SplitRange(range);
    }
}

// Words and what stands between them take turns.
void CFSSpacingDetector::SplitRange(const CFSTextRange& range)
{
    int start = range.begin;
    while (start < range.end) {
        const bool isWord = IsWordSymbol(range.line->symbols[start]);
        int end = start + 1;
        while (end < range.end && IsWordSymbol(range.line->symbols[end]) == isWord) {
            ++end;
        }
        runs.Add(CFSSpacingRun{.begin = start, .end = end, .line = range.line});
        start = end;
    }
}

bool CFSSpacingDetector::FindGlyphMetrics()
{
    const CFSFormatting& formatting = cluster.formatting->formatting;
    const CFSFontFamilyInfo& family = formatting.families[0];
    const CFSFontEntry* entry = fontsManager.GetFontList(false).FindEntry(family.name);
    if (entry == nullptr) {
        return false;
    }
    const CFSFont* face = entry->GetFace(formatting.formatFlags.Has(FSFormattingFlag::Bold),
                                         formatting.formatFlags.Has(FSFormattingFlag::Italic));
    TSL_ASSERT(face != nullptr);
    metrics = &face->GetSymbolMetricsCache(formatting.formatFlags.Has(FSFormattingFlag::SmallCapitals), false);
    fontSize = family.size;
    fontScaling = family.scaling;
    return true;
}

// From thousandths of the em to the page, rounding at the size and again at the scale. A size or scaling near the
// limits of an int, as a text layer may give one, reaches beyond an int.
std::int64_t CFSSpacingDetector::ToPage(int metric) const
{
    const int sized = ClampToInt(Tsl::DivideRoundAwayFromZero(std::int64_t{metric} * fontSize, PerMille));
    return Tsl::DivideRoundAwayFromZero(std::int64_t{sized} * fontScaling, PerMille);
}

// The extra gap of a pair is what it leaves beyond the side bearings of its glyphs and a small cut; pairs with
// small extra gaps weigh more, so that one wide gap does not pull a word away from its spacing. Glyphs far larger
// than any page are held at the bounds of a gap and of a weight, beyond which the run's sums would leave an int.
void CFSSpacingDetector::MeasureRun(CFSSpacingRun& run) const
{
    const bool isSmallCaps = cluster.styleFlags.Has(FSClusterStyleFlag::SmallCaps);
    const int cut = fontHeight / (isSmallCaps ? SmallCapsGapCutDivisor : GapCutDivisor);
    CValueDistribution extras;
    int pairCount = 0;
    for (int index = run.begin + 1; index < run.end; ++index) {
        const CFSSymbol& previous = run.line->symbols[index - 1];
        const CFSSymbol& symbol = run.line->symbols[index];
        if (!IsMeasurableSymbol(previous) || !IsMeasurableSymbol(symbol) || previous.rect.left >= symbol.rect.left) {
            continue;
        }
        const CFSSymbolMetrics* left = metrics->GetSymbolMetrics(previous.shapedCode);
        const CFSSymbolMetrics* right = metrics->GetSymbolMetrics(symbol.shapedCode);
        if (left == nullptr || right == nullptr) {
            continue;
        }
        const int gap = symbol.rect.left - previous.rect.right;
        const std::int64_t side = ToPage(left->advance - left->right) + ToPage(right->left);
        const int extra = static_cast<int>(std::clamp<std::int64_t>(
            std::int64_t{std::max(gap, 0)} - cut - std::max<std::int64_t>(side, 0), -MaxExtraGap, MaxExtraGap));
        const std::int64_t percent = std::int64_t{extra} * Percent / std::max(fontHeight, 1);
        const std::int64_t weight = Percent - std::min<std::int64_t>(percent, MaxWeightLoss);
        extras.Add(extra, static_cast<int>(std::min<std::int64_t>(weight, MaxPairWeight)));
        ++pairCount;
    }
    if (pairCount == 0) {
        return;
    }
    run.pairCount = pairCount;
    run.median = extras.Median();
    run.deviation = extras.PairCount() >= 2 ? static_cast<int>(std::round(std::sqrt(extras.Variance(run.median)))) : 0;
    const int spreadLimit = std::max(
        {fontHeight / SpacingThresholdDivisor, MinSpacingThreshold, std::abs(run.median) / MedianSpreadDivisor});
    run.isUniform = run.pairCount >= 2 && run.deviation < spreadLimit;
}

void CFSSpacingDetector::GroupRuns()
{
    const int threshold = SpacingThreshold();
    for (int index = 0; index < runs.Size(); ++index) {
        const CFSSpacingRun& run = runs[index];
        if (!run.isUniform) {
            continue;
        }
        const auto near = std::find_if(groups.begin(), groups.end(), [&](const CFSSpacingGroup* group) {
            return std::abs(group->MeanSpacing() - run.median) < threshold;
        });
        CFSSpacingGroup& group = near != groups.end() ? **near : groups.AddNew();
        group.AddRun(index, run);
    }
}

void CFSSpacingDetector::SortGroups()
{
    Tsl::QuickSort(groups, [](const CFSSpacingGroup* first, const CFSSpacingGroup* second) {
        return first->letterCount > second->letterCount;
    });
}

void CFSSpacingDetector::MergeCloseGroups()
{
    SortGroups();
    for (int first = 0; first < groups.Size(); ++first) {
        int second = first + 1;
        while (second < groups.Size()) {
            if (AreDistinct(*groups[first], *groups[second])) {
                ++second;
                continue;
            }
            groups[first]->Absorb(*groups[second]);
            groups.DeleteAt(second);
        }
    }
    SortGroups();
}

bool CFSSpacingDetector::AreDistinct(const CFSSpacingGroup& first, const CFSSpacingGroup& second) const
{
    const int firstMean = first.MeanSpacing();
    const int secondMean = second.MeanSpacing();
    return std::abs(firstMean - secondMean) >= std::max(fontHeight / GroupDistinctionDivisor, MinGroupDistinction) &&
           std::max(firstMean, secondMean) >= MinDistinctSpacing;
}

void CFSSpacingDetector::ClassifyGroups()
{
    for (int index = 0; index < groups.Size(); ++index) {
        groups[index]->isLetterSpaced = IsLetterSpaced(index);
    }
}

// A group spaced less than the threshold is plain text whatever the model would say.
bool CFSSpacingDetector::IsLetterSpaced(int groupIndex) const
{
    const CFSSpacingGroup& group = *groups[groupIndex];
    if (group.MeanSpacing() < SpacingThreshold()) {
        return false;
    }
    CFSSpacingFeatures features;
    features.Calculate(storage, cluster, fontHeight, runs.Span(), groups.Span(), groupIndex);
    return judge.IsLetterSpaced(features, CFSSpacingGroupParts(runs.Span(), group));
}

// At most one spaced and one plain group remain; the spacing is rounded to the steps in which it is written.
void CFSSpacingDetector::UniteByAnswer()
{
    for (int first = 0; first < groups.Size(); ++first) {
        CFSSpacingGroup& group = *groups[first];
        group.spacingValue =
            group.isLetterSpaced
                ? FloorToMultiple(std::max(group.MeanSpacing(), 0) + SpacingRoundingOffset, SpacingStep)
                : 0;
        int second = first + 1;
        while (second < groups.Size()) {
            if (groups[second]->isLetterSpaced != group.isLetterSpaced) {
                ++second;
                continue;
            }
            group.Absorb(*groups[second]);
            groups.DeleteAt(second);
        }
    }
}

bool CFSSpacingDetector::HasEnoughLetters() const
{
    int spacedLetters = 0;
    int allLetters = 0;
    for (const CFSSpacingGroup* group : groups) {
        spacedLetters += group->isLetterSpaced ? group->letterCount : 0;
        allLetters += group->letterCount;
    }
    return spacedLetters > 0 && allLetters > cluster.rangeLength / MinGroupedShareDivisor;
}

int CFSSpacingDetector::FindGroupOfRun(int runIndex) const
{
    for (int index = 0; index < groups.Size(); ++index) {
        if (groups[index]->runs.Has(runIndex)) {
            return index;
        }
    }
    return Tsl::NotFound;
}

// A measured word that the grouping left out joins the nearest spacing of its paragraph; a spaced group has to be
// twice as near, as a wrong spacing shows more than a missing one.
void CFSSpacingDetector::AttachMeasuredRuns()
{
    const int threshold = SpacingThreshold();
    for (int index = 0; index < runs.Size(); ++index) {
        const CFSSpacingRun& run = runs[index];
        if (run.pairCount <= 0 || FindGroupOfRun(index) != Tsl::NotFound) {
            continue;
        }
        CFSSpacingGroup* nearest = nullptr;
        int nearestDistance = 0;
        for (CFSSpacingGroup* group : groups) {
            const int distance = std::abs(group->MeanSpacing() - run.median) * (group->isLetterSpaced ? 2 : 1);
            if (nearest == nullptr || distance < nearestDistance) {
                nearest = group;
                nearestDistance = distance;
            }
        }
        if (nearest != nullptr && nearestDistance < threshold && HasNeighbourInParagraph(*nearest, index)) {
            nearest->AddRun(index, run);
        }
    }
}

bool CFSSpacingDetector::HasNeighbourInParagraph(const CFSSpacingGroup& group, int runIndex) const
{
    const CFSParagraph* paragraph = runs[runIndex].Paragraph();
    const int next = group.runs.FindNext(runIndex);
    if (next != Tsl::NotFound && runs[next].Paragraph() == paragraph) {
        return true;
    }
    const int previous = group.runs.FindPrevElement(runIndex);
    return previous != Tsl::NotFound && runs[previous].Paragraph() == paragraph;
}

// What is left between grouped runs goes with a neighbour: the group before it, unless that one is spaced and the
// one after is not, so that the gap after a spaced phrase stays plain.
void CFSSpacingDetector::AttachStretches(bool isLimitedToParagraphs)
{
    int start = 0;
    while (start < runs.Size()) {
        if (FindGroupOfRun(start) != Tsl::NotFound) {
            ++start;
            continue;
        }
        int end = start + 1;
        while (end < runs.Size() && FindGroupOfRun(end) == Tsl::NotFound &&
               (!isLimitedToParagraphs || runs[end].Paragraph() == runs[start].Paragraph())) {
            ++end;
        }
        const int chosen = ChooseNeighbourGroup(start, end, isLimitedToParagraphs);
        TSL_ASSERT(isLimitedToParagraphs || chosen != Tsl::NotFound);
        if (chosen != Tsl::NotFound) {
            for (int index = start; index < end; ++index) {
                groups[chosen]->AddRun(index, runs[index]);
            }
        }
        start = end;
    }
}

int CFSSpacingDetector::ChooseNeighbourGroup(int start, int end, bool isLimitedToParagraphs) const
{
    const auto sharesParagraph = [&](int first, int second) {
        return !isLimitedToParagraphs || runs[first].Paragraph() == runs[second].Paragraph();
    };
    const int before = start > 0 && sharesParagraph(start - 1, start) ? FindGroupOfRun(start - 1) : Tsl::NotFound;
    const int after = end < runs.Size() && sharesParagraph(end - 1, end) ? FindGroupOfRun(end) : Tsl::NotFound;
    if (before == Tsl::NotFound) {
        return after;
    }
    if (after != Tsl::NotFound && groups[before]->isLetterSpaced && !groups[after]->isLetterSpaced) {
        return after;
    }
    return before;
}

void CFSSpacingDetector::RemoveUnspacedGroups()
{
    for (int index = groups.Size() - 1; index >= 0; --index) {
        if (groups[index]->spacingValue == 0) {
            groups.DeleteAt(index);
        }
    }
}

// The spacing goes into whichever formatting each part of the group's text has by now, in every family slot.
void CFSSpacingDetector::WriteSpacing() const
{
    CFSClusterFormatting& formatting = *cluster.formatting;
    for (const CFSSpacingGroup* group : groups) {
        CFSTextRanges ranges;
        for (const int index : group->runs) {
            const CFSSpacingRun& run = runs[index];
            ranges.Add(CFSTextRange{run.begin, run.end, run.line});
        }
        Tsl::CPointerArray<CFSFormattingVariant> parts;
        CFSFormattingVariants::Rebuild(formatting, ranges, parts);
        for (CFSFormattingVariant* part : parts) {
            for (CFSFontFamilyInfo& family : part->formatting.families) {
                family.spacing = group->spacingValue;
            }
            CFSFormattingVariants::AddVariant(formatting.variants, *part);
        }
    }
}

} // namespace Lumora
