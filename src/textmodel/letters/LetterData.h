#pragma once

#include "hostapi/blocks/Orientation.h"
#include "tessil/Rational.h"
#include "textmodel/letters/LetterBinding.h"
#include "util/SeriesStatisticsAccumulator.h"

#include <array>
#include <optional>

namespace Lumora {

class IPreOutLetter;
class IPreOutWord;

/// Letters whose tops, or whose bottoms, are expected at one height. "Tall" letters may rise above the line of their
/// class.
enum class LetterSlot {
    LowercaseTop,
    TallLowercaseTop,
    UppercaseTop,
    TallUppercaseTop,
    UncasedTop,
    LowArabicTop,
    ArabicTop,
    TallArabicTop,
    CjkTop,
    LiningDigitTop,
    AnyDigitTop,
    OldStyleDigitTop,
    TallOldStyleDigitTop,
    SmallCapitalTop,
    AnyTop,
    BottomOnBaseline,
    LowercaseDescender,
    UppercaseDescender,
    DigitDescender,
    AnyBottom
};

/// One measured letter. The heights are in pixels above the baseline, and negative below it.
struct CLetterSample {
    CLetterBinding binding;
    int top = 0;
    int bottom = 0;
    Reliability reliability = Reliability::Reliable;
    /// The letter lies along a line of vertical writing as it would along a horizontal one.
    bool liesAlongLine = false;
};

/// The heights of the letters of a piece of text, collected by the kind of letter.
class CLetterData {
public:
    explicit CLetterData(DocumentProcessing::WritingDirection direction) : direction(direction) {}

    const CSeriesPair& operator[](LetterSlot slot) const { return slots[static_cast<int>(slot)]; }
    /// The tops that show where the line of a class lies. An internal error for CharacterClass::AnyDigit.
    const CSeriesPair& SelectSampleSet(CharacterClass characterClass) const;

    void AddSample(const CLetterSample& sample);

    /// Adds the x-height that a letter of the word suggests, if it suggests one.
    void AddLetterGeometry(CSeriesPair& xHeights, const IPreOutLetter& letter, const IPreOutWord& word) const;

private:
    DocumentProcessing::WritingDirection direction;
    std::array<CSeriesPair, static_cast<int>(LetterSlot::AnyBottom) + 1> slots;

    bool IsVertical() const { return direction == DocumentProcessing::WritingDirection::Vertical; }
    void Add(std::optional<LetterSlot> slot, int height, Reliability reliability);
    const CSeriesPair& PreferOwnSamples(LetterSlot own, LetterSlot substitute) const;
    bool AddHeightByClassRatio(CSeriesPair& xHeights, const IPreOutLetter& letter, const IPreOutWord& word) const;
};

/// The side of a letter that an x-height is taken from: the width serves for a full-size CJK character that is turned
/// against its line.
enum class MeasuredSide { Height, CjkWidth };

struct CHeightRatio {
    /// The x-height over the measure of the letter; 0 when the letter tells nothing.
    Tsl::rational ratio;
    bool isApproximate = false;
};

CHeightRatio GetLetterClassHeightRatio(CLetterBinding binding, MeasuredSide side);

} // namespace Lumora
