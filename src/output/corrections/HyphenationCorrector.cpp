/*
 * Decides whether a hyphen at the end of a line or paragraph broke a word, by asking morphology
 * for the text from both sides as one word. Correct compares each line of a recognised text with
 * the next and tries the recognition languages in turn, while JoinParagraphs takes the language
 * from the written characters. Both end in IsKnownWord, which loads the engine and each language
 * model when first needed and keeps them in the object. One corrector used for many texts
 * therefore loads each of them once.
 */
#include "output/corrections/HyphenationCorrector.h"

#include "glotta/Unicode.h"
#include "hostapi/recognition/RecognitionParams.h"
#include "hostapi/textlayout/Paragraph.h"
#include "tessil/Registry.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/AbsorbFailure.h"

#include <algorithm>

namespace Lumora {

using DocumentProcessing::CRecognitionLanguage;

namespace {

constexpr char16_t Hyphen = u'-';
constexpr char16_t Apostrophe = u'\'';

// What may stand before and after a word in any language.
constexpr std::u16string_view OpeningMarks = u"\u2018\u201C<{[$";
constexpr std::u16string_view ClosingMarks = u"\u2019\u201D\u2026\u00B0\u02DA>}]";
constexpr std::u16string_view InnerMarks = u"/&-\u00AC\u00AD\u2013\u2014'\u2018\u2019@.";
constexpr std::u16string_view Apostrophes = u"'`\u2018\u2019";
constexpr std::u16string_view Dashes = u"-\u2013\u2014\u2015";

bool HasDigit(std::u16string_view word)
{
    return Glotta::Unicode::GetDigits().HasAnyOf(word);
}

bool MayEndInBrokenWord(const IPreOutLine& line)
{
    // A line that already ends with the mark needs no second decision.
    if (line.HasNoWords() || line.EndsWithHyphenMark()) {
        return false;
    }
    const IPreOutWord& word = line.GetLastWord();
    // A hyphen that is a word by itself has no first half before it.
    return word.GetLetterCount() > 1 && word.GetLastLetter().GetChar() == Hyphen;
}

// All that stands between the whitespace before the hyphen and the first whitespace of the next line.
Tsl::CUnicodeString GetJoinedLineWord(const IPreOutLine& line, const IPreOutLine& next)
{
    // The search goes back letter by letter rather than word by word, because words may touch
    // without whitespace between them. For "exam-" and "ple," the result is "example,"; the comma
    // is left to GetWordCore.
    const int hyphenIndex = line.GetLastWord().GetEndLetterIndex() - 1;
    int start = hyphenIndex;
    while (start > 0 && !IsWhitespace(line.GetLetter(start - 1).GetChar())) {
        --start;
    }

    Tsl::CUnicodeString word;
    for (const IPreOutLetter& letter : line.Letters().Slice(start, hyphenIndex)) {
        word += letter.GetChar();
    }
    for (const IPreOutLetter& letter : next.Letters()) {
        if (IsWhitespace(letter.GetChar())) {
            break;
        }
        word += letter.GetChar();
    }
    return word;
}

// The word without the punctuation around it, and with its apostrophes and dashes as a dictionary has them.
Tsl::CUnicodeString GetWordCore(const CRecognitionLanguage& language, const Tsl::CUnicodeString& word)
{
    // An inner mark is dropped only behind another character. In "[-word" the bracket goes first
    // and the hyphen after it, but a hyphen that comes first stays unless the language lists it as
    // an opening mark. The closing side mirrors this.
    const auto opensWord = [&](int index) {
        return language.openingMarks.Has(word[index]) || IsAmong(word[index], OpeningMarks) ||
               (index > 0 && IsAmong(word[index], InnerMarks));
    };
    const auto closesWord = [&](int index) {
        return language.closingMarks.Has(word[index]) || IsAmong(word[index], ClosingMarks) ||
               (index < word.Length() - 1 && IsAmong(word[index], InnerMarks));
    };
    int start = 0;
    while (start < word.Length() && opensWord(start)) {
        ++start;
    }
    int end = word.Length();
    // Stopping at the start keeps the length from going negative. A word made of marks alone gives
    // an empty core, which the caller must not pass to IsKnownWord.
    while (end > start && closesWord(end - 1)) {
        --end;
    }

    Tsl::CUnicodeString core = word.Mid(start, end - start);
    for (char16_t& character : core) {
        if (IsAmong(character, Apostrophes)) {
            character = Apostrophe;
        } else if (IsAmong(character, Dashes)) {
            character = Hyphen;
        }
    }
    return core;
}

void SetLanguage(IPreOutWord& word, const CRecognitionLanguage& language)
{
    word.SetLettersLanguageName(language.name);
    for (IPreOutLetter& letter : word.Letters()) {
        letter.SetLanguage(language.id);
    }
}

// The hyphen that only whitespace follows and that something precedes, or Tsl::NotFound.
int FindFinalHyphen(std::u16string_view text)
{
    // For "ab- " the index goes from 3 to 2, where the hyphen is. An empty text starts at -1 and a
    // lone hyphen ends at 0, and both give Tsl::NotFound, so a found hyphen has a character before
    // it.
    int index = static_cast<int>(text.size()) - 1;
    while (index > 0 && Tsl::IsSpace(text[index])) {
        --index;
    }
    return index > 0 && text[index] == Hyphen ? index : Tsl::NotFound;
}

Glotta::LanguageId GetLanguageAt(const TextLayout::IParagraph& paragraph, int position)
{
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    paragraph.GetCharParams(position, *params);
    return params->GetLanguage();
}

// Empty unless there is a half on each side of the break.
Tsl::CUnicodeString GetJoinedParagraphWord(std::u16string_view text, int hyphenIndex, std::u16string_view nextText)
{
    int start = hyphenIndex;
    // Earlier hyphens stay in the first half: "mother-in-" and "law" are looked up as
    // "mother-inlaw", not as the compound.
    while (start > 0 && (IsLetter(text[start - 1]) || text[start - 1] == Hyphen || text[start - 1] == Apostrophe)) {
        --start;
    }
    const std::u16string_view head = text.substr(start, hyphenIndex - start);
    const std::u16string_view tail(nextText.begin(), std::ranges::find_if_not(nextText, IsLetter));
    return head.empty() || tail.empty() ? Tsl::CUnicodeString() : Tsl::CUnicodeString(head) + tail;
}

} // namespace

void CHyphenationCorrector::Correct(IPreOutText& text)
{
    const CLanguages languages = text.GetRecognitionParams().languages;
    // Lines are paired throughout the text, also where one paragraph ends and the next begins. A
    // text of one line has no pair.
    for (int index = 1; index < text.GetLineCount(); ++index) {
        CorrectLineEnd(text.GetLine(index - 1), text.GetLine(index), languages);
    }
}

void CHyphenationCorrector::JoinParagraphs(TextLayout::IParagraph& first, const TextLayout::IParagraph& second)
{
    const int hyphenIndex = FindFinalHyphen(first.GetCharsWithoutMark());
    if (hyphenIndex == Tsl::NotFound) {
        return;
    }
    const Tsl::CUnicodeString word =
        GetJoinedParagraphWord(first.GetCharsWithoutMark(), hyphenIndex, second.GetCharsWithoutMark());
    if (word.IsEmpty()) {
        return;
    }
    // Both positions exist, since the joined word is empty unless a character stands before the
    // hyphen and a letter opens the second paragraph. Halves in different languages are not looked
    // up.
    const Glotta::LanguageId language = GetLanguageAt(first, hyphenIndex - 1);
    if (language == GetLanguageAt(second, 0) && IsKnownWord(word, language)) {
        // One character replaces another, so the positions in the first paragraph stay as they
        // were.
        first.ReplaceChar(hyphenIndex, HyphenationMarkChar);
    }
}

void CHyphenationCorrector::CorrectLineEnd(IPreOutLine& line, IPreOutLine& next, CLanguages languages)
{
    if (!MayEndInBrokenWord(line) || next.HasNoWords()) {
        return;
    }
    const Tsl::CUnicodeString word = GetJoinedLineWord(line, next);
    // Numbers and codes such as "A4-" keep their hyphen whatever the language.
    if (HasDigit(word)) {
        return;
    }
    for (const CRecognitionLanguage& language : languages) {
        // The core is made anew for each language, because the marks that may surround a word
        // depend on it.
        const Tsl::CUnicodeString core = GetWordCore(language, word);
        if (!core.IsEmpty() && IsKnownWord(core, language.id)) {
            IPreOutWord& head = line.GetLastWord();
            head.SetFlags(WordFlag::EndsWithHyphenMark);
            head.GetLastLetter().SetChar(HyphenationMarkChar, HyphenationMarkChar);
            SetLanguage(head, language);
            SetLanguage(next.GetFirstWord(), language);
            return;
        }
    }
}

// The word must not be empty. A language without a model knows no word, so the hyphen stays as it
// was read.
bool CHyphenationCorrector::IsKnownWord(std::u16string_view word, Glotta::LanguageId language)
{
    TSL_ASSERT(!word.empty());
    const Morphology::ILanguageModel* model = GetLanguageModel(language);
    return model != nullptr && model->IsKnownWord(word);
}

const Morphology::ILanguageModel* CHyphenationCorrector::GetLanguageModel(Glotta::LanguageId language)
{
    // This asks for the entry, not for the model in it: a stored null is returned as it is, and a
    // failed load is not tried again. The map keeps ownership of the model.
    if (const auto* model = models.Find(language)) {
        return model->Get();
    }
    return models.Add(language, LoadLanguageModel(language)).Get();
}

Tsl::CPtr<Morphology::ILanguageModel> CHyphenationCorrector::LoadLanguageModel(Glotta::LanguageId language)
{
    // Morphology is an optional part of a host.
    return AbsorbFailure([&] {
               // When creating the engine fails, the member stays empty and the next new language
               // tries again. When only the model fails, the engine remains for other languages.
               if (!engine) {
                   engine = Tsl::CreateObject<Morphology::IEngine>(Morphology::IEngine::ClassName);
               }
               return engine->FindModel(language);
           })
        .value_or(nullptr);
}

} // namespace Lumora
