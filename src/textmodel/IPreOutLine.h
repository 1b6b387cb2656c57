#pragma once

#include "textmodel/IPreOutWord.h"

namespace Lumora {

class IPreOutText;

enum class LineFlag : std::uint32_t {
    /// The line starts with edge letters, such as a drop capital, or lies beside those of a line above.
    LeadingEdgeLetters = 0x1,
    /// The same at the line's end.
    TrailingEdgeLetters = 0x2,
    /// Something that is no part of the text pushes the line's start to the right.
    BesideLeftObject = 0x4,
    /// The line lies beside a place that is cut out of its block's region.
    BesideLeftCutOut = 0x10,
    BesideRightCutOut = 0x20,
    /// The first word is a list marker, so the gap after it says nothing about tab stops.
    StartsWithMarker = 0x40,
    /// The line belongs to an inset.
    Inset = 0x80
};
TSL_DECLARE_FLAGS(LineFlag);
using LineFlags = Tsl::CFlags<LineFlag>;

inline constexpr LineFlags EdgeLettersAtEitherEnd = LineFlag::LeadingEdgeLetters | LineFlag::TrailingEdgeLetters;

/// Whether the host text loses a character together with the model.
enum class HostChar { Keep, Delete };
/// What an inserted tab is in the model. The host text gets a tab in both cases.
enum class TabLetter { Tab, Object };
enum class LineSide { Start, End };

/// A line of a recognised text, which owns it. Its last letter is the line break, which belongs to no word; the words
/// cover all the other letters in order, spaces included. Lengths are in pixels.
///
/// A position is the index of a letter; what is inserted there goes in front of that letter. The edits need a line that
/// belongs to a text. They change the host text in step, and leave the line's own rectangles unless they say otherwise.
class IPreOutLine : public virtual Tsl::IObject, public CFlagsOwner<LineFlag> {
public:
    /// An internal error for a line that no text has taken yet.
    IPreOutText& GetText() { return Owner(); }
    const IPreOutText& GetText() const { return Owner(); }

    CElementRange<IPreOutLetter> Letters() { return LetterRange(); }
    CElementRange<const IPreOutLetter> Letters() const { return LetterRange(); }
    /// Without the line break, and without the letters that a line being built has not made a word of yet.
    CElementRange<const IPreOutLetter> LettersOfWords() const { return Letters().Slice(0, WordStart(GetWordCount())); }
    int GetLetterCount() const { return Letters().Size(); }
    IPreOutLetter& GetLetter(int index) { return Letters()[index]; }
    const IPreOutLetter& GetLetter(int index) const { return Letters()[index]; }
    IPreOutLetter& GetFirstLetter() { return Letters().First(); }
    const IPreOutLetter& GetFirstLetter() const { return Letters().First(); }
    IPreOutLetter& GetLastLetter() { return Letters().Last(); }
    const IPreOutLetter& GetLastLetter() const { return Letters().Last(); }
    /// The characters of all letters, the line break among them.
    virtual Tsl::CUnicodeString GetString() const = 0;
    /// Leaves the line break alone.
    virtual void SetLettersBold(bool isBold) = 0;

    CElementRange<IPreOutWord> Words() { return WordRange(); }
    CElementRange<const IPreOutWord> Words() const { return WordRange(); }
    int GetWordCount() const { return Words().Size(); }
    bool HasNoWords() const { return Words().IsEmpty(); }
    IPreOutWord& GetWord(int index) { return Words()[index]; }
    const IPreOutWord& GetWord(int index) const { return Words()[index]; }
    IPreOutWord& GetFirstWord() { return Words().First(); }
    const IPreOutWord& GetFirstWord() const { return Words().First(); }
    IPreOutWord& GetLastWord() { return Words().Last(); }
    const IPreOutWord& GetLastWord() const { return Words().Last(); }
    /// The position at which a word starts; for the word count, that at which the last word ends.
    int WordStart(int wordIndex) const { return wordIndex > 0 ? GetWord(wordIndex - 1).GetEndLetterIndex() : 0; }
    /// The index of the word that holds a letter; Tsl::NotFound for the line break.
    virtual int FindWordOfLetter(int letterIndex) const = 0;
    bool EndsWithHyphenMark() const { return !HasNoWords() && GetLastWord().Has(WordFlag::EndsWithHyphenMark); }

    /// Fragments are the recognised lines and insets that this line was joined from.
    virtual int GetFragmentCount() const = 0;
    /// The index of the first letter of the fragment that holds a letter.
    virtual int GetFragmentStart(int letterIndex) const = 0;

    /// Edge letters widen the rectangle, but do not make it taller.
    virtual const Tsl::CRect& ImageRect() const = 0;
    /// The same box in the upright frame of the text.
    virtual const Tsl::CRect& TextRect() const = 0;
    /// Finds both rectangles anew from the letters. Those of the text stay until its RecalcRects.
    virtual void CalcRects(const CCoordsConverter& imageToText) = 0;
    /// In the upright frame.
    virtual int GetBaseline() const = 0;
    /// The mean distance of the letters from the baselines of their words.
    virtual int GetBaselineSpread() const = 0;
    virtual void SetBaseline(int baseline, int spread) = 0;
    /// NoXHeight until it is calculated.
    virtual int GetXHeight() const = 0;
    /// Takes the mean over the words, weighted by their letters; the line's height when no word has an x-height.
    virtual void CalcXHeight() = 0;

    /// How likely the line is to open a list item; 0 until it is classified.
    virtual float GetListItemProbability() const = 0;
    virtual void SetListItemProbability(float probability) = 0;

    /// For building a line: appends a letter that was made or cloned for it.
    virtual void AddLetter(Tsl::CPtr<IPreOutLetter> letter) = 0;
    /// For building a line: makes a word of the last letters, which must be all those added since the previous word.
    virtual IPreOutWord& CreateWord(const CCoordsConverter& imageToText, int letterCount) = 0;

    /// The word keeps its first letters, and a new word behind it takes the rest.
    virtual void SplitWord(int wordIndex, int headLetterCount) = 0;
    /// A word that loses its only letter goes too.
    virtual void DeleteLetter(int position, HostChar hostChar) = 0;
    /// Returns the new word; inside a word, the tab cuts it in two. Where the letters on both sides are not neighbours
    /// in the host text, the tab gets no host character.
    virtual IPreOutWord& InsertTab(int position, const Tsl::CRect& imageRect, const TextLayout::CRecognizedTab& tab,
                                   TabLetter kind = TabLetter::Tab) = 0;
    /// Puts a picture block between two words and updates the line's rectangles. The host text gets a space, on the
    /// same terms as it gets a tab.
    virtual void InsertObject(const DocumentProcessing::CBlockId& picture, const Tsl::CRect& imageRect,
                              int position) = 0;
    /// Copies the words of a line of another text to one side of this line, parted from it by a space, and updates the
    /// line's geometry. IPreOutText::MergeLine brings the text's geometry up to date as well.
    virtual void MergeLine(const IPreOutLine& other, LineSide side) = 0;

private:
    virtual IPreOutText& Owner() const = 0;
    virtual CElementRange<IPreOutLetter> LetterRange() const = 0;
    virtual CElementRange<IPreOutWord> WordRange() const = 0;
};

} // namespace Lumora
