/*
 * Estimates a font size by setting the pixel heights of letters against their heights in a glyph
 * table. Measure first lets the words vote for a font class, because the table depends on it, and
 * then passes the letters of the same words to a survey that sorts them by expected height. The
 * survey returns a scale in pixels per table unit, multiplied by the number of letters, so that
 * ordinary letters and small capitals can be added up. Measure divides by that number at the end
 * and uses the resolution to turn pixels into tenths of a point.
 */
#include "fonts/size/FontSizeEstimate.h"

#include "fonts/MeasuredText.h"
#include "fonts/glyphs/GlyphTable.h"
#include "fontstyles/FSLettersTables.h"
#include "glotta/Languages.h"
#include "glotta/Unicode.h"
#include "tessil/Rational.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

using Tsl::rational;

namespace {

// Table heights are hundredths of the font size, so a letter of table height 50 is half as tall as
// the size.
constexpr int TableUnitsPerFontSize = 100;
// A small capital is taken to be four fifths as tall as the full capital.
constexpr rational CapitalPerSmallCapital(5, 4);

// X-height letters vary least from face to face, so they alone are used when there are enough of them.
constexpr int MinXHeightLetterCount = 4;
constexpr int MaxLettersPerXHeightLetter = 10;

// The heights of some letters on the image beside those in the glyph table.
struct CHeightComparison {
    CLetterHeights measured;
    // Only of the letters that the table describes.
    CLetterHeights expected;

    // A letter that the table lacks still counts as measured, so the two counts can differ.
    void Add(int height, int tableHeight)
    {
        measured += {height, 1};
        if (tableHeight > 0) {
            expected += {tableHeight, 1};
        }
    }

    // The pixels per table unit, times the number of letters; 0 when the table describes none of them.
    rational WeightedScale() const
    {
        // This is the mean measured height over the mean expected one, times the measured count,
        // which cancels out. Four letters of 80 pixels in all, three of them in the table with 150
        // units in all, give 3 * 80 / 150 = 1.6, or 0.4 pixels per unit for each of the four.
        return expected.count > 0 ? rational(std::int64_t{expected.count} * measured.sum, expected.sum) : 0;
    }
};

template<class Visit>
void ForEachOrdinaryWord(std::span<const CLowercaseLettersCheck> ranges, Visit visit)
{
    for (const CLowercaseLettersCheck& range : ranges) {
        for (const IPreOutWord& word : range.words) {
            if (word.IsOrdinary()) {
                visit(word);
            }
        }
    }
}

PageFontClass FindFontClass(std::span<const CLowercaseLettersCheck> ranges)
{
    CFontClassVotes votes;
    ForEachOrdinaryWord(ranges, [&](const IPreOutWord& word) { votes.Add(word, word.GetLetterCount()); });
    // Monospace must beat each of the other two classes outright. A tie between the other two goes
    // to serif.
    if (votes.For(PageFontClass::Monospace) >
        std::max(votes.For(PageFontClass::Serif), votes.For(PageFontClass::Other))) {
        return PageFontClass::Monospace;
    }
    return votes.For(PageFontClass::Other) > votes.For(PageFontClass::Serif) ? PageFontClass::Other
                                                                             : PageFontClass::Serif;
}

bool IsLanguageOrNone(Glotta::LanguageId id)
{
    return id == Glotta::NoLanguage || id == Glotta::UnsetLanguage || Glotta::Languages::IsValidId(id);
}

// Sorts the letters of a piece of text by the height that they are expected to have.
class CLetterSurvey {
public:
    explicit CLetterSurvey(PageFontClass fontClass) : table(fontClass) {}

    void Add(const IPreOutLetter& letter);

    const CLetterHeights& XHeights() const { return xHeightLetters.measured; }
    const CLetterHeights& CapitalHeights() const { return capitals; }
    // Of the letters that the scale rests on.
    CLetterHeights UsedHeights() const;
    // See CHeightComparison.
    rational WeightedScale() const;

private:
    CGlyphTable table;
    // All but the small capitals.
    CHeightComparison allLetters;
    CHeightComparison xHeightLetters;
    CLetterHeights capitals;
    // Borrowed from the words surveyed, which must outlive the survey. They are held back because
    // their capitals are looked up by language and by place in a run, known only once the
    // neighbours are in.
    Tsl::CArray<const IPreOutLetter*> smallCapitals;

    const CHeightComparison& MainLetters() const;
    CHeightComparison CompareAsCapitals(std::span<const IPreOutLetter* const> letters) const;
};

void CLetterSurvey::Add(const IPreOutLetter& letter)
{
    if (!IsTypicalOfFont(letter) || letter.Has(LetterFlag::ContinuesOnNextLine) || letter.GetChar() == SpaceChar) {
        return;
    }
    TSL_ASSERT(IsLanguageOrNone(letter.GetLanguage()));
    const char16_t code = letter.GetShapedChar();
    // A capital that carries the flag is not held back: it goes on as an ordinary letter of full
    // height.
    if (letter.Has(LetterFlag::SmallCapital) && IsLowercase(code)) {
        smallCapitals.Add(&letter);
        return;
    }
    const CFSLettersTables& letterKinds = CFSLettersTables::GetInstance();
    const int height = letter.TextRect().Height();
    const int tableHeight = table.LookupSortedCodeTable(code);
    // Every letter that gets this far is counted here, so the x-height letters are a subset and
    // their share can be checked.
    allLetters.Add(height, tableHeight);
    if (letterKinds.xHeightLetters.Has(code)) {
        xHeightLetters.Add(height, tableHeight);
    }
    if (letterKinds.capitalHeightCharacters.Has(code)) {
        capitals += {height, 1};
    }
}

// Measure divides the weighted scale by this count, so a kind of letter added to one of the two
// methods must be added to the other.
CLetterHeights CLetterSurvey::UsedHeights() const
{
    CLetterHeights heights = MainLetters().measured;
    for (const IPreOutLetter* letter : smallCapitals) {
        heights += {letter->TextRect().Height(), 1};
    }
    return heights;
}

rational CLetterSurvey::WeightedScale() const
{
    rational scale = MainLetters().WeightedScale();
    // Neighbouring small capitals of one language form a run, since upper-casing follows the rules
    // of a language.
    for (auto first = smallCapitals.begin(); first != smallCapitals.end();) {
        const auto end = std::find_if(first, smallCapitals.end(), [&](const IPreOutLetter* letter) {
            return letter->GetLanguage() != (*first)->GetLanguage();
        });
        // A small capital 14 pixels high whose capital has table height 70 gives 0.2 pixels per
        // unit; times 5/4 that is 0.25, as for a full capital of 17.5 pixels.
        scale += CompareAsCapitals({first, end}).WeightedScale() * CapitalPerSmallCapital;
        first = end;
    }
    return scale;
}

const CHeightComparison& CLetterSurvey::MainLetters() const
{
    const int count = xHeightLetters.measured.count;
    // Four x-height letters among 39 are enough, but among 40 they are not, as they must be more
    // than a tenth.
    const bool areEnough =
        count >= MinXHeightLetterCount && count * MaxLettersPerXHeightLetter > allLetters.measured.count;
    return areEnough ? xHeightLetters : allLetters;
}

// The letters are of one language.
CHeightComparison CLetterSurvey::CompareAsCapitals(std::span<const IPreOutLetter* const> letters) const
{
    using Glotta::WordPosition;
    // The run must not be empty. WeightedScale ensures this, as the first letter of a run matches
    // its own language.
    const Glotta::LanguageId ownLanguage = letters.front()->GetLanguage();
    const Glotta::LanguageId language = ownLanguage == Glotta::NoLanguage ? Glotta::Languages::English : ownLanguage;

    CHeightComparison comparison;
    for (const IPreOutLetter* letter : letters) {
        // The position is that within the run, and a lone letter counts as initial.
        const WordPosition position = letter == letters.front()  ? WordPosition::Initial
                                      : letter == letters.back() ? WordPosition::Final
                                                                 : WordPosition::Medial;
        const char16_t capital = Glotta::Unicode::ConvertToUpperCase(letter->GetShapedChar(), language, position);
        comparison.Add(letter->TextRect().Height(), table.LookupSortedCodeTable(capital));
    }
    return comparison;
}

// Each letter may be a pixel too tall or half a pixel too short, and the whole points on both sides are always
// allowed.
CFontSizeBounds FindBounds(rational size, const CLetterHeights& heights)
{
    // The size is rounded to a tenth before the whole points are taken, so 120.3 counts as exactly
    // 12 points and does not open the bounds up to 13.
    const rational points(size.Round(), TenthsPerPoint);
    const rational smallest = size * rational(heights.sum - heights.count, heights.sum);
    const rational largest = size * rational(heights.sum + heights.count / 2, heights.sum);
    // With a size of 118.4 and ten letters of 200 pixels in all, the heights allow 112 to 122 and
    // the whole points 110 to 120, so the bounds are 110 and 122.
    return {std::min(points.Floor() * TenthsPerPoint, smallest.Floor()),
            std::max(points.Ceil() * TenthsPerPoint, largest.Ceil())};
}

} // namespace

CLowercaseLettersCheck::CLowercaseLettersCheck(IPreOutLine& line) : CLowercaseLettersCheck(line, 0, line.GetWordCount())
{
    // Set in the body because a delegating constructor can initialise no members of its own.
    isWholeLine = true;
}

CLowercaseLettersCheck::CLowercaseLettersCheck(IPreOutLine& line, int firstWord, int endWord)
    : words(line.Words().Slice(firstWord, endWord))
{
    hasLowercase = std::ranges::any_of(words, [](const IPreOutWord& word) {
        return word.IsOrdinary() && word.HasCharInSet(Glotta::LettersSets::LowercaseLetters());
    });
}

CLetterHeights& CLetterHeights::operator+=(const CLetterHeights& other)
{
    sum += other.sum;
    count += other.count;
    return *this;
}

CFontSizeBounds CFontSizeBounds::Overlap(const CFontSizeBounds& other) const
{
    // Bounds that touch still overlap: 100 to 110 and 110 to 120 give 110 to 110. For 100 to 110
    // and 115 to 120 the width comes out as -5, which means no overlap.
    const CFontSizeBounds overlap{std::max(lower, other.lower), std::min(upper, other.upper)};
    return overlap.Width() >= 0 ? overlap : CFontSizeBounds{0, 0};
}

CFontSizeEstimate CFontSizeEstimate::Measure(std::span<const CLowercaseLettersCheck> ranges, int resolution)
{
    const PageFontClass fontClass = FindFontClass(ranges);
    CLetterSurvey survey(fontClass);
    ForEachOrdinaryWord(ranges, [&](const IPreOutWord& word) {
        for (const IPreOutLetter& letter : word.Letters()) {
            survey.Add(letter);
        }
    });

    CFontSizeEstimate estimate{
        .fontClass = fontClass, .xHeights = survey.XHeights(), .capitalHeights = survey.CapitalHeights()};
    // The scale is 0 when the table describes none of the letters it rests on. The estimate then
    // keeps its default size, a letter count of 0 and bounds that allow any size, though its font
    // class and heights are filled in.
    if (const rational scale = survey.WeightedScale(); scale > 0) {
        const CLetterHeights heights = survey.UsedHeights();
        // Ten letters with a weighted scale of 5 have 0.5 pixels per unit, so the font size is 50
        // pixels; at 300 dots per inch that is a sixth of an inch, or 120 tenths of a point.
        const rational size =
            scale * rational(TableUnitsPerFontSize * TenthsOfPointPerInch, std::int64_t{heights.count} * resolution);
        estimate.size = size.Round();
        estimate.letterCount = heights.count;
        estimate.bounds = FindBounds(size, heights);
    }
    return estimate;
}

} // namespace Lumora
