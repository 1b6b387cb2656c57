#pragma once

#include "tessil/Array.h"
#include "textmodel/letters/LetterData.h"

#include <cstdint>

namespace Lumora {

/// The letters that stand on the baseline of their word. Lengths are in pixels of the upright text.
struct CBaselineSums {
    int letterCount = 0;
    std::int64_t bottomSum = 0;
    /// The sum of the distances from their bottoms to those baselines.
    std::int64_t deviationSum = 0;

    CBaselineSums& operator+=(const CBaselineSums& other);
    /// At least one pixel.
    int MeanDeviation() const;
};

/// Looks at a group of words of one line together. The recogniser binds each letter to the reference lines by its
/// shape alone; the heights of the other letters settle what that leaves open, and correct what it got wrong.
/// The words must outlive this object, and their letters must stay as they are meanwhile.
class CLetterPositionStatistics {
public:
    explicit CLetterPositionStatistics(DocumentProcessing::WritingDirection direction);

    /// The words come in the order of the text.
    void AddWord(IPreOutWord& word);

    /// Corrects the bindings of the letters, tells lining digits from old-style ones, and gives every word its
    /// x-height.
    void CalcLetterAndLineStatistics();

    CBaselineSums GetBaselineSums() const;

private:
    static constexpr int UsualMaxWordCount = 32;
    static constexpr int UsualMaxLetterCount = 96;

    /// A letter that takes part: no space, subscript or superscript.
    struct CLetter {
        IPreOutLetter* letter = nullptr;
        CLetterBinding binding;
        int top = 0;
        int bottom = 0;
        /// That of its word, which may have none.
        int baseline = 0;
        /// CJK and Arabic letters do not stand on the line of the other scripts, so their bottoms are averaged apart.
        bool hasOwnBottomLine = false;

        bool HasBaseline() const;
        int Height() const { return baseline - top; }
    };
    struct CWord {
        IPreOutWord* word = nullptr;
        int firstLetter = 0;
        int letterCount = 0;
        /// What the word's digits were found to be: none, either kind or both.
        bool hasLiningDigits = false;
        bool hasOldStyleDigits = false;
    };

    DocumentProcessing::WritingDirection direction;
    Tsl::CFastArray<CWord, UsualMaxWordCount> words;
    Tsl::CFastArray<CLetter, UsualMaxLetterCount> letters;
    CLetterData letterData;
    CBaselineSums commonLine;
    CBaselineSums cjkAndArabicLine;

    std::span<CLetter> LettersOf(const CWord& word) { return letters.Span(word.firstLetter, word.letterCount); }
    int Tolerance() const { return GetBaselineSums().MeanDeviation(); }
    void AddBottom(const CLetter& letter);
    void AddSample(const CLetter& letter);

    void CollectBottoms();
    void CorrectBottomClasses();
    void CorrectBottomClass(CLetter& letter, std::optional<int> meanBottom, int tolerance);
    void CorrectTopClasses(int tolerance);
    void CorrectCjkTopClasses(int tolerance);
    void FindDigitStylesByShape();
    void FindDigitStylesByHeight(int tolerance);
    void ApplyDigitStyles();
    void StoreBindingsAndXHeights();
};

} // namespace Lumora
