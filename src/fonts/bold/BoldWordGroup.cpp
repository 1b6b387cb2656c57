#include "fonts/bold/BoldWordGroup.h"

#include "fonts/MeasuredText.h"
#include "util/BinarizationDependentData.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

using Tsl::rational;

namespace {

constexpr int MinLetterQuality = 30;
constexpr int MinReliableLetterCount = 3;
constexpr int MinDecisiveLetterCount = 4;
// A lower letter is a mark or a fragment, whose strokes are not stems.
constexpr rational MinHeightPerXHeight(2, 3);

// Stems are measured in tenths of a pixel, and a stroke value is in half per cent.
constexpr int StrokeValueScale = 20;
// Below this x-height in pixels, binarisation thickens stems noticeably: by up to the given share.
constexpr int MinUndistortedXHeight = 14;
constexpr rational MaxThickening(1, 4);

bool IsLetterExcludedFromStroke(const IPreOutLetter& letter)
{
    return !IsTypicalOfFont(letter) || letter.GetHostChar().quality < MinLetterQuality;
}

bool IsLetterTooSmallForStroke(const IPreOutLetter& letter, int xHeight)
{
    return letter.TextRect().Height() < MinHeightPerXHeight * xHeight;
}

// The ink of a ligature cannot be divided among its letters.
bool SharesRectWithNeighbour(CElementRange<const IPreOutLetter> letters, int index)
{
    const Tsl::CRect& rect = letters[index].TextRect();
    return (index > 0 && letters[index - 1].TextRect() == rect) ||
           (index + 1 < letters.Size() && letters[index + 1].TextRect() == rect);
}

const DocumentProcessing::CLevelMeasures& NearestLevel(const IPreOutLetter& letter)
{
    const DocumentProcessing::CStrokeMeasures& strokes = letter.GetHostChar().strokes;
    return strokes.levels[CBinarizationDependentData::GetNearestLevelIndex(strokes)];
}

int MeasureStrokeValue(std::int64_t stemSum, int stemCount, int xHeight)
{
    const rational thickening =
        MaxThickening * rational(std::max(MinUndistortedXHeight - xHeight, 0), MinUndistortedXHeight);
    return (rational(StrokeValueScale * stemSum, std::int64_t{stemCount} * xHeight) / (1 + thickening)).Round();
}

} // namespace

CBoldWordGroup::CBoldWordGroup(IPreOutWord& word)
    : words{&word},
      letterCount(word.GetLetterCount()),
      isItalic(std::ranges::any_of(word.Letters(),
                                   [](const IPreOutLetter& letter) { return letter.Has(LetterFlag::Italic); }))
{
}

void CBoldWordGroup::AddContinuation(IPreOutWord& word)
{
    words.Add(&word);
    letterCount += word.GetLetterCount();
}

std::optional<FontWeight> CBoldWordGroup::FindMarkedWeight() const
{
    int boldCount = 0;
    int regularCount = 0;
    ForEachLetter([&](const IPreOutLetter& letter) {
        TSL_ASSERT(!letter.HasAllFlags(LetterFlag::Bold | LetterFlag::NotBold));
        boldCount += letter.Has(LetterFlag::Bold) ? 1 : 0;
        regularCount += letter.Has(LetterFlag::NotBold) ? 1 : 0;
    });
    if (2 * (boldCount + regularCount) <= letterCount) {
        return std::nullopt;
    }
    return boldCount > regularCount ? FontWeight::Bold : FontWeight::Regular;
}

// Regular letters are marked too. The analysis may run on a page twice, and with the bold words gone from its
// histogram, it would take the regular words of a dark face for bold the second time.
void CBoldWordGroup::SetWeight(FontWeight weight) const
{
    for (IPreOutWord* word : words) {
        word->SetLettersBold(weight == FontWeight::Bold);
    }
}

void CBoldWordGroup::Measure(int expectedXHeight)
{
    TSL_ASSERT(xHeight == 0 && expectedXHeight > 0);
    xHeight = expectedXHeight;
    std::int64_t stemSum = 0;
    for (const IPreOutWord* word : words) {
        const CElementRange<const IPreOutLetter> letters = word->Letters();
        for (int i = 0; i < letters.Size(); ++i) {
            if (IsLetterExcludedFromStroke(letters[i])) {
                continue;
            }
            const DocumentProcessing::CLevelMeasures& level = NearestLevel(letters[i]);
            if (!IsLetterTooSmallForStroke(letters[i], xHeight)) {
                stemSum += level.stemThickness;
                ++usableLetterCount;
            }
            if (!SharesRectWithNeighbour(letters, i)) {
                inkSamples.Add({letters[i].GetShapedChar(), level.inkArea});
            }
        }
    }
    strokeValue = usableLetterCount > 0 ? MeasureStrokeValue(stemSum, usableLetterCount, xHeight) : 0;
}

bool CBoldWordGroup::IsReliable() const
{
    return strokeValue != 0 && usableLetterCount >= MinReliableLetterCount && 2 * usableLetterCount >= letterCount;
}

std::optional<FontWeight> CBoldWordGroup::SideOf(const CBoldSplit& split) const
{
    if (!IsReliable() || split.Contains(strokeValue)) {
        return std::nullopt;
    }
    return strokeValue > split.high ? FontWeight::Bold : FontWeight::Regular;
}

std::optional<FontWeight> CBoldWordGroup::DecisiveSideOf(const CBoldSplit& split) const
{
    return usableLetterCount >= MinDecisiveLetterCount ? SideOf(split) : std::nullopt;
}

} // namespace Lumora
