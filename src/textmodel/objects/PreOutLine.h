#pragma once

#include "tessil/Array.h"
#include "textmodel/IPreOutLine.h"
#include "textmodel/objects/PreOutLetter.h"
#include "textmodel/objects/PreOutWord.h"

namespace Lumora {

class CPreOutText;

/// The image rectangle of a line, from those of its body and its edge letters: they make it longer, but not taller.
Tsl::CRect WidenByEdgeLetters(const Tsl::CRect& body, const Tsl::CRect& edge, const CCoordsConverter& imageToText);

/// What CPreOutLine::InsertWordsOfLine leaves for the insertion that follows it.
struct CInsertedWords {
    /// The word behind the inserted ones and their spaces.
    int nextWordIndex = 0;
    /// The spaces that were added around them, to the line and to the host text.
    int addedSpaceCount = 0;
};

/// A line starts empty and without a text, gets its letters and words, and is then taken by a text.
class CPreOutLine final : public IPreOutLine {
public:
    CPreOutText& GetText();
    const CPreOutText& GetText() const;
    bool HasText() const { return text != nullptr; }
    /// For the text that takes the line.
    void SetText(CPreOutText& newText) { text = &newText; }

    /// Appends a letter that is yet to be filled in.
    CPreOutLetter& AddNewLetter();
    /// Makes room for a line of known size.
    void Reserve(int letterCount, int wordCount);
    /// The letter that is added next opens a fragment.
    void StartFragment();

    /// The image rectangle of the edge letters that the line has or lies beside.
    const Tsl::CRect& GetEdgeRect() const { return edgeRect; }
    /// The flags are one or both of EdgeLettersAtEitherEnd.
    void SetEdgeLetters(LineFlags edgeFlags, const Tsl::CRect& rect);

    /// Copies the words of a line without a text in front of a word, as a fragment of their own with spaces around it.
    /// Their characters have just been written to their place in the host text; this shifts the host indexes of the
    /// whole text past them.
    CInsertedWords InsertWordsOfLine(const CPreOutLine& source, int wordIndex);
    /// Cuts a space or a tab into two, one on each side of a rectangle of the upright frame. Refuses, and changes
    /// nothing, when one of them would have no width.
    bool SplitSpaceLetter(int wordIndex, const Tsl::CRect& gap);
    /// Moves the host indexes that are not below the given one, in this line alone.
    void ShiftHostIndices(int from, int delta);

    Tsl::CUnicodeString GetString() const override { return ToString(Letters()); }
    void SetLettersBold(bool isBold) override;
    int FindWordOfLetter(int letterIndex) const override;
    int GetFragmentCount() const override { return fragmentStarts.Size() + 1; }
    int GetFragmentStart(int letterIndex) const override;

    const Tsl::CRect& ImageRect() const override { return imageRect; }
    const Tsl::CRect& TextRect() const override { return textRect; }
    void CalcRects(const CCoordsConverter& imageToText) override;
    int GetBaseline() const override { return baseline; }
    int GetBaselineSpread() const override { return baselineSpread; }
    void SetBaseline(int newBaseline, int spread) override;
    int GetXHeight() const override { return xHeight; }
    void CalcXHeight() override;
    float GetListItemProbability() const override { return listItemProbability; }
    void SetListItemProbability(float probability) override { listItemProbability = probability; }

    void AddLetter(Tsl::CPtr<IPreOutLetter> letter) override;
    IPreOutWord& CreateWord(const CCoordsConverter& imageToText, int letterCount) override;

    void SplitWord(int wordIndex, int headLetterCount) override;
    void DeleteLetter(int position, HostChar hostChar) override;
    IPreOutWord& InsertTab(int position, const Tsl::CRect& rect, const TextLayout::CRecognizedTab& tab,
                           TabLetter kind = TabLetter::Tab) override;
    void InsertObject(const DocumentProcessing::CBlockId& picture, const Tsl::CRect& rect, int position) override;
    void MergeLine(const IPreOutLine& other, LineSide side) override;

private:
    CPreOutText* text = nullptr;
    /// These hold the model's own classes only.
    Tsl::CObjectArray<IPreOutLetter> letters;
    Tsl::CObjectArray<IPreOutWord> words;
    /// The first letter of every fragment but the first, ascending.
    Tsl::CFastArray<int, 1> fragmentStarts;

    Tsl::CRect imageRect;
    Tsl::CRect textRect;
    Tsl::CRect edgeRect;
    int baseline = 0;
    int baselineSpread = 0;
    int xHeight = NoXHeight;
    float listItemProbability = 0;

    CPreOutLetter& LetterAt(int index) { return static_cast<CPreOutLetter&>(*letters[index]); }
    CPreOutWord& WordAt(int index) { return static_cast<CPreOutWord&>(*words[index]); }
    const CCoordsConverter& ImageToText() const;
    void AddFragmentStart(int position);

    void MoveWords(int firstWord, int letterOffset);
    void MoveFragmentStarts(int position, int letterOffset);
    void DropEmptyFragments();
    void CutWord(int wordIndex, int position);
    int HostIndexBefore(int position) const;
    Tsl::CPtr<CPreOutLetter> MakeLetter(int position, char16_t character, char16_t shapedChar, const Tsl::CRect& rect);
    IPreOutWord& InsertLetterAsWord(int position, Tsl::CPtr<CPreOutLetter> letter);
    void InsertHostCharFor(CPreOutLetter& letter, int hostIndex, char16_t code,
                           const TextLayout::CRecognizedCharParams& params);
    TextLayout::CRecognizedCharParams MakeHostParams(const IPreOutLetter& letter, const Tsl::CRect& rect) const;
    void InsertSpaceLetter(int position, const Tsl::CRect& uprightGap);

    bool InsertSpaceBetweenWords(int position);
    void InsertWordCopies(const IPreOutLine& source, int wordIndex, int hostIndexOffset);
    int HostIndexForMerge(LineSide side) const;
    void ClearMarksAtSeam(int spaceWordIndex);
    void CalcBaselineFromWords();

    IPreOutText& Owner() const override;
    CElementRange<IPreOutLetter> LetterRange() const override { return CElementRange<IPreOutLetter>(letters.Span()); }
    CElementRange<IPreOutWord> WordRange() const override { return CElementRange<IPreOutWord>(words.Span()); }
};

} // namespace Lumora
