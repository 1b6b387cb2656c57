#pragma once

#include "fonts/bold/BoldCharModel.h"
#include "fonts/bold/BoldHistogram.h"
#include "textmodel/IPreOutWord.h"

namespace Lumora {

/// The ink area of one print of a character, in pixels.
struct CInkSample {
    char16_t character = 0;
    int area = 0;
};

/// A word that gets one weight: an ordinary word of the model, and those that go on with it after a hyphen.
class CBoldWordGroup {
public:
    explicit CBoldWordGroup(IPreOutWord& word);
    void AddContinuation(IPreOutWord& word);

    std::span<IPreOutWord* const> Words() const { return words.Span(); }
    const IPreOutWord& FirstWord() const { return *words.First(); }
    int LetterCount() const { return letterCount; }
    bool IsItalic() const { return isItalic; }
    template<class Visit>
    void ForEachLetter(Visit visit) const
    {
        for (const IPreOutWord* word : words) {
            for (const IPreOutLetter& letter : word->Letters()) {
                visit(letter);
            }
        }
    }

    /// The weight that most of the letters are marked with already; nothing when at most half have a mark.
    std::optional<FontWeight> FindMarkedWeight() const;
    void SetWeight(FontWeight weight) const;

    /// Measures the strokes against the x-height that the word's font size leads one to expect, in pixels.
    /// What follows holds only after it.
    void Measure(int expectedXHeight);
    int XHeight() const { return xHeight; }
    /// 0 without a usable letter; see MaxStrokeValue.
    int StrokeValue() const { return strokeValue; }
    /// How many letters the stroke value rests on.
    int UsableLetterCount() const { return usableLetterCount; }
    std::span<const CInkSample> InkSamples() const { return inkSamples.Span(); }

    /// Enough of the letters were measured to trust the stroke value.
    bool IsReliable() const;
    /// The side of the split on which a reliable group lies; nothing for any other group and inside the gap.
    std::optional<FontWeight> SideOf(const CBoldSplit& split) const;
    /// The same for groups so long that their value alone settles their weight.
    std::optional<FontWeight> DecisiveSideOf(const CBoldSplit& split) const;

private:
    static constexpr int UsualMaxLetterCount = 12;

    Tsl::CFastArray<IPreOutWord*, 1> words;
    int letterCount;
    bool isItalic;
    int xHeight = 0;
    int strokeValue = 0;
    int usableLetterCount = 0;
    Tsl::CFastArray<CInkSample, UsualMaxLetterCount> inkSamples;
};

} // namespace Lumora
