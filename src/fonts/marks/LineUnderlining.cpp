#include "fonts/marks/LineUnderlining.h"

#include "textmodel/IPreOutText.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/Units.h"

namespace Lumora {

using TextLayout::RecognizedCharFlag;
using Tsl::CRect;

namespace {

// An underline must reach under this much of a letter's width.
constexpr int MinUnderlinedPercent = 30;

bool IsAboveRule(const IPreOutLetter& letter, RuleRole role, const CRect& rule)
{
    const CRect& rect = letter.TextRect();
    if (rect.left >= rule.right || rect.right <= rule.left) {
        return false;
    }
    const int overlap = rect.HorizontalOverlap(rule);
    if (role == RuleRole::Underline && overlap * HundredPercent < rect.Width() * MinUnderlinedPercent) {
        return false;
    }
    // An inserted space counts only if the rule bridges the whole gap.
    return letter.HasHostWord() || overlap == rect.Width();
}

bool HasStrokeBelow(const IPreOutLetter& letter)
{
    return letter.HasHostWord() && letter.GetHostChar().flags.Has(RecognizedCharFlag::StrokeBelow);
}

bool IsUnderscore(const IPreOutLetter& letter)
{
    return letter.GetShapedChar() == u'_';
}

// A rule alone does not underline a letter that the recogniser has looked at: it must have seen the stroke too.
bool MayBeUnderlined(const IPreOutLetter& letter)
{
    if (HasStrokeBelow(letter)) {
        return !IsUnderscore(letter);
    }
    return !letter.HasHostWord() || letter.Has(LetterFlag::Inset);
}

void SetUnderline(IPreOutLetter& letter, bool isUnderlined)
{
    letter.SetFlags(LetterFlag::Underline, isUnderlined);
    letter.ModifyHostCharParams([isUnderlined](TextLayout::CRecognizedCharParams& params) {
        params.flags.Set(RecognizedCharFlag::Underline, isUnderlined);
    });
}

void CorrectMark(IPreOutLine& line, int index, RuleRole role)
{
    IPreOutLetter& letter = line.GetLetter(index);
    if (role == RuleRole::Border) {
        if (letter.Has(LetterFlag::Underline)) {
            SetUnderline(letter, false);
        }
    } else if (!letter.Has(LetterFlag::Underline) && MayBeUnderlined(letter)) {
        const bool isBlankAfterPlainLetter =
            index > 0 && Tsl::IsSpace(letter.GetShapedChar()) && !line.GetLetter(index - 1).Has(LetterFlag::Underline);
        SetUnderline(letter, !isBlankAfterPlainLetter);
    }
}

bool HasOnlyOneLetter(const IPreOutLine& line)
{
    constexpr int LetterAndLineBreak = 2;
    return line.GetWordCount() == 1 && line.GetLetterCount() <= LetterAndLineBreak;
}

bool StandsBetweenLetters(const IPreOutLine& line, int index)
{
    const int lineBreak = line.GetLetterCount() - 1;
    return index > 0 && index + 1 < lineBreak && IsLetterOrDigit(line.GetLetter(index - 1).GetShapedChar()) &&
           IsLetterOrDigit(line.GetLetter(index + 1).GetShapedChar());
}

IPreOutWord& MakeWordOfLetter(IPreOutLine& line, int index)
{
    int wordIndex = line.FindWordOfLetter(index);
    if (const int lettersBefore = index - line.GetWord(wordIndex).GetFirstLetterIndex(); lettersBefore > 0) {
        line.SplitWord(wordIndex++, lettersBefore);
    }
    if (line.GetWord(wordIndex).GetLetterCount() > 1) {
        line.SplitWord(wordIndex, 1);
    }
    return line.GetWord(wordIndex);
}

void TurnIntoBlank(IPreOutLine& line, int index)
{
    IPreOutWord& word = MakeWordOfLetter(line, index);
    line.GetLetter(index).SetCharAndWriteToHost(SpaceChar, SpaceChar);
    if (word.IsOrdinary()) {
        word.SetKind(WordKind::Space);
    } else if (word.IsTab() && word.GetLeaderKind() == TextLayout::TabLeader::Underscores) {
        word.SetLeaderKind(TextLayout::TabLeader::None);
    }
}

} // namespace

void ApplyUnderline(IPreOutLine& line, RuleRole role, const CRect& rule)
{
    const int oldLetterCount = line.GetLetterCount();
    for (int index = 0; index < line.GetLetterCount(); ++index) {
        const IPreOutLetter& letter = line.GetLetter(index);
        if (!IsAboveRule(letter, role, rule)) {
            continue;
        }
        CorrectMark(line, index, role);

        // An underscore with a stroke below it is a real one; any other is a piece of the rule.
        if (!IsUnderscore(letter) || HasStrokeBelow(letter)) {
            continue;
        }
        if (HasOnlyOneLetter(line)) {
            break;
        }
        if (StandsBetweenLetters(line, index)) {
            TurnIntoBlank(line, index);
        } else {
            line.DeleteLetter(index--, HostChar::Delete);
        }
    }
    if (line.GetLetterCount() != oldLetterCount) {
        line.CalcRects(line.GetText().GetImageToTextConverter());
    }
}

} // namespace Lumora
