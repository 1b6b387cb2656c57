/*
 * Decides in stages whether the letters of some words stand at an even pitch. The constructor
 * takes the mean x-height and measures the steps between letters, which gives a pitch and settles
 * text that is plainly uneven or fits one grid. What is still undecided can go to Resolve, which
 * compares how far into their words the letters lie, and MarkWords then writes the state into the
 * words. Each test sets the spread in a histogram against the squared pitch, in whole numbers.
 */
#include "fonts/monospace/MonospaceRecord.h"

#include "glotta/Unicode.h"
#include "tessil/Sort.h"
#include "textmodel/IPreOutWord.h"
#include "util/Histo.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Lumora {

namespace {

constexpr int MinLettersPerPunctuation = 5;
// Sizes and pitches are alike when they differ by at most their sum over this.
constexpr int SumPerAllowedDifference = 10;

constexpr int MaxStepInSizes = 10;
constexpr int MaxSizeInPitches = 4;
constexpr int MinStepCount = 9;

constexpr int MinLettersToCompare = 2;
constexpr int MinLettersToFitAnchor = 6;
constexpr int MaxOffsetInSizes = 2;
constexpr int MinOffsetCount = 10;
constexpr int PitchPerMaxOffsetWindow = 4;
constexpr int MinOffsetsPerOutlier = 3;

// How many times the squared pitch must hold a variance for the letters to count as evenly set.
struct CEvenness {
    int withCommonNarrowLetters;
    int otherwise;

    int For(NarrowLetters letters) const
    {
        return letters == NarrowLetters::Common ? withCommonNarrowLetters : otherwise;
    }
};
// A larger factor is stricter. At a pitch of 40 the square is 1600, so the steps may have a
// variance of about 5 (1600 / 300), or about 6 (1600 / 250) where narrow letters are common.
constexpr CEvenness StepEvenness = {250, 300};
constexpr CEvenness OffsetEvenness = {80, 120};
// The square of 20: the deviation from the grid has to stay below a twentieth of the pitch.
constexpr std::int64_t GridEvenness = 400;

std::int64_t Square(std::int64_t value)
{
    return value * value;
}

int FloorSqrt(std::int64_t value)
{
    // A negative value counts as zero, since its root would be NaN, which has no defined
    // conversion to int.
    return static_cast<int>(std::sqrt(static_cast<double>(std::max<std::int64_t>(value, 0))));
}

bool AreAlike(int first, int second)
{
    // The division rounds down: 20 and 24 are alike (4 <= 44 / 10), 20 and 25 are not (5 > 45 /
    // 10).
    return std::abs(first - second) <= (first + second) / SumPerAllowedDifference;
}

int Position(const IPreOutLetter& letter)
{
    const Tsl::CRect& rect = letter.TextRect();
    return rect.left + rect.right;
}

bool IsPunctuation(const IPreOutLetter& letter)
{
    static const Tsl::CUnicodeSet punctuation =
        Glotta::Unicode::CreateSetFromNames(R"(UNKNOWN _ . , : ; ! = - -- " ' "1 << >> * ( ))");
    return punctuation.Has(letter.GetShapedChar());
}

bool IsMostlyLetters(const IPreOutWord& word)
{
    // Ten letters may include two punctuation marks, nine only one.
    return word.GetLetterCount() >= MinLettersPerPunctuation * std::ranges::count_if(word.Letters(), IsPunctuation);
}

// Adds the steps inside the words to the histogram and returns the positions of their letters.
Tsl::CArray<int> CollectLetterSteps(const Tsl::CArray<IPreOutWord*>& words, CHisto& steps)
{
    Tsl::CArray<int> positions;
    for (const IPreOutWord* word : words) {
        if (!IsMostlyLetters(*word)) {
            continue;
        }
        const int wordStart = positions.Size();
        for (const IPreOutLetter& letter : word->Letters()) {
            // The step after a skipped mark runs from the letter before it to the letter after it,
            // about two cells in a fixed pitch; Measure leaves such steps aside.
            if (IsPunctuation(letter)) {
                continue;
            }
            const int position = Position(letter);
            // The first letter of a word adds no step, so the gaps between words stay out of the
            // histogram.
            if (positions.Size() > wordStart) {
                steps.Add(position - positions.Last());
            }
            positions.Add(position);
        }
    }
    return positions;
}

// The mean way from the positions to the nearest lines of a grid; nothing unless that way is about the same for all.
std::optional<int> FindShiftToGrid(std::span<const int> positions, int pitch, int origin)
{
    TSL_ASSERT(pitch != 0);
    const int halfPitch = std::max(pitch / 2, 1);
    CHisto shifts(-halfPitch, halfPitch);
    for (const int position : positions) {
        shifts.Add(RoundDiv(position - origin, pitch) * pitch - (position - origin));
    }
    if (GridEvenness * shifts.SecondMomentInRange(-pitch, pitch) >= Square(pitch)) {
        return std::nullopt;
    }
    return shifts.MeanInRange(-pitch, pitch);
}

// The origin near the anchor of a grid that the positions stand on, or else the anchor.
int FindGridPhase(std::span<const int> positions, int pitch, int anchor)
{
    // Subtracting the shift moves the lines onto the positions: a shift of -3 from anchor 0 gives
    // origin 3, with lines at 23 and 43.
    return anchor - FindShiftToGrid(positions, pitch, anchor).value_or(0);
}

// The centre of the word's first cell. An opening mark lies off it, so the rest of a long word is asked instead.
int FindAnchor(const IPreOutWord& word, int pitch)
{
    const int first = Position(word.GetFirstLetter());
    if (!IsPunctuation(word.GetFirstLetter()) || word.GetLetterCount() < MinLettersToFitAnchor) {
        return first;
    }
    Tsl::CArray<int> positions;
    for (const IPreOutLetter& letter : word.Letters().From(1)) {
        positions.Add(Position(letter));
    }
    return FindGridPhase(positions.Span(), pitch, first);
}

// How much further into a word each letter lies than the same letter of the next shorter word.
CHisto CollectOffsets(Tsl::CArray<IPreOutWord*> words, int size, int pitch)
{
    // The array is this function's own copy, so deleting and sorting leave the order of the
    // record's words alone.
    words.DeleteIf([](const IPreOutWord* word) {
        return word->GetLetterCount() < MinLettersToCompare || !IsMostlyLetters(*word);
    });
    // The order by length also guarantees that each letter index of the shorter word exists in the
    // longer one.
    Tsl::QuickSortBy(words, [](const IPreOutWord* word) { return word->GetLetterCount(); });

    CHisto offsets(-MaxOffsetInSizes * size, MaxOffsetInSizes * size);
    for (int i = 1; i < words.Size(); ++i) {
        const auto shorter = words[i - 1]->Letters();
        const auto longer = words[i]->Letters();
        const int anchorDistance = FindAnchor(*words[i], pitch) - FindAnchor(*words[i - 1], pitch);
        for (int letter = 1; letter < shorter.Size(); ++letter) {
            // With anchors at 100 and 500, letters at 140 and 541 give 541 - 140 - 400 = 1. In a
            // fixed pitch these values stay near zero whatever the letters are.
            offsets.Add(Position(longer[letter]) - Position(shorter[letter]) - anchorDistance);
        }
    }
    return offsets;
}

} // namespace

CMonospaceRecord::CMonospaceRecord(Tsl::CArray<IPreOutWord*> newWords, NarrowLetters narrowLetters, bool isInverted)
    : words(std::move(newWords)), narrowLetters(narrowLetters), isInverted(isInverted)
{
    std::int64_t sum = 0;
    for (const IPreOutWord* word : words) {
        sum += word->GetXHeight();
    }
    // Without words or a positive mean the record stays unmeasured and undecided, and Resolve
    // leaves it so.
    if (const int mean = words.IsEmpty() ? 0 : RoundDiv(sum, words.Size()); mean > 0) {
        size = mean;
        Measure();
    }
}

Tsl::CRect CMonospaceRecord::TextRect() const
{
    Tsl::CRect rect;
    for (const IPreOutWord* word : words) {
        rect |= word->TextRect();
    }
    return rect;
}

bool CMonospaceRecord::CanTakeIn(const CMonospaceRecord& other) const
{
    const bool areBothDecided = state != PitchState::Undecided && other.state != PitchState::Undecided;
    if (!IsMeasured() || (areBothDecided && state != other.state) || isInverted != other.isInverted ||
        !AreAlike(size, other.size)) {
        return false;
    }
    const bool isEitherProportional = state == PitchState::Proportional || other.state == PitchState::Proportional;
    // The pitches are read only once both records are known to be measured; an unmeasured one has
    // none.
    return !other.IsMeasured() || !isEitherProportional || AreAlike(*pitch, *other.pitch);
}

void CMonospaceRecord::Resolve()
{
    if (state != PitchState::Undecided || !pitch) {
        return;
    }
    const CHisto offsets = CollectOffsets(words, size, *pitch);
    const int count = offsets.CountInRange(offsets.Min(), offsets.Max());
    // Too few offsets leave the state undecided, which MarkWords treats as not monospaced.
    if (count < MinOffsetCount) {
        return;
    }
    const int mean = offsets.MeanInRange(offsets.Min(), offsets.Max());
    const int twoDeviations = FloorSqrt(Square(2) * offsets.SecondMomentInRange(offsets.Min(), offsets.Max()));
    // The window is the narrower of the two: at pitch 40 and a variance of 9, two deviations are 6
    // and a quarter pitch is 10, so it reaches 6 to each side.
    const int reach = std::min(*pitch / PitchPerMaxOffsetWindow, twoDeviations);
    const std::int64_t variance = offsets.SecondMomentInRange(mean - reach, mean + reach);
    const int outlierCount = count - offsets.CountInRange(mean - reach, mean + reach);

    const bool isEven = Square(*pitch) >= variance * OffsetEvenness.For(narrowLetters);
    // At most a third may lie outside the window: of 30 offsets 10 may, 11 may not.
    state = isEven && count >= MinOffsetsPerOutlier * outlierCount ? PitchState::Monospaced : PitchState::Proportional;
}

void CMonospaceRecord::MarkWords() const
{
    for (IPreOutWord* word : words) {
        word->SetFlags(WordFlag::Monospace, state == PitchState::Monospaced);
    }
}

void CMonospaceRecord::Measure()
{
    CHisto steps(0, MaxStepInSizes * size);
    const Tsl::CArray<int> positions = CollectLetterSteps(words, steps);

    // The steps across punctuation and between broken letters lie far out, and are left aside.
    const int mean = steps.MeanInRange(steps.Min(), steps.Max());
    // Ten steps of 20 and one of 40 have a mean near 22 and a variance of about 33, so the reach
    // is 8 and the 40 drops out; the second mean is then 20.
    const int reach = FloorSqrt(std::int64_t{2} * steps.SecondMomentInRange(steps.Min(), steps.Max()));
    const int step = steps.MeanInRange(mean - reach, mean + reach);
    const std::int64_t variance = steps.SecondMomentInRange(mean - reach, mean + reach);
    // Enough steps also mean that there is a first position to anchor the grid on. The lower bound
    // of one keeps the pitch from being zero, which the grid search divides by.
    if (steps.CountInRange(steps.Min(), steps.Max()) < MinStepCount || step < std::max(size / MaxSizeInPitches, 1)) {
        return;
    }

    // Set before the verdict, so that proportional text has a pitch for CanTakeIn to compare.
    pitch = step;
    if (Square(step) < variance * StepEvenness.For(narrowLetters)) {
        state = PitchState::Proportional;
    } else if (FindShiftToGrid(positions.Span(), step, FindGridPhase(positions.Span(), step, positions.First()))) {
        // The grid was first centred on all the letters, so an off-centre first letter does not
        // count against them. Even steps without such a grid stay undecided for Resolve.
        state = PitchState::Monospaced;
    }
}

} // namespace Lumora
