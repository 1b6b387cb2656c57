#include "tools/typeset/generator/compose/TypeHabits.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <span>

namespace Typeset {

namespace {

// A few documents space out their emphasis, as some houses do in place of italics; enough of them that the spaced
// phrases are not lost among the plain text that measures wide.
constexpr double SpacedEmphasisShare = 0.1;
// Of the running paragraphs of such a document, those that hold a spaced phrase.
constexpr double SpacedPhraseShare = 0.4;
constexpr int MaxPhraseWords = 3;
// Emphasis set closer than a sixth of an em is hard to tell from plain text, and wider than two fifths rarely set.
constexpr double MinEmphasisSpacing = 0.17;
constexpr double MaxEmphasisSpacing = 0.4;
// Headings are spaced out by fewer houses, and less.
constexpr double SpacedHeadingShare = 0.05;
constexpr double MinHeadingSpacing = 0.1;
constexpr double MaxHeadingSpacing = 0.3;
// Manuals name commands and files within a sentence, in the program face at the size of the body.
constexpr double ProgramWordsShare = 0.15;
constexpr double ProgramWordParagraphShare = 0.3;
// Some houses begin paragraphs with a run-in head of a few words in bold at the size of the body, or in bold italic,
// and set their lowest bold heading only a little larger; where the italic of a bold italic head is lost, as the hOCR
// loses it, the two faces differ by that step alone. The run-in heads that a document sets of itself take the same
// face.
constexpr double RunInHeadsShare = 0.2;
constexpr double RunInHeadParagraphShare = 0.3;
constexpr double ItalicRunInHeadsShare = 0.4;
constexpr int MaxRunInHeadWords = 3;
// In points: closer than this the faces are one size to the eye, and much farther apart no one mistakes them.
constexpr double MinHeadingStep = 0.3;
constexpr double MaxHeadingStep = 0.7;
// A heading level more than this above the body is left at its size: the head would then stand nearer the next level
// up than the body.
constexpr double MaxMovedHeadingExcess = 1.5;
// The level that moves stays this far below the next one up.
constexpr double MinLevelGap = 0.5;
// Shorter words are too few letters to weigh either way.
constexpr std::size_t MinWordLength = 3;

// Writings whose letters are set apart one by one.
bool IsEuropean(const CDesign& design)
{
    return design.voice <= Voice::Russian;
}

} // namespace

CTypeHabits::CTypeHabits(const CDesign& design, CRandom random) : design(design), random(random)
{
    const bool hasProportionalBody =
        design.genre != Genre::Typescript && design.body.style.family != design.body.programStyle.family;
    if (IsEuropean(design) && hasProportionalBody && this->random.Chance(SpacedEmphasisShare)) {
        emphasisSpacing = this->random.Uniform(MinEmphasisSpacing, MaxEmphasisSpacing);
    }
    if (IsEuropean(design) && this->random.Chance(SpacedHeadingShare)) {
        headingSpacing = this->random.Uniform(MinHeadingSpacing, MaxHeadingSpacing);
    }
    setsProgramWords = hasProportionalBody && this->random.Chance(ProgramWordsShare);
    if (this->random.Chance(RunInHeadsShare)) {
        ChooseRunInHeads();
    }
}

// The lowest bold heading level in use that stands close above the body moves to a step above it; a document whose
// bold headings are all far larger, or that has none, keeps them and still sets its run-in heads.
void CTypeHabits::ChooseRunInHeads()
{
    setsRunInHeads = true;
    runInHeadsAreItalic = random.Chance(ItalicRunInHeadsShare);
    const double bodySize = design.body.style.size;
    steppedHeadingSize = bodySize + random.Uniform(MinHeadingStep, MaxHeadingStep);
    const auto levels = std::span(design.headings.levels).first(design.headings.depth);
    for (const CHeadingLevel& level : levels) {
        if (level.style.isBold && level.style.size < bodySize + MaxMovedHeadingExcess &&
            (movedHeadingSize == 0 || level.style.size < movedHeadingSize)) {
            movedHeadingSize = level.style.size;
        }
    }
    const bool crowdsLevelAbove = std::ranges::any_of(levels, [this](const CHeadingLevel& level) {
        return level.style.size > movedHeadingSize && level.style.size < steppedHeadingSize + MinLevelGap;
    });
    if (crowdsLevelAbove) {
        movedHeadingSize = 0;
    }
}

void CTypeHabits::Apply(Role role, CStyledText& text)
{
    if (ApplyHeadingHabits(role, text)) {
        return;
    }
    const bool beginsWithRunInHead = role == Role::Body && setsRunInHeads;
    if (!IsRunningText(role) || (emphasisSpacing == 0 && !setsProgramWords && !beginsWithRunInHead)) {
        return;
    }
    if (beginsWithRunInHead && runInHeadsAreItalic) {
        ItaliciseBoldStart(text);
    }
    const std::vector<CWord> words = FindPlainWords(text);
    if (words.empty()) {
        return;
    }
    if (emphasisSpacing > 0 && random.Chance(SpacedPhraseShare)) {
        SpaceOutPhrase(text, words);
    }
    if (setsProgramWords && random.Chance(ProgramWordParagraphShare)) {
        SetProgramWord(text, words);
    }
    if (beginsWithRunInHead && random.Chance(RunInHeadParagraphShare)) {
        SetRunInHead(text, words);
    }
}

// True where the habits of headings are all that the text gets.
bool CTypeHabits::ApplyHeadingHabits(Role role, CStyledText& text) const
{
    if (role == Role::Heading && movedHeadingSize > 0) {
        for (CStyledChar& letter : text) {
            if (letter.style.isBold && letter.style.size == movedHeadingSize) {
                letter.style.size = steppedHeadingSize;
            }
        }
    }
    if ((role == Role::Heading || role == Role::Title) && headingSpacing > 0) {
        for (CStyledChar& letter : text) {
            letter.style.letterSpacing = headingSpacing * letter.style.size;
        }
        return true;
    }
    return false;
}

// The bold words that a paragraph may begin with, set in bold italic.
void CTypeHabits::ItaliciseBoldStart(CStyledText& text)
{
    for (std::size_t index = 0; index < text.size() && text[index].style.isBold; ++index) {
        text[index].style.isItalic = true;
    }
}

// Words of letters only, in the style of the paragraph's first letter.
std::vector<CTypeHabits::CWord> CTypeHabits::FindPlainWords(const CStyledText& text)
{
    std::vector<CWord> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && u_isalpha(static_cast<UChar32>(text[end].code)) &&
               text[end].style == text.front().style) {
            ++end;
        }
        if (end - start >= MinWordLength && (end == text.size() || text[end].code == U' ')) {
            words.push_back({start, end});
        }
        start = end + 1;
    }
    return words;
}

void CTypeHabits::SpaceOutPhrase(CStyledText& text, const std::vector<CWord>& words)
{
    const int first = random.Between(0, static_cast<int>(words.size()) - 1);
    const int last = std::min(first + random.Between(1, MaxPhraseWords), static_cast<int>(words.size())) - 1;
    for (std::size_t index = words[first].begin; index < words[last].end; ++index) {
        text[index].style.letterSpacing = emphasisSpacing * text[index].style.size;
    }
}

void CTypeHabits::SetProgramWord(CStyledText& text, const std::vector<CWord>& words)
{
    const CWord& word = words[random.Between(0, static_cast<int>(words.size()) - 1)];
    for (std::size_t index = word.begin; index < word.end; ++index) {
        text[index].style.family = design.body.programStyle.family;
        text[index].style.letterSpacing = 0;
    }
}

// The first words of the paragraph, when nothing before them is set otherwise.
void CTypeHabits::SetRunInHead(CStyledText& text, const std::vector<CWord>& words)
{
    if (words.front().begin != 0 || text.front().style != design.body.style) {
        return;
    }
    const int count = std::min(random.Between(1, MaxRunInHeadWords), static_cast<int>(words.size()));
    for (std::size_t index = 0; index < words[count - 1].end; ++index) {
        text[index].style.isBold = true;
        text[index].style.isItalic = runInHeadsAreItalic;
    }
}

} // namespace Typeset
