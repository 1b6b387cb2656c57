#include "tools/typeset/generator/compose/TypeHabits.h"

#include <unicode/uchar.h>

#include <algorithm>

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
}

void CTypeHabits::Apply(Role role, CStyledText& text)
{
    if ((role == Role::Heading || role == Role::Title) && headingSpacing > 0) {
        for (CStyledChar& letter : text) {
            letter.style.letterSpacing = headingSpacing * letter.style.size;
        }
        return;
    }
    if (!IsRunningText(role) || (emphasisSpacing == 0 && !setsProgramWords)) {
        return;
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

} // namespace Typeset
