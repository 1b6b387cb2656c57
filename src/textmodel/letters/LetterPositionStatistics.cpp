/*
 * Settles how the letters of a group of words stand to their reference lines by comparing each
 * with averages over the group. Words are added first, and their letters are copied with their
 * bindings into a working list. The calculation then fixes bottoms, tops and digit styles in that
 * order, because the later steps rely on what the earlier ones settled. Bindings change only in
 * the working copies until the last step writes them back and derives the x-heights. Vertical
 * coordinates grow downwards, so a larger bottom lies lower, while heights are counted upwards
 * from the baseline.
 */
#include "textmodel/letters/LetterPositionStatistics.h"

#include "fontstyles/FSLettersTables.h"
#include "textmodel/IPreOutWord.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "textmodel/letters/CjkUnicodeSets.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace Lumora {

using DocumentProcessing::WritingDirection;

namespace {

// In pixels.
constexpr int MinHeightTolerance = 2;

// Raised and lowered letters follow lines of their own and would skew the averages.
bool TakesPart(const IPreOutLetter& letter)
{
    const char16_t character = letter.GetChar();
    return character != SpaceChar && character != TabChar && !letter.HasAnyFlag(SubOrSuperscript);
}

bool DescendsInOldStyle(char16_t digit)
{
    return IsAmong(digit, u"34579");
}

bool AscendsInOldStyle(char16_t digit)
{
    return IsAmong(digit, u"68");
}

std::optional<int> MeanBottom(const CBaselineSums& line)
{
    return line.letterCount > 0 ? std::optional(RoundDiv(line.bottomSum, line.letterCount)) : std::nullopt;
}

// Whether a letter that might stand on the baseline is too far from it, or the baseline too far from its script's
// line.
bool IsOffBaseline(int bottom, int baseline, std::optional<int> meanBottom, int tolerance)
{
    // With a tolerance of 2 and a baseline at 100, a bottom of 102 passes and 103 does not. The
    // mean is allowed one pixel more, so 103 passes and 104 does not.
    return std::abs(baseline - bottom) > tolerance ||
           (meanBottom.has_value() && std::abs(baseline - *meanBottom) > tolerance + 1);
}

// The ink of CJK and Arabic letters often ends a little below their mean line.
bool IsJustBelowMean(int bottom, std::optional<int> meanBottom, int tolerance)
{
    return meanBottom.has_value() && *meanBottom < bottom && bottom <= *meanBottom + tolerance + 2;
}

// For a line height of 30 and a tolerance of 2, heights 28 to 32 are on the line, 33 is above it
// and 27 fits no class.
TopClass TopClassByHeight(int height, int lineHeight, int tolerance)
{
    if (height < lineHeight - tolerance) {
        return TopClass::None;
    }
    return height > lineHeight + tolerance ? TopClass::AboveLine : TopClass::OnLine;
}

TopClass TopClassOfDigit(char16_t digit, CharacterClass style)
{
    if (style == CharacterClass::AnyDigit) {
        return AscendsInOldStyle(digit) ? TopClass::OnOrAboveLine : TopClass::AboveLine;
    }
    return style == CharacterClass::OldStyleDigit && AscendsInOldStyle(digit) ? TopClass::AboveLine : TopClass::OnLine;
}

std::optional<int> FirstReliableMean(const CSeriesPair& first, const CSeriesPair& second)
{
    return (first.reliable.IsEmpty() ? second : first).reliable.FindRoundedMean();
}

} // namespace

CBaselineSums& CBaselineSums::operator+=(const CBaselineSums& other)
{
    letterCount += other.letterCount;
    bottomSum += other.bottomSum;
    deviationSum += other.deviationSum;
    return *this;
}

// With no letters the divisor becomes 1 and so does the result. Four letters with a deviation sum
// of 12 give 3.
int CBaselineSums::MeanDeviation() const
{
    return std::max(RoundDiv(deviationSum, std::max(letterCount, 1)), 1);
}

bool CLetterPositionStatistics::CLetter::HasBaseline() const
{
    return baseline != NoBaseline;
}

CLetterPositionStatistics::CLetterPositionStatistics(WritingDirection direction)
    : direction(direction), letterData(direction)
{
}

void CLetterPositionStatistics::AddWord(IPreOutWord& word)
{
    const Tsl::CUnicodeSet& arabic = CFSLettersTables::GetInstance().arabicCharacters;
    // The letters of a word lie side by side in the shared list. The word keeps an index into it
    // and not a pointer, since the list may still grow.
    const int firstLetter = letters.Size();
    for (IPreOutLetter& letter : word.Letters()) {
        if (TakesPart(letter)) {
            const CLetterBinding binding = letter.GetBinding();
            const Tsl::CRect& rect = letter.TextRect();
            letters.Add({.letter = &letter,
                         .binding = binding,
                         .top = rect.top,
                         .bottom = rect.bottom,
                         .baseline = word.GetBaseline(),
                         .hasOwnBottomLine = binding.Class() == CharacterClass::Cjk || arabic.Has(letter.GetChar())});
        }
    }
    words.Add({.word = &word, .firstLetter = firstLetter, .letterCount = letters.Size() - firstLetter});
}

// To be called once, after the last AddWord: sums and samples are not cleared, so a second call
// would count the same letters again.
void CLetterPositionStatistics::CalcLetterAndLineStatistics()
{
    CollectBottoms();
    CorrectBottomClasses();

    // Taken anew, as the letters that joined the sums while the bottoms were corrected may have
    // changed the mean deviation.
    const int tolerance = Tolerance();
    const int heightTolerance = std::max(tolerance, MinHeightTolerance);
    CorrectTopClasses(tolerance);
    CorrectCjkTopClasses(2 * heightTolerance + 1);

    FindDigitStylesByShape();
    FindDigitStylesByHeight(heightTolerance);
    ApplyDigitStyles();
    StoreBindingsAndXHeights();
}

CBaselineSums CLetterPositionStatistics::GetBaselineSums() const
{
    CBaselineSums sums = commonLine;
    return sums += cjkAndArabicLine;
}

// The distance is absolute, so that bottoms at 98 and 102 around a baseline of 100 add 4 to the
// deviation and do not cancel out.
void CLetterPositionStatistics::AddBottom(const CLetter& letter)
{
    (letter.hasOwnBottomLine ? cjkAndArabicLine : commonLine) +=
        {1, letter.bottom, std::abs(letter.bottom - letter.baseline)};
}

// The letter must have a baseline. With that at 100, a top of 70 becomes a height of 30 and a
// bottom of 104 becomes -4.
void CLetterPositionStatistics::AddSample(const CLetter& letter)
{
    const IPreOutLetter& source = *letter.letter;
    letterData.AddSample({.binding = letter.binding,
                          .top = letter.Height(),
                          .bottom = letter.baseline - letter.bottom,
                          .reliability = source.IsCorrected() ? Reliability::Doubtful : Reliability::Reliable,
                          .liesAlongLine = source.Has(LetterFlag::Rotated) &&
                                           !CCjkUnicodeSets::GetInstance().fullSize.Has(source.GetShapedChar())});
}

void CLetterPositionStatistics::CollectBottoms()
{
    for (const CLetter& letter : letters) {
        if (letter.HasBaseline() && letter.binding.Bottom() == BottomClass::OnBaseline) {
            AddBottom(letter);
        }
    }
}

void CLetterPositionStatistics::CorrectBottomClasses()
{
    // The letters that are settled here join the sums, but do not move the measure for the letters after them.
    const int tolerance = Tolerance();
    const std::optional<int> commonMean = MeanBottom(commonLine);
    const std::optional<int> cjkAndArabicMean = MeanBottom(cjkAndArabicLine);
    for (CLetter& letter : letters) {
        CorrectBottomClass(letter, letter.hasOwnBottomLine ? cjkAndArabicMean : commonMean, tolerance);
    }
}

void CLetterPositionStatistics::CorrectBottomClass(CLetter& letter, std::optional<int> meanBottom, int tolerance)
{
    const int bottom = letter.bottom;
    const int baseline = letter.baseline;
    const bool isUnsure = letter.binding.Bottom() == BottomClass::OnOrBelowBaseline;
    // The limit hangs on the higher of the two lines: a baseline of 100, a mean of 98 and a
    // tolerance of 1 give 100, so a bottom of 101 is questioned. The test below still confirms it,
    // being 1 off the baseline while the mean is 2 off.
    const bool isTooLow = letter.binding.Bottom() == BottomClass::OnBaseline &&
                          bottom > std::min(baseline, meanBottom.value_or(baseline)) + 2 * tolerance;

    if (isUnsure || isTooLow) {
        const bool standsOnLine = !IsOffBaseline(bottom, baseline, meanBottom, tolerance) ||
                                  (letter.hasOwnBottomLine && IsJustBelowMean(bottom, meanBottom, tolerance));
        if (standsOnLine) {
            letter.binding = letter.binding.With(BottomClass::OnBaseline);
            // A letter bound to the baseline from the start was counted by CollectBottoms, and
            // adding it here would count it twice.
            if (isUnsure) {
                AddBottom(letter);
                if (letter.hasOwnBottomLine) {
                    letter.letter->SetBaseline(baseline);
                }
            }
            return;
        }
        // Only an unsure letter can turn out to descend. One that was expected on the baseline but
        // lies too low, or an unsure one that floats above it, fits no class.
        const bool descends = isUnsure && bottom > baseline + tolerance;
        letter.binding = letter.binding.With(descends ? BottomClass::BelowBaseline : BottomClass::None);
    }

    // Reached by letters that were not questioned as well as by those just rejected. A CJK or
    // Arabic letter close to the baseline is bound to it again even if it was rejected because the
    // mean lies too far off.
    if (letter.hasOwnBottomLine && direction != WritingDirection::Vertical &&
        std::abs(baseline - bottom) <= tolerance) {
        letter.binding =
            letter.binding.With(letter.binding.MayDescend() ? BottomClass::OnOrBelowBaseline : BottomClass::OnBaseline);
    }
}

void CLetterPositionStatistics::CorrectTopClasses(int tolerance)
{
    const auto isMeasured = [](const CLetter& letter) { return letter.HasBaseline() && !letter.binding.IsDigit(); };

    // The letters whose tops are known come first, as the others are compared with them.
    for (const CLetter& letter : letters) {
        if (isMeasured(letter) && letter.binding.Top() == TopClass::OnLine) {
            AddSample(letter);
        }
    }
    for (CLetter& letter : letters) {
        CLetterBinding& binding = letter.binding;
        if (!isMeasured(letter) || binding.Top() == TopClass::OnLine) {
            continue;
        }
        if (binding.Top() == TopClass::OnOrAboveLine && binding.Class() != CharacterClass::None) {
            // Without a reliable mean for its class the letter stays undecided. The mean is read
            // anew for each letter, so samples added in this loop can count for later ones.
            if (const auto lineHeight = letterData.SelectSampleSet(binding.Class()).reliable.FindRoundedMean()) {
                binding = binding.With(TopClassByHeight(letter.Height(), *lineHeight, tolerance));
            }
        }
        AddSample(letter);
    }
}

void CLetterPositionStatistics::CorrectCjkTopClasses(int tolerance)
{
    const std::optional<int> cellHeight = FirstReliableMean(letterData.SelectSampleSet(CharacterClass::Cjk),
                                                            letterData.SelectSampleSet(CharacterClass::LiningDigit));
    if (!cellHeight.has_value()) {
        return;
    }
    for (const CWord& word : words) {
        for (CLetter& letter : LettersOf(word)) {
            CLetterBinding& binding = letter.binding;
            if (binding.Class() != CharacterClass::Cjk) {
                continue;
            }
            // Measured from the bottom of the word's box and not from the baseline, so letters of
            // words without a baseline are judged too.
            const int height = word.word->TextRect().bottom - letter.top;
            // For a cell of 40 and a tolerance of 5, heights 35 to 45 fit. Outside that range only
            // a binding to the line itself is withdrawn; other top classes stay.
            if (std::abs(height - *cellHeight) <= tolerance) {
                binding = binding.With(binding.MayRiseAboveLine() ? TopClass::OnOrAboveLine : TopClass::OnLine);
            } else if (binding.Top() == TopClass::OnLine) {
                binding = binding.With(TopClass::None);
            }
        }
    }
}

// Needs the corrected bottoms: a 7 that reaches below the baseline speaks for old-style digits,
// one that stands on it for lining ones. Only the flags of the word change here; the bindings wait
// for ApplyDigitStyles.
void CLetterPositionStatistics::FindDigitStylesByShape()
{
    for (CWord& word : words) {
        for (const CLetter& letter : LettersOf(word)) {
            if (!letter.HasBaseline() || !letter.binding.IsDigit()) {
                continue;
            }
            CharacterClass style = letter.binding.Class();
            if (DescendsInOldStyle(letter.letter->GetShapedChar())) {
                if (letter.binding.Bottom() == BottomClass::BelowBaseline) {
                    style = CharacterClass::OldStyleDigit;
                } else if (letter.binding.Bottom() == BottomClass::OnBaseline) {
                    style = CharacterClass::LiningDigit;
                }
            }
            if (style != CharacterClass::AnyDigit) {
                (style == CharacterClass::LiningDigit ? word.hasLiningDigits : word.hasOldStyleDigits) = true;
                AddSample(letter);
            }
        }
    }
}

void CLetterPositionStatistics::FindDigitStylesByHeight(int tolerance)
{
    const std::optional<int> xHeight =
        FirstReliableMean(letterData[LetterSlot::LowercaseTop], letterData[LetterSlot::OldStyleDigitTop]);
    const std::optional<int> capitalHeight =
        FirstReliableMean(letterData[LetterSlot::UppercaseTop], letterData[LetterSlot::LiningDigitTop]);

    for (CWord& word : words) {
        for (const CLetter& letter : LettersOf(word)) {
            // 6 and 8 are passed over because they are tall in both styles.
            if (!letter.HasBaseline() || letter.binding.Class() != CharacterClass::AnyDigit ||
                AscendsInOldStyle(letter.letter->GetShapedChar())) {
                continue;
            }
            // With an x-height of 20, a capital height of 30 and a tolerance of 2, a digit up to
            // 22 is low and one from 28 is high, while 25 is neither and decides nothing. If the
            // two heights are so close that a digit is both, it decides nothing either.
            const bool isLow = xHeight.has_value() && letter.Height() <= *xHeight + tolerance;
            const bool isHigh = capitalHeight.has_value() && letter.Height() >= *capitalHeight - tolerance;
            if (isLow != isHigh) {
                (isHigh ? word.hasLiningDigits : word.hasOldStyleDigits) = true;
                AddSample(letter);
            }
        }
    }
}

void CLetterPositionStatistics::ApplyDigitStyles()
{
    for (const CWord& word : words) {
        if (!word.hasLiningDigits && !word.hasOldStyleDigits) {
            continue;
        }
        // Evidence for both styles makes every digit of the word AnyDigit, even one that was bound
        // to a style before.
        CharacterClass style = CharacterClass::AnyDigit;
        if (word.hasLiningDigits != word.hasOldStyleDigits) {
            style = word.hasLiningDigits ? CharacterClass::LiningDigit : CharacterClass::OldStyleDigit;
        }
        for (CLetter& letter : LettersOf(word)) {
            if (!letter.binding.IsDigit()) {
                continue;
            }
            const bool changesStyle = letter.binding.Class() != style;
            letter.binding = letter.binding.With(style).With(TopClassOfDigit(letter.letter->GetShapedChar(), style));
            // Earlier samples carried the old class, so the letter is added again under the new
            // one. It has a baseline, since the flags come from letters of the same word that had
            // one.
            if (changesStyle) {
                AddSample(letter);
            }
        }
    }
}

void CLetterPositionStatistics::StoreBindingsAndXHeights()
{
    for (const CWord& word : words) {
        CSeriesPair xHeights;
        for (const CLetter& letter : LettersOf(word)) {
            // Must come before AddLetterGeometry, which is handed the letter itself and not the
            // working copy, and so would meet the old binding.
            letter.letter->SetBinding(letter.binding);
            letterData.AddLetterGeometry(xHeights, *letter.letter, *word.word);
        }
        const CSeriesStatisticsAccumulator& best = xHeights.reliable.IsEmpty() ? xHeights.doubtful : xHeights.reliable;
        word.word->SetXHeight(best.FindRoundedMean().value_or(NoXHeight));
    }
}

} // namespace Lumora
