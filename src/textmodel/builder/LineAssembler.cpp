/*
 * Turns the word records of one line into letters and words, and writes the same characters into
 * the host text as it goes. Assemble passes each record to AddRecord, which makes a tab or
 * ordinary words and then, where needed, a space. The parameters from CCharParamsMaker go into the
 * host text first and are then translated into the letter. The shared position is the host index
 * of the next character and moves on once per letter, which keeps the letters and the host text in
 * step.
 */
#include "textmodel/builder/LineAssembler.h"

#include "hostapi/textlayout/RecognizedText.h"
#include "textmodel/IPreOutText.h"

namespace Lumora {

using DocumentProcessing::CRecognizedChar;
using DocumentProcessing::CRecognizedWord;
using DocumentProcessing::WordVariantFlag;
using TextLayout::RecognizedCharFlag;
using TextLayout::RecognizedCharFlags;

namespace {

// What the recogniser gives for a character that it could not read, and what the text shows for it.
constexpr char16_t UnknownChar = u'\uFFFD';
// Goes into both the host text and the letter, since AddOrdinaryWords swaps the character before
// WriteChar sees it.
constexpr char16_t UnknownCharMark = u'^';

LetterFlags ToLetterFlags(RecognizedCharFlags flags)
{
    // A flag without a pair here does not reach the letter's flags. WordStart and FixedColor are
    // read by AddLetterFromParams instead.
    static constexpr std::pair<RecognizedCharFlag, LetterFlag> Translation[] = {
        {RecognizedCharFlag::Italic, LetterFlag::Italic},
        {RecognizedCharFlag::Underline, LetterFlag::Underline},
        {RecognizedCharFlag::StrikeOut, LetterFlag::StrikeOut},
        {RecognizedCharFlag::Subscript, LetterFlag::Subscript},
        {RecognizedCharFlag::Superscript, LetterFlag::Superscript},
        {RecognizedCharFlag::SmallCapital, LetterFlag::SmallCapital},
        {RecognizedCharFlag::Bold, LetterFlag::Bold},
        {RecognizedCharFlag::NotBold, LetterFlag::NotBold},
        {RecognizedCharFlag::Uncertain, LetterFlag::Corrected},
        {RecognizedCharFlag::Inserted, LetterFlag::Inserted},
        {RecognizedCharFlag::Rotated, LetterFlag::Rotated},
        {RecognizedCharFlag::Inset, LetterFlag::Inset},
        {RecognizedCharFlag::EdgeLetter, LetterFlag::EdgeLetter},
        {RecognizedCharFlag::Combined, LetterFlag::Combined}};

    LetterFlags letterFlags;
    for (const auto& [charFlag, letterFlag] : Translation) {
        letterFlags.Set(letterFlag, flags.Has(charFlag));
    }
    return letterFlags;
}

// A change between edge letters and others splits a recognised word: five characters of which only
// the first is an edge letter give words of 1 and 4 letters. A space is a word of its own, even
// next to another space.
bool AreInOneWord(const CRecognizedChar& first, const CRecognizedChar& second)
{
    return !Tsl::IsSpace(first.code) && !Tsl::IsSpace(second.code) &&
           first.flags.Has(RecognizedCharFlag::EdgeLetter) == second.flags.Has(RecognizedCharFlag::EdgeLetter);
}

} // namespace

CLineAssembler::CLineAssembler(IPreOutText& text, int position, LineRole role, CVariantsPolicy policy)
    : hostText(text.GetHostText()),
      imageToText(text.GetImageToTextConverter()),
      position(position),
      role(role),
      paramsMaker(text, policy, role == LineRole::Body ? RecognizedCharFlags() : RecognizedCharFlag::Inset),
      line(Tsl::MakeObject<CPreOutLine>())
{
    // This flags the line only. Its letters get their Inset flag from the common flags that
    // paramsMaker was given.
    line->SetFlags(LineFlag::Inset, role != LineRole::Body);
}

Tsl::CPtr<CPreOutLine> CLineAssembler::Assemble(std::span<const CWordRecord> records)
{
    ReserveRoom(records);
    if (role == LineRole::InsetInLine) {
        AddWords(records);
        return line;
    }

    // In front of another line the break has to come first, or the characters would join that line.
    const bool isBeforeOtherLine = position < hostText.GetLength();
    if (isBeforeOtherLine) {
        // The break is inserted at the position without moving it, so each character written
        // afterwards lands in front of the break and pushes it along.
        WriteLineBreak();
    }
    AddWords(records);
    if (!isBeforeOtherLine) {
        WriteLineBreak();
    }
    // Whichever came first, the position now stands at the break. The parameters are read back
    // from the host text because those in paramsMaker may by now belong to a later character. This
    // letter also moves the position past the break.
    AddLetterFromParams(LineFeedChar, hostText.GetParams(position), nullptr);
    return line;
}

void CLineAssembler::ReserveRoom(std::span<const CWordRecord> records)
{
    const int recordCount = static_cast<int>(records.size());
    // One extra letter per record covers the spaces between records and the line break: records of
    // 3 and 4 characters give 7 letters, 1 space and 1 break, so 9. The word count of two per
    // record is an estimate, as a record can split into more.
    int letterCount = recordCount;
    for (const CWordRecord& record : records) {
        letterCount += GetFirstVariant(record).chars.Size();
    }
    line->Reserve(letterCount, 2 * recordCount);
}

void CLineAssembler::AddWords(std::span<const CWordRecord> records)
{
    for (const CWordRecord& record : records) {
        // The records lie side by side in the span, so the next one is found by address. The last
        // has none and gets no space after it.
        AddRecord(record, &record == &records.back() ? nullptr : &record + 1);
    }
    if (!line->HasNoWords()) {
        line->GetFirstWord().SetFlags(WordFlag::FirstInLine);
        line->GetLastWord().SetFlags(WordFlag::LastInLine);
    }
}

void CLineAssembler::AddRecord(const CWordRecord& record, const CWordRecord* next)
{
    const DocumentProcessing::WordVariantFlags flags = GetFirstVariant(record).flags;
    // Has to come before the Fill calls below, which build on what the word's characters share.
    paramsMaker.SetWordParams(record);
    if (flags.Has(WordVariantFlag::Tab)) {
        AddTabWord(record);
    } else {
        AddOrdinaryWords(record);
    }

    if (flags.Has(WordVariantFlag::NoSpaceAfter)) {
        line->GetLastWord().SetFlags(WordFlag::NoSpaceAfter);
    } else if (next != nullptr && !line->GetLastWord().IsSpaceOrTab()) {
        // A tab already separates the words, so no space follows it.
        AddSpaceWord(record, *next);
    }

    if (record.isLastOfRecognizedLine) {
        // When a space was just added, it is the space that ends the fragment, not the word before
        // it.
        line->GetLastWord().SetFlags(WordFlag::LastInFragment);
        if (next != nullptr) {
            line->StartFragment();
        }
    }
}

void CLineAssembler::AddOrdinaryWords(const CWordRecord& record)
{
    const Tsl::CArray<CRecognizedChar>& chars = GetFirstVariant(record).chars;
    int wordStart = 0;
    for (int i = 0; i < chars.Size(); ++i) {
        const char16_t character = chars[i].code == UnknownChar ? UnknownCharMark : chars[i].code;
        WriteChar(character, paramsMaker.FillCharParams(record, i), record.word);
        // The index i counts through the whole record, also after a split, because the parameters
        // are looked up by it. Only wordStart follows the words that are made here.
        if (const int end = i + 1; end == chars.Size() || !AreInOneWord(chars[i], chars[end])) {
            line->CreateWord(imageToText, end - wordStart);
            wordStart = end;
        }
    }
}

void CLineAssembler::AddTabWord(const CWordRecord& record)
{
    const CParams& params = paramsMaker.FillTabParams(record);
    // One tab character stands for the whole leader, whose kind and count are kept on the word
    // below.
    WriteChar(TabChar, params, record.word);
    IPreOutWord& tab = line->CreateWord(imageToText, 1);
    tab.SetTabExtent(tab.TextRect().left, params.tab.stopPosition);
    tab.SetTabAlignment(params.tab.alignment);
    tab.SetLeaderKind(params.tab.leader);
    tab.SetLeaderCount(params.tab.leaderCount);
}

void CLineAssembler::AddSpaceWord(const CWordRecord& record, const CWordRecord& next)
{
    // A space belongs to no recognised word, hence the null.
    WriteChar(SpaceChar, paramsMaker.FillSpaceParams(record, next), nullptr);
    line->CreateWord(imageToText, 1);
}

// The position stays in front of the break.
void CLineAssembler::WriteLineBreak()
{
    hostText.InsertLineBreak(position, paramsMaker.FillLineBreakParams());
}

void CLineAssembler::WriteChar(char16_t character, const CParams& params, const CRecognizedWord* hostWord)
{
    // The insertion must come first: AddLetterFromParams moves the position on, and the character
    // would land one place too far.
    hostText.InsertChar(position, character, params);
    AddLetterFromParams(character, params, hostWord);
}

// The letter of the host character at the position, which then moves on.
void CLineAssembler::AddLetterFromParams(char16_t character, const CParams& params, const CRecognizedWord* hostWord)
{
    CPreOutLetter& letter = line->AddNewLetter();
    letter.SetChar(character, params.shapedChar);
    letter.SetFlags(ToLetterFlags(params.flags));
    letter.SetFirstOfWord(params.flags.Has(RecognizedCharFlag::WordStart));
    letter.SetImageRect(params.rect, imageToText);
    letter.SetBaseline(params.baseline);
    letter.SetLanguage(params.language);
    letter.SetLanguageName(params.languageName);
    letter.SetColor(params.color,
                    params.flags.Has(RecognizedCharFlag::FixedColor) ? ColorCertainty::Sure : ColorCertainty::Guessed);
    letter.SetBackgroundColor(params.backgroundColor);
    letter.SetHostIndex(position++);
    // Spaces and line breaks come without a host word, so they get neither an index into one nor a
    // binding.
    if (hostWord != nullptr) {
        letter.SetHostWord(hostWord, params.charIndex);
        letter.SetBinding(CLetterBinding(params.font.binding));
    }
}

} // namespace Lumora
