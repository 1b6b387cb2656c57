/*
 * Goes through a line letter by letter and edits the parameters of each letter's recognised
 * character in place. Stroke measures are written only for letters that have a host word; style,
 * colour, size and flags are written for every letter, and tab characters also get their stop and
 * leaders. The measures prefer exact values and otherwise fall back on the binarisation level
 * nearest to the letter's threshold.
 */
#include "output/writer/RecognizedParamsWriter.h"

#include "hostapi/recognition/RecognizedChar.h"
#include "hostapi/textlayout/RecognizedCharParams.h"
#include "tessil/Arithmetic.h"
#include "textmodel/IPreOutLine.h"
#include "textmodel/SpecialChars.h"
#include "util/BinarizationDependentData.h"
#include "util/Units.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using namespace DocumentProcessing;

namespace {

// A percentage; the cap also keeps the result within the byte that stores it.
constexpr int MaxSharpness = 100;
// The sharpness is the change of the ink area over this many grey values.
constexpr int SharpnessThresholdStep = 16;

// Binarisation thickens strokes by about a tenth.
int ReduceBinarized(int measure)
{
    constexpr int TruePercent = 90;
    // Rounding up keeps a small measure from vanishing: 1 gives 0.9 and so 1, and 11 gives 9.9 and
    // so 10. The product is formed in 64 bits so that a large ink area cannot overflow.
    return static_cast<int>(Tsl::DivideCeil(std::int64_t{measure} * TruePercent, HundredPercent));
}

// The gentler of the slopes on both sides of the level at which the character was recognised.
std::uint8_t CalcSharpness(const CStrokeMeasures& strokes)
{
    const int index = CBinarizationDependentData::GetNearestLevelIndex(strokes);
    // The first and the last level lack a neighbour on one side, so there is no second slope to
    // compare.
    if (index == 0 || index == BinarizationLevelCount - 1) {
        return 0;
    }
    const CLevelMeasures& below = strokes.levels[index - 1];
    const CLevelMeasures& level = strokes.levels[index];
    const CLevelMeasures& above = strokes.levels[index + 1];
    // Equal thresholds or an empty ink area would make one of the divisions below divide by zero.
    if (below.threshold == level.threshold || above.threshold == level.threshold || level.inkArea == 0) {
        return 0;
    }
    const auto slopeTo = [&level](const CLevelMeasures& other) {
        return std::abs(std::int64_t{other.inkArea} - level.inkArea) * SharpnessThresholdStep /
               std::abs(other.threshold - level.threshold);
    };
    // Take an ink area of 200 at threshold 128, 180 at 120 and 230 at 138. The slopes are 20 * 16
    // / 8 = 40 and 30 * 16 / 10 = 48; the smaller is 20 percent of 200.
    const std::int64_t percent = std::min(slopeTo(below), slopeTo(above)) * HundredPercent / level.inkArea;
    return static_cast<std::uint8_t>(std::min<std::int64_t>(percent, MaxSharpness));
}

void WriteMeasures(const IPreOutLetter& letter, TextLayout::CRecognizedFontRecord& font)
{
    const CStrokeMeasures& strokes = letter.GetHostChar().strokes;
    const CLevelMeasures& level = CBinarizationDependentData::FindNearestLevelValues(strokes, letter.GetThreshold());
    // Zero means that there is no exact measure. Only the fallback is reduced, since it comes from
    // a binarised level.
    font.inkArea = strokes.exactInkArea != 0 ? strokes.exactInkArea : ReduceBinarized(level.inkArea);
    font.stemThickness = strokes.exactStemThickness != 0
                             ? strokes.exactStemThickness
                             : static_cast<std::int16_t>(ReduceBinarized(level.stemThickness));
    font.horizontalSpread = strokes.horizontalSpread;
    font.verticalSpread = strokes.verticalSpread;
    font.sharpness = CalcSharpness(strokes);

    // NoThreshold is stored as 0; any other value has to fit the byte.
    const int imageThreshold = strokes.imageThreshold == NoThreshold ? 0 : strokes.imageThreshold;
    TSL_ASSERT(0 <= imageThreshold && imageThreshold <= UINT8_MAX);
    font.imageThreshold = static_cast<std::uint8_t>(imageThreshold);
    font.binding = letter.GetBinding().Code();
}

// A line break has no style of its own, and takes that of the letter before it.
int GetFontStyleIndex(const IPreOutLine& line, int letterIndex)
{
    // In a line of five letters, indexes 0 to 3 use their own style and index 4 that of index 3.
    // The test for 0 comes first because a line of one letter has none before it.
    if (letterIndex == 0 || letterIndex < line.GetLetterCount() - 1) {
        return line.GetLetter(letterIndex).GetFontStyleIndex();
    }
    TSL_ASSERT(IsLineBreak(line.GetLetter(letterIndex).GetChar()));
    return line.GetLetter(letterIndex - 1).GetFontStyleIndex();
}

void WriteTab(const IPreOutWord& word, TextLayout::CRecognizedTab& tab)
{
    tab.alignment = word.GetTabAlignment();
    tab.stopPosition = word.GetTabEnd();
    // The count is capped before the cast, which could otherwise turn a large one negative.
    tab.leaderCount = static_cast<std::int16_t>(std::min(word.GetLeaderCount(), INT16_MAX));
}

} // namespace

void WriteRecognizedParams(IPreOutLine& line)
{
    for (int index = 0; index < line.GetLetterCount(); ++index) {
        IPreOutLetter& letter = line.GetLetter(index);
        letter.ModifyHostCharParams([&](TextLayout::CRecognizedCharParams& params) {
            // Without a host word the font measures stay as they were; the fields below are still
            // written.
            if (letter.HasHostWord()) {
                WriteMeasures(letter, params.font);
            }
            params.fontStyleIndex = GetFontStyleIndex(line, index);
            params.pdfStyleIndex = letter.GetPdfStyleIndex();
            params.color = letter.GetColor();
            params.fontSize = letter.GetFontSize();
            params.flags.Set(RecognizedCharFlag::FixedColor, letter.HasSureColor());
            params.flags.Set(RecognizedCharFlag::SmallCapital, letter.Has(LetterFlag::SmallCapital));
            params.flags.Set(RecognizedCharFlag::Bold, letter.Has(LetterFlag::Bold));
            params.flags.Set(RecognizedCharFlag::WordStart, letter.IsFirstOfWord());
            if (letter.GetChar() == TabChar) {
                WriteTab(line.GetWord(line.FindWordOfLetter(index)), params.tab);
            }
        });
    }
}

} // namespace Lumora
