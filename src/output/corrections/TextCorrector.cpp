/*
 * Exchanges periods and commas that recognition marked as doubtful, and marks the paragraphs of
 * scripts that hardly use spaces. Correct visits each word with the one after it: a doubtful
 * period becomes a comma when the next word seems to run on, and a doubtful comma becomes a period
 * when the next word seems to start a sentence or is missing. The doubt comes from the host word's
 * first variant, so a sign without a host word stays. MarkLineLanguages works apart from this and
 * only counts letters by their language.
 */
#include "output/corrections/TextCorrector.h"

#include "glotta/Languages.h"
#include "glotta/Unicode.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>

namespace Lumora {

using DocumentProcessing::CWordVariant;
using DocumentProcessing::WordModel;
using DocumentProcessing::WordVariantFlag;

namespace {

constexpr char16_t Period = u'.';
constexpr char16_t Comma = u',';

// A sentence does not run on into a line that differs in any of these.
constexpr LetterFlags SentenceStyle{LetterFlag::Italic, LetterFlag::Underline, LetterFlag::StrikeOut,
                                    LetterFlag::SmallCapital, LetterFlag::EdgeLetter};
constexpr int MinCapitalQuality = 40;

constexpr int MinDenseLineLetters = 10;
constexpr int DenseLettersPerSpace = 20;

// The sign is compared with the letter as it is now, while the doubt is that of the original
// reading, which a replaced sign does not change.
bool EndsWithDoubtfulSign(const IPreOutWord& word, char16_t sign, WordVariantFlag doubt)
{
    const IPreOutLetter& letter = word.GetLastLetter();
    return letter.GetChar() == sign && letter.HasHostWord() && letter.GetHostWord()->FirstVariant().flags.Has(doubt);
}

void ReplaceLastSign(IPreOutWord& word, char16_t sign)
{
    word.GetLastLetter().SetChar(sign, sign);
    word.GetLastLetter().SetFlags(LetterFlag::Corrected);
}

bool IsReadAsWord(const CWordVariant& variant)
{
    return variant.model == WordModel::DictionaryWord || variant.model == WordModel::UnlistedWord;
}

bool IsInLowercase(CElementRange<const IPreOutLetter> letters)
{
    // At least one lowercase letter is required, so an empty range or one of digits alone fails.
    // Characters without case, as the apostrophe in "it's", do no harm.
    return std::ranges::any_of(letters, IsLowercase, &IPreOutLetter::GetChar) &&
           std::ranges::none_of(letters, IsUppercaseOrTitlecase, &IPreOutLetter::GetChar);
}

bool ContinuesSentence(const IPreOutWord& word)
{
    const IPreOutLetter& first = word.GetFirstLetter();
    // A letter without a host word may still continue a sentence, whereas StartsSentence turns it
    // down.
    if (first.HasHostWord() && !IsReadAsWord(first.GetHostWord()->FirstVariant())) {
        return false;
    }
    // Two periods at the front are enough, so "..and" does not count as running on.
    const bool startsWithEllipsis =
        word.GetLetterCount() >= 2 && first.GetChar() == Period && word.GetLetter(1).GetChar() == Period;
    return !startsWithEllipsis && IsInLowercase(word.Letters()) && !word.HasCharInSet(Glotta::Unicode::GetDigits());
}

bool StartsSentence(const IPreOutWord& word)
{
    const IPreOutLetter& first = word.GetFirstLetter();
    if (!first.HasHostWord()) {
        return false;
    }
    const CWordVariant& variant = first.GetHostWord()->FirstVariant();
    // A proper name has its capital anywhere in a sentence and so proves no start. The rest of the
    // word must hold a lowercase letter, which rules out a lone "A", and a capital of quality 39
    // is too uncertain.
    return IsReadAsWord(variant) && variant.flags.Has(WordVariantFlag::SureCapital) &&
           !variant.flags.Has(WordVariantFlag::ProperName) && IsUppercaseOrTitlecase(first.GetChar()) &&
           IsInLowercase(word.Letters().From(1)) && variant.chars.First().quality >= MinCapitalQuality;
}

void ApplyPeriodRule(IPreOutWord& word, const IPreOutWord& next)
{
    if (!EndsWithDoubtfulSign(word, Period, WordVariantFlag::PeriodMayBeComma) || !ContinuesSentence(next)) {
        return;
    }
    const bool keepsStyle =
        (word.GetLastLetter().GetFlags() & SentenceStyle) == (next.GetFirstLetter().GetFlags() & SentenceStyle);
    // Within a line the style is ignored. Across a line break the sign and the next word's first
    // letter must agree in all the listed flags: an italic period before an upright word stays.
    if (&word.GetLine() == &next.GetLine() || keepsStyle) {
        ReplaceLastSign(word, Comma);
    }
}

// There is no next word at the end of the text.
void ApplyCommaRule(IPreOutWord& word, const IPreOutWord* next)
{
    if (EndsWithDoubtfulSign(word, Comma, WordVariantFlag::CommaMayBePeriod) &&
        (next == nullptr || StartsSentence(*next))) {
        ReplaceLastSign(word, Period);
    }
}

const IPreOutWord* FindFirstWordOfLine(const IPreOutText& text, int lineIndex)
{
    // The end of the text must be tested first, as no line has that index. A line without words
    // gives null too, so a doubtful comma before it becomes a period.
    if (lineIndex == text.GetLineCount() || text.GetLine(lineIndex).HasNoWords()) {
        return nullptr;
    }
    return &text.GetLine(lineIndex).GetFirstWord();
}

void CorrectLine(IPreOutParagraph& paragraph, int lineIndex)
{
    IPreOutText& text = paragraph.GetText();
    const CElementRange<IPreOutWord> words = text.GetLine(lineIndex).Words();
    for (int index = 0; index < words.Size(); ++index) {
        const bool endsLine = index == words.Size() - 1;
        // The last period of a paragraph stays even when the next paragraph opens in lowercase.
        // The comma rule has no such limit and looks at the next paragraph's first word.
        const bool endsParagraph = endsLine && lineIndex == paragraph.GetLastLineIndex();
        const IPreOutWord* next = endsLine ? FindFirstWordOfLine(text, lineIndex + 1) : &words[index + 1];
        if (next != nullptr && !endsParagraph) {
            ApplyPeriodRule(words[index], *next);
        }
        // This cannot undo a comma that the period rule has just made: that rule needs a next word
        // without capitals, this one a next word that begins with one.
        ApplyCommaRule(words[index], next);
    }
}

// Letters without a valid language are not counted.
struct CLetterCounts {
    int spaces = 0;
    int denseLetters = 0;
    int otherLetters = 0;

    // With 40 letters, one space passes (20 < 40) and two do not (40 < 40 fails). A line of 9
    // letters is too short to tell.
    bool HasHardlyAnySpaces() const
    {
        const int letters = denseLetters + otherLetters;
        return letters >= MinDenseLineLetters && spaces * DenseLettersPerSpace < letters;
    }
};

CLetterCounts CountLetters(const IPreOutLine& line)
{
    using namespace Glotta::Languages;
    CLetterCounts counts;
    for (const IPreOutLetter& letter : line.Letters()) {
        const Glotta::LanguageId language = letter.GetLanguage();
        // Spaces are tested first, so they count whatever their language and do not add to the
        // letters.
        if (letter.GetChar() == SpaceChar) {
            ++counts.spaces;
        } else if (IsCjk(language) || IsVariantOf(language, Thai)) {
            ++counts.denseLetters;
        } else if (IsValidId(language)) {
            ++counts.otherLetters;
        }
    }
    return counts;
}

bool IsInDenseScript(const IPreOutParagraph& paragraph)
{
    int denseLetters = 0;
    int otherLetters = 0;
    int denseLines = 0;
    for (const IPreOutLine& line : paragraph.Lines()) {
        const CLetterCounts counts = CountLetters(line);
        denseLetters += counts.denseLetters;
        otherLetters += counts.otherLetters;
        denseLines += counts.HasHardlyAnySpaces() ? 1 : 0;
    }
    // Dense letters must be more than twice the others: 19 against 9 pass, 18 do not. Otherwise a
    // single dense letter is enough if half of the lines hardly have spaces, say 3 of 6. Without
    // dense letters both tests fail.
    return denseLetters > 2 * otherLetters || (denseLetters > 0 && 2 * denseLines >= paragraph.GetLineCount());
}

} // namespace

void CTextCorrector::Correct(IPreOutText& text)
{
    for (IPreOutParagraph& paragraph : text.Paragraphs()) {
        for (int lineIndex = paragraph.GetFirstLineIndex(); lineIndex <= paragraph.GetLastLineIndex(); ++lineIndex) {
            CorrectLine(paragraph, lineIndex);
        }
    }
}

void CTextCorrector::MarkLineLanguages(IPreOutText& text)
{
    for (IPreOutParagraph& paragraph : text.Paragraphs()) {
        // The result is set either way, so an earlier mark does not survive.
        paragraph.SetDenseScript(IsInDenseScript(paragraph));
    }
}

} // namespace Lumora
