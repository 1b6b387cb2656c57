/*
 * Sorts measured letter heights into slots by letter class, and estimates x-heights from single
 * letters. AddSample uses the binding of a sample to find its slots, and SelectSampleSet later
 * picks the series that best describes a class. AddLetterGeometry works apart from the slots: it
 * turns the height of one letter into an x-height through the ratio of its class and adds it to a
 * series of the caller. In both paths, doubtful values are kept apart from reliable ones.
 */
#include "textmodel/letters/LetterData.h"

#include "textmodel/IPreOutWord.h"
#include "textmodel/letters/CjkUnicodeSets.h"

namespace Lumora {

namespace {

constexpr Tsl::rational XHeightPerCapitalHeight(3, 4);

std::optional<LetterSlot> SlotOfTopOnLine(CharacterClass characterClass)
{
    switch (characterClass) {
    case CharacterClass::Lowercase:
        return LetterSlot::LowercaseTop;
    case CharacterClass::Uppercase:
        return LetterSlot::UppercaseTop;
    case CharacterClass::SmallCapital:
        return LetterSlot::SmallCapitalTop;
    case CharacterClass::Uncased:
        return LetterSlot::UncasedTop;
    case CharacterClass::LowArabic:
        return LetterSlot::LowArabicTop;
    case CharacterClass::Arabic:
        return LetterSlot::ArabicTop;
    case CharacterClass::TallArabic:
        return LetterSlot::TallArabicTop;
    case CharacterClass::Cjk:
        return LetterSlot::CjkTop;
    case CharacterClass::LiningDigit:
        return LetterSlot::LiningDigitTop;
    case CharacterClass::OldStyleDigit:
        return LetterSlot::OldStyleDigitTop;
    default:
        return std::nullopt;
    }
}

// Only these classes keep a separate series for tops above their line; for the others such a top
// has no slot, and Add skips it.
std::optional<LetterSlot> SlotOfTallTop(CharacterClass characterClass)
{
    switch (characterClass) {
    case CharacterClass::Lowercase:
        return LetterSlot::TallLowercaseTop;
    case CharacterClass::Uppercase:
        return LetterSlot::TallUppercaseTop;
    case CharacterClass::OldStyleDigit:
        return LetterSlot::TallOldStyleDigitTop;
    default:
        return std::nullopt;
    }
}

// AnyDigit goes first because its slot does not depend on the top class. OnOrAboveLine is not
// equal to OnLine but has the AboveLine bit, so it counts as tall: a lowercase letter with it goes
// to TallLowercaseTop.
std::optional<LetterSlot> SlotOfTop(CLetterBinding binding)
{
    if (binding.Class() == CharacterClass::AnyDigit) {
        return LetterSlot::AnyDigitTop;
    }
    if (binding.Top() == TopClass::OnLine) {
        return SlotOfTopOnLine(binding.Class());
    }
    return binding.MayRiseAboveLine() ? SlotOfTallTop(binding.Class()) : std::nullopt;
}

// The baseline slot is shared by all classes, even None. OnOrBelowBaseline has the descender bit
// and therefore goes with the descenders.
std::optional<LetterSlot> SlotOfBottom(CLetterBinding binding)
{
    if (binding.Bottom() == BottomClass::OnBaseline) {
        return LetterSlot::BottomOnBaseline;
    }
    if (!binding.MayDescend()) {
        return std::nullopt;
    }
    switch (binding.Class()) {
    case CharacterClass::Lowercase:
        return LetterSlot::LowercaseDescender;
    case CharacterClass::Uppercase:
        return LetterSlot::UppercaseDescender;
    case CharacterClass::OldStyleDigit:
    case CharacterClass::AnyDigit:
        return LetterSlot::DigitDescender;
    default:
        return std::nullopt;
    }
}

bool ReachesBothLines(CLetterBinding binding)
{
    return binding.Top() == TopClass::OnLine && binding.Bottom() == BottomClass::OnBaseline;
}

// The factor turns a measured height into an x-height: a capital of 40 gives 40 * 3/4 = 30, and a
// CJK cell of 50 gives 50 * 3/5 = 30. A ratio of 0 means that the class allows no estimate.
CHeightRatio RatioOfTopOnLine(CharacterClass characterClass)
{
    switch (characterClass) {
    case CharacterClass::Lowercase:
    case CharacterClass::SmallCapital:
    case CharacterClass::OldStyleDigit:
        return {1};
    case CharacterClass::Uppercase:
    case CharacterClass::LiningDigit:
        return {XHeightPerCapitalHeight};
    case CharacterClass::Uncased:
    case CharacterClass::TallArabic:
        return {{6, 7}};
    case CharacterClass::LowArabic:
        return {2};
    case CharacterClass::Arabic:
        return {{7, 6}};
    case CharacterClass::Cjk:
        return {{3, 5}};
    default:
        return {.ratio = 0, .isApproximate = true};
    }
}

} // namespace

// The width of a cell says something only about a letter that fills it from line to line. A top
// above the line, or possibly above it, is taken as capital height for cased letters and digits,
// so an ascender of 40 also gives 30, but marked as approximate.
CHeightRatio GetLetterClassHeightRatio(CLetterBinding binding, MeasuredSide side)
{
    if (side == MeasuredSide::CjkWidth && !ReachesBothLines(binding)) {
        return {};
    }
    if (binding.Top() == TopClass::OnLine) {
        return RatioOfTopOnLine(binding.Class());
    }
    const bool hasAscenderHeight =
        binding.MayRiseAboveLine() && (binding.Class() == CharacterClass::Lowercase ||
                                       binding.Class() == CharacterClass::Uppercase || binding.IsDigit());
    return {.ratio = hasAscenderHeight ? XHeightPerCapitalHeight : 0, .isApproximate = true};
}

// The caller must have settled what kind of digit it wants. A class that joins the first group
// needs a slot in SlotOfTopOnLine, because the result is dereferenced unchecked. Arabic classes
// get the series of all tops, although they have slots of their own.
const CSeriesPair& CLetterData::SelectSampleSet(CharacterClass characterClass) const
{
    TSL_ASSERT(characterClass != CharacterClass::AnyDigit);
    switch (characterClass) {
    case CharacterClass::Lowercase:
    case CharacterClass::Uppercase:
    case CharacterClass::SmallCapital:
    case CharacterClass::Uncased:
    case CharacterClass::Cjk:
        return (*this)[*SlotOfTopOnLine(characterClass)];
    case CharacterClass::LiningDigit:
        return PreferOwnSamples(LetterSlot::LiningDigitTop, LetterSlot::UppercaseTop);
    case CharacterClass::OldStyleDigit:
        return PreferOwnSamples(LetterSlot::OldStyleDigitTop, LetterSlot::LowercaseTop);
    default:
        return (*this)[LetterSlot::AnyTop];
    }
}

void CLetterData::AddSample(const CLetterSample& sample)
{
    Add(LetterSlot::AnyTop, sample.top, sample.reliability);
    Add(LetterSlot::AnyBottom, sample.bottom, sample.reliability);
    // In horizontal text, or for a letter lying along a vertical line, top and bottom are both
    // measured against the baseline and both count for the class.
    if (!IsVertical() || sample.liesAlongLine) {
        Add(SlotOfTop(sample.binding), sample.top, sample.reliability);
        Add(SlotOfBottom(sample.binding), sample.bottom, sample.reliability);
    } else if (ReachesBothLines(sample.binding)) {
        // A letter that stands upright in a column has no baseline along it, only the width of its cell.
        Add(SlotOfTop(sample.binding), sample.top, sample.reliability);
    }
}

// Takes the first source that yields a value: the x-height of the PDF run, the ratio of the
// letter's class, then half the font size of the run, so a size of 24 gives 12. A value that
// rounds to 0 or less is passed over in the PDF sources.
void CLetterData::AddLetterGeometry(CSeriesPair& xHeights, const IPreOutLetter& letter, const IPreOutWord& word) const
{
    const DocumentProcessing::CPdfTextRun* pdfRun = letter.GetPdfRun();
    if (pdfRun != nullptr && pdfRun->xHeight.Round() > 0) {
        xHeights.reliable.Add(pdfRun->xHeight.Round());
        return;
    }
    // The call must stay the left operand: it adds the height as a side effect, and letters
    // without a PDF run need it too.
    if (AddHeightByClassRatio(xHeights, letter, word) || pdfRun == nullptr) {
        return;
    }
    if (const int halfOfSize = (pdfRun->size / 2).Round(); halfOfSize > 0) {
        xHeights.reliable.Add(halfOfSize);
    }
}

void CLetterData::Add(std::optional<LetterSlot> slot, int height, Reliability reliability)
{
    if (slot.has_value()) {
        slots[static_cast<int>(*slot)].Add(height, reliability);
    }
}

// Reliable samples of the substitute still come before doubtful ones of the class itself.
const CSeriesPair& CLetterData::PreferOwnSamples(LetterSlot own, LetterSlot substitute) const
{
    const CSeriesPair& ownSamples = (*this)[own];
    const CSeriesPair& substitutes = (*this)[substitute];
    // With three doubtful samples of its own, a class still yields to a single reliable one of the
    // substitute, but wins if the substitute has only doubtful ones. If both are empty, the empty
    // substitute is returned.
    const bool isOwnBetter =
        !ownSamples.reliable.IsEmpty() || (substitutes.reliable.IsEmpty() && !ownSamples.doubtful.IsEmpty());
    return isOwnBetter ? ownSamples : substitutes;
}

bool CLetterData::AddHeightByClassRatio(CSeriesPair& xHeights, const IPreOutLetter& letter,
                                        const IPreOutWord& word) const
{
    const bool isTurnedCjk = IsVertical() && letter.Has(LetterFlag::Rotated) &&
                             CCjkUnicodeSets::GetInstance().fullSize.Has(letter.GetShapedChar());
    const CLetterBinding binding = letter.GetBinding();
    const auto [ratio, isApproximate] =
        GetLetterClassHeightRatio(binding, isTurnedCjk ? MeasuredSide::CjkWidth : MeasuredSide::Height);
    // Nothing has been added yet, so the caller can still fall back on the font size.
    if (ratio == 0) {
        return false;
    }

    const Tsl::CRect& rect = letter.TextRect();
    bool isDoubtful = isApproximate || letter.IsCorrected();
    int measure = rect.Height();
    if (isTurnedCjk) {
        measure = rect.Width();
    } else if (binding.Class() != CharacterClass::Cjk) {
        // Measuring from the baseline leaves out descenders: with the top at 100, the bottom at
        // 150 and the baseline at 140, a capital measures 40 and gives 30. Without a baseline the
        // full height of 50 has to serve, which makes the value doubtful.
        if (word.GetBaseline() == NoBaseline) {
            isDoubtful = true;
        } else {
            measure = word.GetBaseline() - rect.top;
        }
    }
    xHeights.Add(static_cast<int>(ratio.MultiplyRound(measure)),
                 isDoubtful ? Reliability::Doubtful : Reliability::Reliable);
    return true;
}

} // namespace Lumora
