#include "fonts/monospace/MonospaceAnalyzer.h"

#include "fonts/MeasuredText.h"
#include "fonts/monospace/MonospaceRecord.h"
#include "glotta/Unicode.h"
#include "hostapi/recognition/RecognitionParams.h"
#include "textmodel/Traversal.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/ValueDistribution.h"

#include <algorithm>

namespace Lumora {

namespace {

using CRecords = Tsl::CArray<CMonospaceRecord>;

constexpr int MaxLettersPerCommonNarrowLetter = 20;
// Larger words are headings, whose few wide letters can pass for a fixed pitch.
constexpr Tsl::rational MaxMonospaceSizeRatio(3, 2);
// A short record that suits both neighbours goes with the next when the gap above it is this many times wider.
constexpr int HeadingGapRatio = 4;

NarrowLetters CountNarrowLetters(std::span<IPreOutText* const> texts)
{
    static const Tsl::CUnicodeSet narrowLetters = Glotta::Unicode::CreateSetFromNames("I J i j l t _I _i _I: _i:");
    int narrowCount = 0;
    int otherCount = 0;
    ForEachWord(texts, [&](const IPreOutWord& word) {
        for (const IPreOutLetter& letter : word.Letters()) {
            (narrowLetters.Has(letter.GetShapedChar()) ? narrowCount : otherCount)++;
        }
    });
    return otherCount < MaxLettersPerCommonNarrowLetter * narrowCount ? NarrowLetters::Common : NarrowLetters::Rare;
}

// The median over the small letters of the page, or NoXHeight.
int FindTypicalXHeight(std::span<IPreOutText* const> texts)
{

    CValueDistribution xHeights;
    ForEachWord(texts, [&](const IPreOutWord& word) {
        const auto count = std::ranges::count_if(word.Letters(), IsLowercase, &IPreOutLetter::GetChar);
        if (count > 0 && !word.IsTab()) {
            xHeights.Add(word.GetXHeight(), static_cast<int>(count));
        }
    });
    int runningCount = 0;
    for (const auto [xHeight, count] : xHeights.Pairs()) {
        runningCount += count;
        if (runningCount >= xHeights.TotalCount() / 2) {
            return xHeight;
        }
    }
    return NoXHeight;
}

// What the kinds of print that the recogniser was told to expect say about the pitch.
PitchState GetTextScriptKind(const IPreOutText& text)
{
    using DocumentProcessing::PrintType;
    constexpr auto FixedPitchTypes = PrintType::Typewriter | PrintType::DotMatrix | PrintType::Stencil;

    const DocumentProcessing::CRecognitionParams& params = text.GetRecognitionParams();
    if (!params.printTypes.IsEmpty() && FixedPitchTypes.HasAll(params.printTypes)) {
        return PitchState::Monospaced;
    }
    const bool isCursive = params.printTypes == PrintType::Handwritten &&
                           params.handwritingStyle == DocumentProcessing::HandwritingStyle::Cursive;
    return isCursive ? PitchState::Proportional : PitchState::Undecided;
}

// Marks the texts whose kind of print settles their pitch, and returns the others.
Tsl::CArray<IPreOutText*> MarkTextsOfKnownPitch(std::span<IPreOutText* const> texts)
{
    Tsl::CArray<IPreOutText*> undecided;
    for (IPreOutText* text : texts) {
        const PitchState state = GetTextScriptKind(*text);
        if (state == PitchState::Undecided) {
            undecided.Add(text);
            continue;
        }
        ForEachWord(text->Lines(), [state](IPreOutWord& word) {
            word.SetFlags(WordFlag::Monospace, state == PitchState::Monospaced);
        });
    }
    return undecided;
}

template<class Source>
Tsl::CArray<IPreOutWord*> CollectWords(Source source)
{
    Tsl::CArray<IPreOutWord*> words;
    ForEachWord(source, [&](IPreOutWord& word) { words.Add(&word); });
    return words;
}

// Replaces each run of records by one that is measured anew. findRunEnd(first) gives the index after a run.
template<class FindRunEnd>
CRecords PoolRuns(const CRecords& records, NarrowLetters narrowLetters, FindRunEnd findRunEnd)
{
    CRecords pooled;
    for (int first = 0, end = 0; first < records.Size(); first = end) {
        end = findRunEnd(first);
        if (end == first + 1) {
            pooled.Add(records[first]);
            continue;
        }
        Tsl::CArray<IPreOutWord*> words;
        for (const CMonospaceRecord& record : records.Span(first, end - first)) {
            words.AddArray(record.Words().Span());
        }
        pooled.AddNew(std::move(words), narrowLetters);
    }
    return pooled;
}

CRecords PoolUnmeasuredRecords(const CRecords& records, NarrowLetters narrowLetters)
{
    return PoolRuns(records, narrowLetters, [&](int first) {
        int end = first + 1;
        while (!records[first].IsMeasured() && end < records.Size() && !records[end].IsMeasured()) {
            ++end;
        }
        return end;
    });
}

enum class Companion { Previous, Next, None };

Companion ChooseByGaps(const Tsl::CRect& previous, const Tsl::CRect& own, const Tsl::CRect& next)
{
    const int gapAbove = own.top - previous.bottom;
    const int gapBelow = next.top - own.bottom;
    return gapAbove < 0 || gapBelow < 0 || HeadingGapRatio * gapBelow < gapAbove ? Companion::Next
                                                                                 : Companion::Previous;
}

Companion FindCompanion(const CRecords& records, int index)
{
    const CMonospaceRecord& record = records[index];
    const bool suitsPrevious = index > 0 && records[index - 1].CanTakeIn(record);
    const bool suitsNext = !record.IsMeasured() && index + 1 < records.Size() && records[index + 1].CanTakeIn(record);
    if (suitsPrevious && suitsNext) {
        return ChooseByGaps(records[index - 1].TextRect(), record.TextRect(), records[index + 1].TextRect());
    }
    if (suitsPrevious) {
        return Companion::Previous;
    }
    return suitsNext ? Companion::Next : Companion::None;
}

CRecords GroupNeighbours(const CRecords& records, NarrowLetters narrowLetters)
{
    return PoolRuns(records, narrowLetters, [&](int first) {
        int end = first + (FindCompanion(records, first) == Companion::Next ? 2 : 1);
        while (end < records.Size() && FindCompanion(records, end) == Companion::Previous) {
            ++end;
        }
        return end;
    });
}

PitchState FindMajority(const CRecords& records)
{
    const auto monospacedCount = std::ranges::count(records, PitchState::Monospaced, &CMonospaceRecord::State);
    const auto proportionalCount = std::ranges::count(records, PitchState::Proportional, &CMonospaceRecord::State);
    return monospacedCount > proportionalCount ? PitchState::Monospaced : PitchState::Proportional;
}

// The state that the neighbours of a record share; nothing when they differ or there are none.
std::optional<PitchState> FindStateOfNeighbours(const CRecords& records, int index)
{
    if (records.Size() == 1) {
        return std::nullopt;
    }
    const PitchState before = records[index > 0 ? index - 1 : index + 1].State();
    const PitchState after = records[index + 1 < records.Size() ? index + 1 : index - 1].State();
    return before == after ? std::optional(before) : std::nullopt;
}

void SettleUndecidedRecords(CRecords& records)
{
    const PitchState majority = FindMajority(records);
    for (int i = 0; i < records.Size(); ++i) {
        if (records[i].State() == PitchState::Undecided) {
            records[i].SetState(FindStateOfNeighbours(records, i).value_or(majority));
        }
    }
}

void AnalyzeTableCells(std::span<IPreOutText* const> cells, NarrowLetters narrowLetters)
{
    CMonospaceRecord record(CollectWords(cells), narrowLetters);
    record.Resolve();
    record.MarkWords();
}

void AnalyzeOrdinaryTexts(std::span<IPreOutText* const> texts, NarrowLetters narrowLetters)
{
    CRecords records;
    for (IPreOutText* text : texts) {
        for (IPreOutParagraph& paragraph : text->Paragraphs()) {
            records.AddNew(CollectWords(paragraph.Lines()), narrowLetters, text->IsInverted());
        }
    }
    records = GroupNeighbours(PoolUnmeasuredRecords(records, narrowLetters), narrowLetters);
    std::ranges::for_each(records, &CMonospaceRecord::Resolve);
    SettleUndecidedRecords(records);
    std::ranges::for_each(records, &CMonospaceRecord::MarkWords);
}

void UnmarkLargeAndItalicWords(std::span<IPreOutText* const> texts, int typicalXHeight)
{
    const int maxXHeight = (MaxMonospaceSizeRatio * typicalXHeight).Truncate();
    const auto isItalic = [](const IPreOutLetter& letter) { return letter.Has(LetterFlag::Italic); };
    ForEachWord(texts, [&](IPreOutWord& word) {
        if (word.GetXHeight() > maxXHeight || std::ranges::any_of(word.Letters(), isItalic)) {
            word.ClearFlags(WordFlag::Monospace);
        }
    });
}

} // namespace

void CMonospaceAnalyzer::Analyze(std::span<IPreOutText* const> texts)
{
    const NarrowLetters narrowLetters = CountNarrowLetters(texts);
    const Tsl::CArray<IPreOutText*> undecided = MarkTextsOfKnownPitch(texts);

    const CTextsByKind byKind(undecided.Span());
    AnalyzeTableCells(byKind.tableCells.Span(), narrowLetters);
    AnalyzeOrdinaryTexts(byKind.ordinary.Span(), narrowLetters);

    if (const int typicalXHeight = FindTypicalXHeight(texts); typicalXHeight != NoXHeight) {
        UnmarkLargeAndItalicWords(undecided.Span(), typicalXHeight);
    }
}

} // namespace Lumora
