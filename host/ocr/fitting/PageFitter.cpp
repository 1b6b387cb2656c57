#include "host/ocr/fitting/PageFitter.h"

#include "host/ocr/LetterShape.h"
#include "host/ocr/Median.h"
#include "host/ocr/PageTurn.h"
#include "host/ocr/StrokesBelow.h"
#include "host/ocr/fitting/LostBullets.h"
#include "host/ocr/fitting/RaisedFigures.h"
#include "host/ocr/fitting/Specks.h"
#include "host/ocr/fitting/WordFitter.h"
#include "host/ocr/fitting/WordGroups.h"
#include "host/ocr/fitting/WordImage.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

namespace Host {

namespace {

using DocumentProcessing::BottomKind;
using DocumentProcessing::TopKind;

// Words hardly overlap on a real page. Beyond this many times its area the rest are estimated, to bound the time.
constexpr int MaxPageAreasToSearch = 3;

// So many letters must agree before a measured baseline or x-height replaces the recogniser's.
constexpr int MinWitnessCount = 3;
// In x-heights. Letters further from the baseline are raised or lowered.
constexpr float MaxBaselineDrift = 0.25F;

std::optional<int> Consensus(std::vector<int> witnesses)
{
    return std::ssize(witnesses) >= MinWitnessCount ? Median(std::move(witnesses)) : std::nullopt;
}

// Digits keep their order inside a word that runs from right to left.
void ReorderFromRightToLeft(std::vector<COcrLetter*>& letters)
{
    constexpr char16_t HebrewAlef = 0x05D0;
    std::u16string text;
    for (const COcrLetter* letter : letters) {
        const char16_t standIn = GetDirection(letter->code) == Direction::RightToLeft ? HebrewAlef : u'a';
        text += U_IS_BMP(letter->code) ? static_cast<char16_t>(letter->code) : standIn;
    }
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    std::vector<std::int32_t> logicalIndexes(text.size());
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi.getAlias(), text.data(), static_cast<int>(text.size()), UBIDI_RTL, nullptr, &status);
    ubidi_getVisualMap(bidi.getAlias(), logicalIndexes.data(), &status);
    if (U_SUCCESS(status)) {
        std::ranges::transform(logicalIndexes, letters.begin(), [logical = letters](int i) { return logical[i]; });
    }
}

bool LeansOnPrevious(const COcrWord& word, std::size_t index)
{
    return index > 0 && IsCombiningMark(word.letters[index].code);
}

std::vector<COcrLetter*> GetSpacingLetters(COcrWord& word, bool isRightToLeft)
{
    std::vector<COcrLetter*> letters;
    letters.reserve(word.letters.size());
    for (std::size_t i = 0; i < word.letters.size(); ++i) {
        if (!LeansOnPrevious(word, i)) {
            letters.push_back(&word.letters[i]);
        }
    }
    if (isRightToLeft) {
        ReorderFromRightToLeft(letters);
    }
    return letters;
}

void PlaceCombiningMarks(COcrWord& word)
{
    for (std::size_t i = 0; i < word.letters.size(); ++i) {
        if (LeansOnPrevious(word, i)) {
            const char32_t mark = word.letters[i].code;
            word.letters[i] = word.letters[i - 1];
            word.letters[i].code = mark;
        }
    }
}

// The letters of a group's words from left to right.
std::vector<COcrLetter*> GetSpacingLetters(std::span<COcrWord> words, bool isRightToLeft)
{
    std::vector<COcrLetter*> letters;
    for (std::size_t i = 0; i < words.size(); ++i) {
        COcrWord& word = words[isRightToLeft ? words.size() - 1 - i : i];
        const std::vector<COcrLetter*> more = GetSpacingLetters(word, isRightToLeft);
        letters.insert(letters.end(), more.begin(), more.end());
    }
    return letters;
}

// The boxes that the recogniser gave are upright in the result; on a slope they are of no use.
COcrWord CopyWord(const CHocrWord& source, const CWordGroup& group, const CUprightFrame& frame)
{
    COcrWord word{.language = source.language, .confidence = source.confidence};
    word.letters.reserve(source.letters.size());
    for (const CHocrLetter& letter : source.letters) {
        word.letters.push_back({.code = letter.code,
                                .box = letter.box && group.slope == 0 ? frame.ToUpright(*letter.box) : Tsl::CRect(),
                                .marks = letter.marks,
                                .confidence = letter.confidence});
    }
    return word;
}

// Moves a word that was fitted as if it were level back to where it stands.
void PutOnSlope(COcrWord& word, const CWordGroup& group, const Tsl::CRect& page)
{
    const auto dropAt = [&](const Tsl::CRect& box) {
        return static_cast<int>(group.slope * (box.CenterPoint().x - group.box.CenterPoint().x));
    };
    word.baseline += dropAt(word.letters.front().box | word.letters.back().box);
    for (COcrLetter& letter : word.letters) {
        const int drop = std::clamp(dropAt(letter.box), page.top - letter.box.top, page.bottom - letter.box.bottom);
        letter.box = letter.box.Translated({0, drop});
    }
}

// A shape that reaches as high and as low as any letter of the words.
CLetterShape GetExtent(std::span<const CHocrWord> words)
{
    CLetterShape extent = GetLetterShape(words.front().letters.front().code);
    for (const CHocrWord& word : words) {
        for (const CHocrLetter& letter : word.letters) {
            const CLetterShape shape = GetLetterShape(letter.code);
            extent.top = std::max(extent.top, shape.top);
            extent.bottom = std::min(extent.bottom, shape.bottom);
        }
    }
    return extent;
}

CGuideLines GuessGuides(const CLetterShape& extent, const Tsl::CRect& box)
{
    const float xHeight = static_cast<float>(box.Height()) / (extent.top - extent.bottom);
    return {.baseline = box.bottom + static_cast<int>(std::lround(extent.bottom * xHeight)),
            .xHeight = std::max(1, static_cast<int>(std::lround(xHeight)))};
}

CGuideLines GuessGuides(const CHocrLine& line, const CUprightFrame& frame)
{
    std::vector<int> baselines;
    std::vector<int> xHeights;
    for (const CHocrWord& word : line.words) {
        const CGuideLines guides = GuessGuides(GetExtent({&word, 1}), frame.ToUpright(word.box));
        // A long word is a better witness than a lone sign.
        baselines.insert(baselines.end(), word.letters.size(), guides.baseline);
        xHeights.insert(xHeights.end(), word.letters.size(), guides.xHeight);
    }
    return {Median(std::move(baselines)).value(), Median(std::move(xHeights)).value()};
}

CGuideLines GetGuides(const CHocrLine& line, const CGuideLines& guessed, const Tsl::CRect& wordBox)
{
    CGuideLines guides{guessed.baseline, line.xHeight.value_or(guessed.xHeight)};
    if (line.baseline) {
        const double rise = line.baseline->slope * (wordBox.CenterPoint().x - line.box.left);
        guides.baseline = line.box.bottom + static_cast<int>(std::lround(line.baseline->offset + rise));
    }
    return guides;
}

// How far below the word's baseline the letters end that should stand on it.
std::vector<int> GetBaselineErrors(const COcrWord& word, int xHeight)
{
    std::vector<int> errors;
    for (const COcrLetter& letter : word.letters) {
        const int error = letter.box.bottom - word.baseline;
        if (GetLetterShape(letter.code).bottomKind == BottomKind::Baseline &&
            std::abs(error) <= MaxBaselineDrift * static_cast<float>(xHeight)) {
            errors.push_back(error);
        }
    }
    return errors;
}

// The recogniser's baseline is one straight line, and often a pixel or two off.
void CorrectBaselines(COcrLine& line)
{
    int error = 0;
    for (COcrWord& word : line.words) {
        error = Consensus(GetBaselineErrors(word, line.xHeight)).value_or(error);
        word.baseline += error;
    }
}

// Specks that were read as letters are far smaller than the recogniser's x-height, and must not outvote the letters
// of a short line.
void CorrectXHeight(COcrLine& line)
{
    constexpr int MaxXHeightRatio = 2;
    std::vector<int> heights;
    for (const COcrWord& word : line.words) {
        for (const COcrLetter& letter : word.letters) {
            const CLetterShape shape = GetLetterShape(letter.code);
            const int height = letter.box.Height();
            if (shape.topKind == TopKind::XHeight && shape.bottomKind == BottomKind::Baseline &&
                MaxXHeightRatio * height >= line.xHeight && height <= MaxXHeightRatio * line.xHeight) {
                heights.push_back(height);
            }
        }
    }
    line.xHeight = Consensus(std::move(heights)).value_or(line.xHeight);
}

// Twice the distances between the centres of neighbouring letters within each word.
std::vector<int> GetLetterSteps(std::span<const COcrWord* const> words)
{
    std::vector<int> steps;
    for (const COcrWord* word : words) {
        for (std::size_t i = 1; i < word->letters.size(); ++i) {
            const Tsl::CRect& left = word->letters[i - 1].box;
            const Tsl::CRect& right = word->letters[i].box;
            steps.push_back(right.left + right.right - left.left - left.right);
        }
    }
    return steps;
}

// A recogniser takes the room that type of one width leaves round a colon for a space, and so cuts a web address
// after its scheme: "https: //host/path". The cut is no space when it is a single step like those between the letters.
bool IsCutAfterScheme(const COcrWord& before, const COcrWord& after)
{
    constexpr int MinStepCount = 3;
    constexpr float MinStepsWithSpace = 1.5F;
    const bool endsScheme = before.letters.size() >= 2 && before.letters.back().code == U':' &&
                            IsLetterOrDigit(before.letters[before.letters.size() - 2].code);
    const bool startsPath = after.letters.size() >= 2 && after.letters[0].code == U'/' && after.letters[1].code == U'/';
    if (!endsScheme || !startsPath) {
        return false;
    }
    const COcrWord* const words[] = {&before, &after};
    std::vector<int> steps = GetLetterSteps(words);
    if (std::ssize(steps) < MinStepCount) {
        return false;
    }
    const Tsl::CRect& left = before.letters.back().box;
    const Tsl::CRect& right = after.letters.front().box;
    const auto cut = static_cast<float>(right.left + right.right - left.left - left.right);
    return cut < MinStepsWithSpace * static_cast<float>(Median(std::move(steps)).value());
}

// The recogniser cuts Chinese, Japanese and Thai into words although no spaces were printed.
void JoinUnspacedWords(COcrLine& line)
{
    // In x-heights. Punctuation and narrow characters leave much of an ideograph's cell empty.
    constexpr float MinSpaceBetweenCells = 2;
    constexpr float MinSpace = 0.5F;
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const COcrLetter& before = line.words[i - 1].letters.back();
        const COcrLetter& after = line.words[i].letters.front();
        if (IsWrittenWithoutSpaces(before.code) || IsWrittenWithoutSpaces(after.code)) {
            const bool areCells = IsChineseOrJapanese(before.code) && IsChineseOrJapanese(after.code);
            const float gap = static_cast<float>(after.box.left - before.box.right) / static_cast<float>(line.xHeight);
            line.words[i - 1].isFollowedBySpace = gap > (areCells ? MinSpaceBetweenCells : MinSpace);
        } else if (IsCutAfterScheme(line.words[i - 1], line.words[i])) {
            line.words[i - 1].isFollowedBySpace = false;
        }
    }
}

// What a word was printed on.
struct CGround {
    Image::CColor color = Image::WhiteColor;
    bool isInverted = false;

    int Brightness() const { return color.Red() + color.Green() + color.Blue(); }
    bool operator<(const CGround& other) const { return Brightness() < other.Brightness(); }
};

CGround MiddleGround(std::vector<CGround> grounds)
{
    std::stable_sort(grounds.begin(), grounds.end());
    return grounds.empty() ? CGround{} : grounds[grounds.size() / 2];
}

class CPageFitter {
public:
    CPageFitter(const CHocrPage& page, const CScan* scan) : page(page), scan(scan) {}

    COcrPage Fit();

private:
    const CHocrPage& page;
    const CScan* scan;
    std::int64_t searchedArea = 0;
    // One for each group of words that has been fitted.
    std::vector<CGround> grounds;

    COcrText FitText(const CHocrBlock& block);
    COcrLine FitLine(const CHocrLine& source, const CUprightFrame& frame);
    void FitGroup(const CWordGroup& group, const CUprightFrame& frame, const CGuideLines& guides, COcrLine& line);
};

COcrPage CPageFitter::Fit()
{
    COcrPage result{.size = page.size, .resolution = page.resolution, .hasColor = scan != nullptr && scan->HasColor()};
    for (const CHocrBlock& block : page.blocks) {
        result.blocks.push_back({.kind = block.kind, .box = block.box, .text = FitText(block)});
    }
    if (scan != nullptr) {
        ReadRaisedFigures(result, *scan);
    }
    LevelPage(result);
    std::erase_if(grounds, [](const CGround& ground) { return ground.isInverted; });
    result.paperColor = MiddleGround(grounds).color;
    MarkStrokesBelow(result);
    return result;
}

COcrText CPageFitter::FitText(const CHocrBlock& block)
{
    const CUprightFrame frame(block.top, page.size);
    const std::ptrdiff_t firstGround = std::ssize(grounds);
    COcrText text{.top = block.top, .isVerticalWriting = block.isVerticalWriting};
    for (const CHocrLine& line : block.lines) {
        text.lines.push_back(FitLine(line, frame));
    }
    const CGround ground = MiddleGround({grounds.begin() + firstGround, grounds.end()});
    text.isInverted = ground.isInverted;
    text.backgroundColor = ground.color;
    return text;
}

COcrLine CPageFitter::FitLine(const CHocrLine& source, const CUprightFrame& frame)
{
    const CGuideLines guessed = source.baseline && source.xHeight ? CGuideLines{} : GuessGuides(source, frame);
    // The recogniser's guide lines for ideographs run along the edges of their cells.
    const auto ideographs =
        source.HasLetter(IsChineseOrJapanese) ? std::optional(GetExtent(source.words)) : std::nullopt;
    COcrLine line{.slope = source.baseline.value_or(CHocrBaseline()).slope};
    line.words.reserve(source.words.size());
    for (const CWordGroup& group : GroupWords(source, frame)) {
        const CGuideLines guides =
            ideographs ? GuessGuides(*ideographs, group.box) : GetGuides(source, guessed, group.box);
        line.xHeight = guides.xHeight;
        FitGroup(group, frame, guides, line);
    }
    CorrectBaselines(line);
    CorrectXHeight(line);
    DropLeadingSpecks(line);
    MendMisreadBullets(line);
    JoinUnspacedWords(line);
    for (COcrWord& word : line.words) {
        for (COcrLetter& letter : word.letters) {
            letter.box = frame.ToImage(letter.box);
        }
    }
    return line;
}

// Adds the words to the line, with upright boxes.
void CPageFitter::FitGroup(const CWordGroup& group, const CUprightFrame& frame, const CGuideLines& guides,
                           COcrLine& line)
{
    for (const CHocrWord& source : group.words) {
        line.words.push_back(CopyWord(source, group, frame));
    }
    const std::span<COcrWord> words = std::span(line.words).last(group.words.size());
    const std::vector<COcrLetter*> letters = GetSpacingLetters(words, group.isRightToLeft);
    EstimateLetters(letters, group.box, guides);
    searchedArea += group.box.Area();
    if (scan != nullptr && searchedArea <= MaxPageAreasToSearch * page.size.Area()) {
        const CWordImage image(*scan, frame, group.box, group.slope);
        FitLettersToInk(letters, image, guides);
        grounds.push_back({image.PaperColor(), image.IsInverted()});
    }
    for (COcrWord& word : words) {
        word.baseline = guides.baseline;
        PlaceCombiningMarks(word);
        PutOnSlope(word, group, frame.Bounds());
    }
}

} // namespace

COcrPage FitPage(const CHocrPage& page, const CScan* scan)
{
    return CPageFitter(page, scan).Fit();
}

} // namespace Host
