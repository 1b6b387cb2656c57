#include "host/ocr/RecognizedLineBuilder.h"

#include "glotta/Languages.h"
#include "host/objects/recognition/RecognizerOutput.h"
#include "host/ocr/LetterShape.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace Host {

namespace {

using namespace DocumentProcessing;

// Shorter runs are an ellipsis with a full stop, or a part of a name.
constexpr int MinLeaderDots = 5;
constexpr int MinLeaderUnderscores = 4;

// Before a page number three marks already lead: contents entries are set close, and a recogniser breaks a long
// leader into short pieces of marks mixed with the commas and strokes that a faint dot is read as.
constexpr int MinContentsLeaderMarks = 3;
constexpr std::u32string_view ContentsLeaderMarks = U".\u00B7\u2022-";
// Digits and letters stay out: a letter that the recogniser read must reach the library as a letter, even where it
// may be a faint dot, unless the fitting found its ink to be a dot.
constexpr std::u32string_view ContentsLeaderNoise = U".\u00B7\u2022-_+,:;'`%|]";
// What a recogniser reads the faint end of a leader as, beside the noise: digits and small round letters, and any
// letter whose ink is a dot. These stay letters, but a tab of the leader's kind still stands between them and the
// page number.
constexpr std::u32string_view FaintLeaderReadings = U".\u00B7\u2022-_+,:;'`%|]0123456789ecnts";
// Longer runs of digits are a code or an amount, not a page.
constexpr std::size_t MaxPageNumberDigits = 4;
// As long as "xxxviii".
constexpr std::size_t MaxPageNumberNumerals = 7;

// In x-heights.
constexpr float MinSuperscriptRise = 0.35F;
constexpr float MinSuperscriptTop = 1.15F;
constexpr float MinSuperscriptHeight = 0.45F;

// A letter at its place in the line.
struct CPlacedLetter {
    const COcrWord* word = nullptr;
    const COcrLetter* letter = nullptr;
    // As it looks on the page: a bracket in right-to-left text is the mirror image of its logical character.
    char32_t code = 0;
    // Upright.
    Tsl::CRect box;
    // Under this letter.
    int baseline = 0;
};
using PlacedLetters = std::span<const CPlacedLetter>;

int DoubledCenter(const CPlacedLetter& placed)
{
    return placed.box.left + placed.box.right;
}

bool IsRightToLeft(const COcrLetter& letter)
{
    return GetDirection(letter.code) == Direction::RightToLeft;
}

bool HasRightToLeftLetters(const COcrWord& word)
{
    return std::ranges::any_of(word.letters, IsRightToLeft);
}

// Takes the letters of one word in logical order, from a line with right-to-left writing.
void PutInVisualOrder(std::span<CPlacedLetter> letters)
{
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const bool runsLeftwards =
            letters.size() == 1 || (i > 0 && DoubledCenter(letters[i]) < DoubledCenter(letters[i - 1])) ||
            (i + 1 < letters.size() && DoubledCenter(letters[i + 1]) < DoubledCenter(letters[i]));
        if (runsLeftwards) {
            letters[i].code = static_cast<char32_t>(u_charMirror(static_cast<UChar32>(letters[i].code)));
        }
    }
    // Letters that share a box, as a vowel mark does with its consonant, are reversed like the rest.
    if (HasRightToLeftLetters(*letters.front().word)) {
        std::ranges::reverse(letters);
    }
    std::ranges::stable_sort(letters, {}, DoubledCenter);
}

std::vector<CPlacedLetter> PlaceLetters(const COcrLine& line, const CUprightFrame& frame)
{
    std::vector<std::pair<int, const COcrWord*>> words;
    std::size_t letterCount = 0;
    for (const COcrWord& word : line.words) {
        const Tsl::CRect box = frame.ToUpright(word.letters.front().box | word.letters.back().box);
        words.emplace_back(box.left + box.right, &word);
        letterCount += word.letters.size();
    }
    std::ranges::stable_sort(words, {}, [](const auto& entry) { return entry.first; });

    const bool isBidirectional = std::ranges::any_of(line.words, HasRightToLeftLetters);
    std::vector<CPlacedLetter> placed;
    placed.reserve(letterCount);
    for (const auto& [doubledCenter, word] : words) {
        for (const COcrLetter& letter : word->letters) {
            const Tsl::CRect box = frame.ToUpright(letter.box);
            const int drop = static_cast<int>(line.slope * (box.left + box.right - doubledCenter) / 2);
            placed.push_back({word, &letter, letter.code, box, word->baseline + drop});
        }
        if (isBidirectional) {
            PutInVisualOrder(std::span(placed).last(word->letters.size()));
        }
    }
    return placed;
}

// How many letters at the start make a leader; 0 when they do not.
std::size_t MeasureLeader(PlacedLetters letters)
{
    const char32_t code = letters.front().code;
    if (code != U'.' && code != U'_') {
        return 0;
    }
    const auto end = std::ranges::find_if(letters, [code](const CPlacedLetter& other) { return other.code != code; });
    const auto length = end - letters.begin();
    return length >= (code == U'.' ? MinLeaderDots : MinLeaderUnderscores) ? length : 0;
}

bool IsAnyOf(std::u32string_view codes, char32_t code)
{
    return codes.find(code) != std::u32string_view::npos;
}

bool IsPageNumber(PlacedLetters word)
{
    const auto isAll = [word](std::u32string_view codes) {
        return std::ranges::all_of(word, [codes](const CPlacedLetter& placed) { return IsAnyOf(codes, placed.code); });
    };
    return (word.size() <= MaxPageNumberDigits && isAll(U"0123456789")) ||
           (word.size() <= MaxPageNumberNumerals && (isAll(U"ivxlcdm") || isAll(U"IVXLCDM")));
}

// Where the first word of the line's end from the given letter on begins that holds nothing but leader marks.
std::optional<std::size_t> FindFirstWordOfMarks(PlacedLetters line, std::size_t from)
{
    for (std::size_t begin = from; begin < line.size(); ++begin) {
        const bool startsWord = begin == 0 || line[begin - 1].word != line[begin].word;
        std::size_t end = begin;
        while (end < line.size() && line[end].word == line[begin].word &&
               IsAnyOf(ContentsLeaderMarks, line[end].code)) {
            ++end;
        }
        if (startsWord && (end == line.size() || line[end].word != line[begin].word)) {
            return begin;
        }
    }
    return std::nullopt;
}

// Where the page number that ends a left-to-right line begins; none when the line ends in no page number.
std::optional<std::size_t> FindPageNumber(PlacedLetters line)
{
    if (line.empty() ||
        std::ranges::any_of(line, [](const CPlacedLetter& placed) { return IsRightToLeft(*placed.letter); })) {
        return std::nullopt;
    }
    std::size_t numberBegin = line.size();
    while (numberBegin > 0 && line[numberBegin - 1].word == line.back().word) {
        --numberBegin;
    }
    return IsPageNumber(line.subspan(numberBegin)) ? std::optional(numberBegin) : std::nullopt;
}

// A mark, or a letter that the fitting of the ink found to be a dot.
bool IsLeaderMark(const CPlacedLetter& placed)
{
    return IsAnyOf(ContentsLeaderMarks, placed.code) || placed.letter->marks.isMisreadDot;
}

// A letter whose ink is a dot, in a word that holds nothing else before it. A recogniser that takes a dot for a letter
// reads it among other dots; one that read a word's letters before it more likely ran the word into the leader, and
// the fitting put the word's last letter on a dot.
bool IsDotReadAsLetter(const CPlacedLetter& placed)
{
    const auto isDotOrNoise = [](const COcrLetter& letter) {
        return letter.marks.isMisreadDot || IsAnyOf(ContentsLeaderNoise, letter.code);
    };
    const std::vector<COcrLetter>& letters = placed.word->letters;
    const auto end = letters.begin() + (placed.letter - letters.data());
    return placed.letter->marks.isMisreadDot && std::all_of(letters.begin(), end, isDotOrNoise);
}

bool IsContentsLeaderNoise(const CPlacedLetter& placed)
{
    return IsAnyOf(ContentsLeaderNoise, placed.code) || IsDotReadAsLetter(placed);
}

// Where the first run of leader marks begins among the noise that stands right before the number.
template<typename IsNoise>
std::optional<std::size_t> FindLeaderMarks(PlacedLetters line, std::size_t numberBegin, IsNoise isNoise)
{
    std::size_t noiseBegin = numberBegin;
    while (noiseBegin > 0 && isNoise(line[noiseBegin - 1])) {
        --noiseBegin;
    }
    for (std::size_t begin = noiseBegin; begin < numberBegin; ++begin) {
        std::size_t end = begin;
        while (end < numberBegin && IsLeaderMark(line[end])) {
            ++end;
        }
        if (std::cmp_greater_equal(end - begin, MinContentsLeaderMarks)) {
            return FindFirstWordOfMarks(line.subspan(0, begin), noiseBegin).value_or(begin);
        }
        begin = end > begin ? end - 1 : begin;
    }
    return std::nullopt;
}

// The letters from a contents entry's leader to its page number, which ends the line; none when the line has none.
// Right-to-left entries are left alone. The leader begins at the first run of marks in the noise before the number, or
// at a word of marks alone before that run, so a number or word before it stays.
std::optional<std::pair<std::size_t, std::size_t>> FindContentsLeader(PlacedLetters line)
{
    const std::optional<std::size_t> numberBegin = FindPageNumber(line);
    if (!numberBegin) {
        return std::nullopt;
    }
    const std::optional<std::size_t> begin = FindLeaderMarks(line, *numberBegin, IsContentsLeaderNoise);
    return begin ? std::optional(std::pair(*begin, *numberBegin)) : std::nullopt;
}

// The first leader mark of a contents leader whose end was read as digits or letters, and where its number begins;
// none when the line has no such leader.
std::optional<std::pair<std::size_t, std::size_t>> FindFaintContentsLeader(PlacedLetters line)
{
    const std::optional<std::size_t> numberBegin = FindPageNumber(line);
    if (!numberBegin) {
        return std::nullopt;
    }
    const std::optional<std::size_t> begin = FindLeaderMarks(line, *numberBegin, [](const CPlacedLetter& placed) {
        return IsAnyOf(FaintLeaderReadings, placed.code) || placed.letter->marks.isMisreadDot;
    });
    return begin ? std::optional(std::pair(*begin, *numberBegin)) : std::nullopt;
}

// How many letters at the start belong to one word and to no leader.
std::size_t MeasureWord(PlacedLetters letters)
{
    std::size_t length = 1;
    while (length < letters.size() && letters[length].word == letters.front().word &&
           MeasureLeader(letters.subspan(length)) == 0) {
        ++length;
    }
    return length;
}

bool StandsSmallAndRaised(const CPlacedLetter& placed, int xHeight)
{
    const auto inXHeights = [xHeight](int pixels) { return static_cast<float>(pixels) / static_cast<float>(xHeight); };
    return inXHeights(placed.baseline - placed.box.bottom) >= MinSuperscriptRise &&
           inXHeights(placed.baseline - placed.box.top) >= MinSuperscriptTop &&
           inXHeights(placed.box.Height()) >= MinSuperscriptHeight && !placed.letter->marks.isDropCapital;
}

bool IsSmallAndRaised(const CPlacedLetter& placed, int xHeight)
{
    if (!StandsSmallAndRaised(placed, xHeight)) {
        return false;
    }
    // Quotes, asterisks and many letters of uncased scripts stand high by their nature.
    const auto code = static_cast<UChar32>(placed.code);
    const int category = u_charType(code);
    return category == U_LOWERCASE_LETTER || category == U_UPPERCASE_LETTER || category == U_DECIMAL_DIGIT_NUMBER ||
           category == U_OTHER_NUMBER || std::u32string_view(U"()[]†‡§").find(placed.code) != std::u32string_view::npos;
}

// What a recogniser that does not expect a figure reads a small raised 1 as, besides the exclamation mark: the letters
// and the bar that share its single stroke.
constexpr std::u32string_view RaisedOneLookAlikes = U"lI|";

bool IsLetterOrFigure(char32_t code)
{
    return u_isalnum(static_cast<UChar32>(code)) != 0;
}

// Whether the letter stands where the raised number of a note does: after the word that it marks, before what follows
// that word but a letter, or at the start of the note's text, before its first letter or alone. Inside a word, or
// before a sign, a raised letter is more likely one whose box was misplaced.
bool StandsWhereANumberDoes(PlacedLetters word, std::size_t index)
{
    const bool isLast = index + 1 == word.size();
    if (index > 0) {
        return isLast || !u_isalpha(static_cast<UChar32>(word[index + 1].code));
    }
    return isLast || IsLetterOrFigure(word[index + 1].code);
}

// A small raised 1, read by a recogniser that does not expect a figure there, comes out as the exclamation mark that
// it looks like. That mark reaches down to a dot on the baseline, and its stroke nearly so where the dot is lost; one
// that floats above the baseline is the figure. A question mark is left alone: the hook of one whose dot was lost
// floats as high as a raised 2 does. An ell, a capital i and a bar stand on the baseline, or reach below it, so one
// that floats above it at the place of a figure is the figure too.
CPlacedLetter WithRaisedFigure(PlacedLetters word, std::size_t index, int xHeight)
{
    const CPlacedLetter& placed = word[index];
    CPlacedLetter read = placed;
    if (placed.letter->marks.isSubscript || !StandsSmallAndRaised(placed, xHeight)) {
        return read;
    }
    const bool isLookAlike =
        RaisedOneLookAlikes.find(placed.code) != std::u32string_view::npos && StandsWhereANumberDoes(word, index);
    if (placed.code == U'!' || isLookAlike) {
        read.code = U'1';
    }
    return read;
}

RecognizedCharFlags GetFlags(const CPlacedLetter& placed, int xHeight)
{
    const COcrMarks& marks = placed.letter->marks;
    RecognizedCharFlags flags;
    flags.Set(RecognizedCharFlag::Bold, marks.isBold);
    flags.Set(RecognizedCharFlag::NotBold, marks.isNotBold && !marks.isBold);
    flags.Set(RecognizedCharFlag::Italic, marks.isItalic);
    flags.Set(RecognizedCharFlag::Underline, marks.isUnderlined);
    flags.Set(RecognizedCharFlag::StrikeOut, marks.isStruckOut);
    flags.Set(RecognizedCharFlag::Subscript, marks.isSubscript);
    flags.Set(RecognizedCharFlag::Superscript,
              !marks.isSubscript && (marks.isSuperscript || IsSmallAndRaised(placed, xHeight)));
    flags.Set(RecognizedCharFlag::SmallCapital, marks.isSmallCapital);
    flags.Set(RecognizedCharFlag::EdgeLetter, marks.isDropCapital);
    flags.Set(RecognizedCharFlag::StrokeBelow, marks.hasStrokeBelow);
    return flags;
}

// Adds the letter at the index of the word.
void AddChars(PlacedLetters word, std::size_t index, Glotta::LanguageId language, int xHeight, CWordVariant& variant)
{
    const CPlacedLetter placed = WithRaisedFigure(word, index, xHeight);
    const COcrLetter& letter = *placed.letter;
    const CLetterShape shape = GetLetterShape(placed.code);
    const bool isSmallCapital = letter.marks.isSmallCapital && u_islower(static_cast<UChar32>(placed.code)) != 0;
    CRecognizedChar recognized{.code = static_cast<char16_t>(placed.code),
                               .language = language,
                               .quality = static_cast<std::int16_t>(letter.confidence),
                               .topKind = isSmallCapital ? TopKind::SmallCapital : shape.topKind,
                               .bottomKind = isSmallCapital ? BottomKind::Baseline : shape.bottomKind,
                               .flags = GetFlags(placed, xHeight),
                               .rect = letter.box,
                               .color = letter.color,
                               .strokes = letter.strokes};
    if (!U_IS_BMP(placed.code)) {
        recognized.code = U16_LEAD(placed.code);
        variant.chars.Add(recognized);
        recognized.code = U16_TRAIL(placed.code);
    }
    variant.chars.Add(std::move(recognized));
}

WordStatus GetStatus(int confidence)
{
    constexpr int MinGoodConfidence = 50;
    constexpr int MinDoubtfulConfidence = 30;
    constexpr int MinPoorConfidence = 15;
    if (confidence >= MinDoubtfulConfidence) {
        return confidence >= MinGoodConfidence ? WordStatus::Good : WordStatus::Doubtful;
    }
    return confidence >= MinPoorConfidence ? WordStatus::Poor : WordStatus::Garbage;
}

CWordVariant MakeVariant(PlacedLetters letters, int xHeight)
{
    const COcrWord& word = *letters.front().word;
    const Glotta::LanguageId language = GetLanguage(word);
    CWordVariant variant{.status = GetStatus(word.confidence),
                         .baseline = word.baseline,
                         .languageName = Glotta::Languages::GetProperties(language).name};
    variant.flags.Set(WordVariantFlag::RightToLeft, HasRightToLeftLetters(word));
    variant.flags.Set(WordVariantFlag::NoSpaceAfter, !word.isFollowedBySpace);
    variant.chars.SetBufferSize(static_cast<int>(letters.size()));
    for (std::size_t index = 0; index < letters.size(); ++index) {
        AddChars(letters, index, language, xHeight, variant);
    }
    return variant;
}

// A tab takes its extent from its first character. It stands for all the room between its neighbours. Its characters
// are the leader's marks, and the letters that the recogniser read for its dots are the dots they are.
CWordVariant MakeTab(PlacedLetters line, std::size_t begin, std::size_t end, const CUprightFrame& frame, int xHeight)
{
    std::vector<CPlacedLetter> leader(line.begin() + static_cast<std::ptrdiff_t>(begin),
                                      line.begin() + static_cast<std::ptrdiff_t>(end));
    Tsl::CRect box;
    for (CPlacedLetter& placed : leader) {
        box |= placed.box;
        placed.code = placed.letter->marks.isMisreadDot ? U'.' : placed.code;
    }
    box.left = begin > 0 ? std::min(box.left, line[begin - 1].box.right) : box.left;
    box.right = end < line.size() ? std::max(box.right, line[end].box.left) : box.right;

    CWordVariant variant = MakeVariant(leader, xHeight);
    variant.flags = WordVariantFlag::Tab;
    variant.chars.First().rect = frame.ToImage(box);
    return variant;
}

// A tab that keeps the letters read among a leader's faint dots before it: it takes the leader's kind from the mark
// at the given place and fills the room before the number.
CWordVariant MakeTabBeforeNumber(PlacedLetters line, std::size_t mark, std::size_t numberBegin,
                                 const CUprightFrame& frame, int xHeight)
{
    CWordVariant variant = MakeVariant(line.subspan(mark, 1), xHeight);
    variant.flags = WordVariantFlag::Tab;
    const Tsl::CRect& before = line[numberBegin - 1].box;
    const Tsl::CRect& number = line[numberBegin].box;
    variant.chars.First().rect =
        frame.ToImage(Tsl::CRect(std::min(before.right, number.left), number.top, number.left, number.bottom));
    return variant;
}

} // namespace

CRecognizedLine BuildRecognizedLine(const COcrLine& line, const CUprightFrame& frame)
{
    const std::vector<CPlacedLetter> placed = PlaceLetters(line, frame);
    std::vector<CWordVariant> variants;
    variants.reserve(line.words.size());
    bool hasLeader = false;
    const auto contentsLeader = FindContentsLeader(placed);
    const auto faintLeader = contentsLeader ? std::nullopt : FindFaintContentsLeader(placed);
    for (std::size_t begin = 0; begin < placed.size();) {
        if (faintLeader && begin == faintLeader->second && !variants.back().flags.Has(WordVariantFlag::Tab)) {
            variants.back().flags |= WordVariantFlag::NoSpaceAfter;
            variants.push_back(MakeTabBeforeNumber(placed, faintLeader->first, begin, frame, line.xHeight));
            hasLeader = true;
        }
        // Words and other leaders end where the contents leader begins.
        const std::size_t stop =
            contentsLeader && begin < contentsLeader->first ? contentsLeader->first : placed.size();
        const PlacedLetters rest = PlacedLetters(placed).subspan(begin, stop - begin);
        const bool isContentsLeader = contentsLeader && begin == contentsLeader->first;
        const std::size_t leaderLength =
            isContentsLeader ? contentsLeader->second - contentsLeader->first : MeasureLeader(rest);
        const std::size_t length = leaderLength > 0 ? leaderLength : MeasureWord(rest);
        if (leaderLength > 0 && !variants.empty()) {
            variants.back().flags |= WordVariantFlag::NoSpaceAfter;
        }
        variants.push_back(leaderLength > 0 ? MakeTab(placed, begin, begin + length, frame, line.xHeight)
                                            : MakeVariant(rest.first(length), line.xHeight));
        hasLeader |= leaderLength > 0;
        begin += length;
    }

    CRecognizedLine result;
    result.words.SetBufferSize(static_cast<int>(variants.size()));
    for (CWordVariant& variant : variants) {
        // A recogniser has no faith in a word that runs into dots, but a line of contents is not noise.
        variant.status = hasLeader ? WordStatus::Good : variant.status;
        result.words.Add(MakeWord(std::move(variant)));
    }
    return result;
}

Glotta::LanguageId GetLanguage(const COcrWord& word)
{
    return Glotta::Languages::FindByCode(word.language).value_or(Glotta::Languages::English);
}

} // namespace Host
