/*
 * Cuts a line into runs of compatible style, folds the weak ones into their neighbours and turns
 * what is left into clusters. The steps share the list of runs and go in that order:
 * BuildStyleRuns fills it, AbsorbWeakRuns may shorten it, and CreateClusters reads it. The runs
 * cover the line without gaps or overlaps, and absorbing keeps this, as a neighbour takes over
 * exactly the range of the run that is deleted. The neighbour's key does not change by it, so a
 * weak run leaves no trace of its own style.
 */
#include "fontstyles/merge/FSLineClustersCreator.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/text/FSText.h"
#include "pagemodel/BriefParagraph.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>

namespace Lumora {

namespace {

// Two defined values that differ; writing 0 and a missing group are undefined.
bool Conflict(std::uint32_t value, std::uint32_t other, std::uint32_t undefined)
{
    return value != undefined && other != undefined && value != other;
}

// The first defined value met in a run.
void FillUndefined(std::uint32_t& value, std::uint32_t other, std::uint32_t undefined)
{
    // Later symbols are compared with the filled value. With groups none, 3, none, 5 the run takes
    // 3 and ends before 5; unfilled, it would let both 3 and 5 in.
    if (value == undefined) {
        value = other;
    }
}

// Punctuation, doubtful characters and those with a script shift do not count, so a run of nothing
// else is weak.
bool HasSureGlyph(const CFSSymbol& symbol)
{
    return symbol.IsPlainlyRecognized() && !symbol.Has(FSSymbolFlag::ScriptShiftA) &&
           !symbol.Has(FSSymbolFlag::ScriptShiftB) && (IsLetterOrDigit(symbol.code) || IsCjkCharacter(symbol.code));
}

// White space is skipped because a run may have absorbed some, which would stretch the rectangle
// towards its neighbour. A run without ink gives an empty rectangle.
Tsl::CRect InkRect(const CFSStyleRun& run)
{
    Tsl::CRect rect;
    for (int index = run.begin; index < run.end; ++index) {
        const CFSSymbol& symbol = run.line->symbols[index];
        if (!IsFSWhiteSpace(symbol.code)) {
            rect |= symbol.rect;
        }
    }
    return rect;
}

struct CDistancePenalty {
    int minimumDistance;
    int score;
};

// Distances in half letter heights; the further apart, the less a weak run belongs to the neighbour.
constexpr CDistancePenalty DistancePenalties[] = {{5, -200}, {2, -20}, {1, -5}};
// A strikeout that differs also makes the attributes differ, so it costs -110 in all: more than a
// gap of two half heights, less than one of five.
constexpr int StrikeoutPenalty = -100;
constexpr int AttributesPenalty = -10;
constexpr int FormattingPenalty = -10;
// Of two equal joins, the previous run wins.
constexpr int NextRunPenalty = -1;
// Outweighs the penalty of the next run: if only the previous run conflicts in writing, it scores
// -2 against -1 and the next run wins.
constexpr int WritingPenalty = -2;

} // namespace

CFSLineClustersCreator::CFSLineClustersCreator(CFSLine& line, CFSClustersStorage& storage)
    : line(line), storage(storage)
{
}

void CFSLineClustersCreator::BuildStyleRuns()
{
    TSL_ASSERT(runs.IsEmpty());
    const int symbolCount = line.symbols.Size();
    for (int begin = 0; begin < symbolCount;) {
        CFSStyleRun run{begin, begin + 1, &line, MakeSymbolStyleKey(line, begin),
                        IsFSWhiteSpace(line.symbols[begin].code)};
        for (; run.end < symbolCount; ++run.end) {
            const CFSStyleKey key = MakeSymbolStyleKey(line, run.end);
            if (!CanExtendRun(run, key, run.end)) {
                break;
            }
            if (run.key.writing == 0) {
                run.key.writing = key.writing;
            }
            FillUndefined(run.key.formattingIndex, key.formattingIndex, CFSStyleKey::NoGroup);
            FillUndefined(run.key.pdfStyle, key.pdfStyle, CFSStyleKey::NoGroup);
        }
        TSL_ASSERT(run.end > run.begin);
        // Weakness is judged once the run is complete, since a single sure glyph or a PDF style
        // met late makes it strong.
        run.isWeak = IsWeakRun(run);
        runs.Add(run);
        begin = run.end;
    }
}

bool CFSLineClustersCreator::IsRunBreak(int symbolIndex) const
{
    if (line.symbols[symbolIndex].Has(FSSymbolFlag::RunBreak)) {
        return true;
    }
    // In right-to-left text the recogniser's word start is marked on the other side of the break.
    const CBriefParagraph* paragraph = line.paragraph != nullptr ? line.paragraph->briefParagraph : nullptr;
    return paragraph != nullptr && paragraph->GetFlags().Has(BriefParagraphFlag::RightToLeft) && symbolIndex > 0 &&
           line.symbols[symbolIndex - 1].Has(FSSymbolFlag::RunBreak);
}

// Attributes must be equal, as they have no undefined value; the other parts of the key may be
// missing on either side. White space and other symbols never share a freshly built run.
bool CFSLineClustersCreator::CanExtendRun(const CFSStyleRun& run, const CFSStyleKey& key, int symbolIndex) const
{
    return IsFSWhiteSpace(line.symbols[symbolIndex].code) == run.isWhiteSpace && key.attributes == run.key.attributes &&
           !Conflict(static_cast<std::uint32_t>(key.writing), static_cast<std::uint32_t>(run.key.writing), 0) &&
           !Conflict(key.formattingIndex, run.key.formattingIndex, CFSStyleKey::NoGroup) &&
           !Conflict(key.pdfStyle, run.key.pdfStyle, CFSStyleKey::NoGroup) && !IsRunBreak(symbolIndex);
}

bool CFSLineClustersCreator::IsWeakRun(const CFSStyleRun& run) const
{
    if (run.isWhiteSpace) {
        return true;
    }
    // A PDF style is evidence enough without a sure glyph. White space was settled before this, so
    // it is weak even with such a style.
    if (run.key.pdfStyle != CFSStyleKey::NoGroup) {
        return false;
    }
    const auto symbols = line.symbols.Span().subspan(run.begin, run.end - run.begin);
    return std::ranges::none_of(symbols, HasSureGlyph);
}

void CFSLineClustersCreator::AbsorbWeakRuns(bool onlyWhiteSpace)
{
    for (int index = 0; index < runs.Size();) {
        const CFSStyleRun& run = runs[index];
        if (!run.isWeak || (onlyWhiteSpace && !run.isWhiteSpace)) {
            ++index;
            continue;
        }
        const int previousScore = index > 0 ? ScoreJoin(run, runs[index - 1], false) : NoJoin;
        const int nextScore = index + 1 < runs.Size() ? ScoreJoin(run, runs[index + 1], true) : NoJoin;
        // Happens when a run is alone in the line, or when the neighbours it has differ from it in
        // being a drop cap.
        if (previousScore == NoJoin && nextScore == NoJoin) {
            ++index;
            continue;
        }
        // NoJoin is the lowest int, so a forbidden or absent side loses to any real score and the
        // index used here is within the list.
        if (previousScore < nextScore) {
            runs[index + 1].begin = run.begin;
        } else {
            runs[index - 1].end = run.end;
        }
        // The index stays, as it now names the run that followed; if that one took the range and
        // is itself weak, it is weighed next with its new extent.
        runs.DeleteAt(index);
    }
}

// Penalties add up from 0, the best score. Only a drop cap on one side alone forbids the join.
int CFSLineClustersCreator::ScoreJoin(const CFSStyleRun& weak, const CFSStyleRun& neighbour, bool isNext)
{
    TSL_ASSERT(weak.line == neighbour.line);
    TSL_ASSERT(weak.isWeak);
    const auto attributes = weak.key.attributes;
    const auto neighbourAttributes = neighbour.key.attributes;
    if (attributes.Has(FSClusterStyleFlag::DropCap) != neighbourAttributes.Has(FSClusterStyleFlag::DropCap)) {
        return NoJoin;
    }
    int score = ScoreDistance(weak, neighbour);
    if (attributes.Has(FSClusterStyleFlag::Strikeout) != neighbourAttributes.Has(FSClusterStyleFlag::Strikeout)) {
        score += StrikeoutPenalty;
    }
    if (attributes != neighbourAttributes) {
        score += AttributesPenalty;
    }
    if (weak.key.formattingIndex != neighbour.key.formattingIndex) {
        score += FormattingPenalty;
    }
    if (isNext) {
        score += NextRunPenalty;
    }
    if (weak.isWhiteSpace) {
        TSL_ASSERT(weak.key.writing == 0);
    } else {
        TSL_ASSERT(weak.key.pdfStyle == CFSStyleKey::NoGroup);
        if (weak.key.writing != 0 && neighbour.key.writing != 0 && weak.key.writing != neighbour.key.writing) {
            score += WritingPenalty;
        }
    }
    return score;
}

int CFSLineClustersCreator::ScoreDistance(const CFSStyleRun& weak, const CFSStyleRun& neighbour)
{
    const Tsl::CRect weakRect = InkRect(weak);
    const Tsl::CRect neighbourRect = InkRect(neighbour);
    if (weakRect.IsEmpty() || neighbourRect.IsEmpty()) {
        return 0;
    }
    const int gap = std::max(weakRect.left - neighbourRect.right, neighbourRect.left - weakRect.right);
    // At least 1, so that ink one unit high does not divide by zero.
    const int halfHeight = std::max(1, std::max(weakRect.Height(), neighbourRect.Height()) / 2);
    // Letters 20 high and a gap of 25 give 25 / 10 = 2, hence -20. Overlapping rectangles have a
    // negative gap and no penalty.
    const int distance = gap / halfHeight;
    for (const auto& [minimumDistance, score] : DistancePenalties) {
        if (distance >= minimumDistance) {
            return score;
        }
    }
    return 0;
}

void CFSLineClustersCreator::CreateClusters(Tsl::CArray<CFSCluster*>& clusters)
{
    for (const CFSStyleRun& run : runs) {
        CFSTextRanges ranges;
        ranges.Add({run.begin, run.end, run.line});
        // The storage owns the cluster, and the caller's list only borrows it. A second call would
        // create every cluster again, as the runs are not cleared.
        CFSCluster& cluster = storage.AddCluster(
            Tsl::MakeOwner<CFSCluster>(storage, storage.TakeNextId(), run.key.attributes, run.key.writing, ranges));
        storage.Placement().AddCluster(cluster);
        clusters.Add(&cluster);
    }
}

} // namespace Lumora
