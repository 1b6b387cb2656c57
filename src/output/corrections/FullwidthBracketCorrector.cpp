/*
 * Evens out the width of brackets on a page, one kind of bracket after another. The letters of
 * each horizontal text are flattened into one array, in which a bracket gets a width from what it
 * encloses or from its neighbours. These widths are then counted as votes, and the outcome is
 * written back into the letters. The arrays hold plain pointers into the texts, so no letter may
 * be added or removed while the correction runs.
 */
#include "output/corrections/FullwidthBracketCorrector.h"

#include "textmodel/IPreOutText.h"
#include "textmodel/Traversal.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>

namespace Lumora {

namespace {

struct CBracketKind {
    char16_t opening;
    char16_t closing;
    char16_t wideOpening;
    char16_t wideClosing;
    // What stands between an opening bracket and a closing one decides for both.
    bool isDecidedInPairs = false;
};

// Only round brackets are decided by what they enclose; the other three kinds go by their
// neighbours.
constexpr CBracketKind BracketKinds[] = {{u'(', u')', u'（', u'）', true},
                                         {u'[', u']', u'［', u'］'},
                                         {u'{', u'}', u'｛', u'｝'},
                                         {u'<', u'>', u'＜', u'＞'}};

// A run of letters is wide when more than one in so many of them are.
constexpr int LettersPerWideInText = 4;
constexpr int LettersPerWideInBrackets = 10;

// All letters of a text, line after line.
using CLetters = Tsl::CArray<IPreOutLetter*>;

struct CBracket {
    IPreOutLetter* letter = nullptr;
    // Among the letters of its text.
    int position = 0;
    bool isOpening = false;
    // Starts as the width that was read and is then overwritten by the vote. Only an empty pair of
    // round brackets votes as it was read.
    bool isFullwidth = false;
};

bool IsWideCharacter(char16_t character)
{
    // The full-width brackets lie in the first range themselves, so they count as wide neighbours
    // or contents of other brackets. The gap between the ranges holds half-width forms, which are
    // wide only if IsCjkCharacter accepts them.
    const bool isFullwidthForm =
        (u'\uFF01' <= character && character <= u'\uFF60') || (u'\uFFE0' <= character && character <= u'\uFFE6');
    return isFullwidthForm || IsCjkCharacter(character);
}

bool IsWide(const IPreOutLetter* letter)
{
    return IsWideCharacter(letter->GetChar());
}

// The division drops its remainder: at 4 letters per wide one, 7 letters need 2 wide ones (7 / 4 =
// 1), and 3 letters need just 1. An empty run is not wide.
bool IsWideRun(std::span<IPreOutLetter* const> letters, int lettersPerWide)
{
    return std::ranges::count_if(letters, IsWide) > std::ssize(letters) / lettersPerWide;
}

bool HasWideLetter(const IPreOutText* text)
{
    for (const IPreOutLine& line : text->Lines()) {
        for (const IPreOutLetter& letter : line.Letters()) {
            if (IsWide(&letter)) {
                return true;
            }
        }
    }
    return false;
}

CLetters CollectLetters(IPreOutText& text)
{
    CLetters letters;
    ForEachLetter(text.Lines(), [&](IPreOutLetter& letter) { letters.Add(&letter); });
    return letters;
}

Tsl::CArray<CBracket> CollectBrackets(const CLetters& letters, const CBracketKind& kind)
{
    Tsl::CArray<CBracket> brackets;
    for (int position = 0; position < letters.Size(); ++position) {
        const char16_t character = letters[position]->GetChar();
        const bool isOpening = character == kind.opening || character == kind.wideOpening;
        const bool isFullwidth = character == kind.wideOpening || character == kind.wideClosing;
        if (isOpening || isFullwidth || character == kind.closing) {
            brackets.Add({letters[position], position, isOpening, isFullwidth});
        }
    }
    return brackets;
}

void DecideByContents(const CLetters& letters, CBracket& opening, CBracket& closing)
{
    // Brackets at 3 and 8 enclose the 4 letters from 4 to 7, where a single wide one makes both
    // wide (4 / 10 = 0). From 10 letters on it takes two.
    const auto contents = letters.Span(opening.position + 1, closing.position - opening.position - 1);
    if (!contents.empty()) {
        opening.isFullwidth = closing.isFullwidth = IsWideRun(contents, LettersPerWideInBrackets);
    }
}

void DecideByNeighbours(const CLetters& letters, CBracket& bracket)
{
    // Positions run through the whole text, so a neighbour may stand on another line. Beyond
    // either end of the text nothing is wide.
    const auto isWideAt = [&](int position) { return letters.IsValidIndex(position) && IsWide(letters[position]); };
    bracket.isFullwidth = isWideAt(bracket.position - 1) || isWideAt(bracket.position + 1);
}

// The text's brackets of one kind, each with the width that it votes for.
Tsl::CArray<CBracket> DecideBrackets(const CLetters& letters, const CBracketKind& kind)
{
    Tsl::CArray<CBracket> brackets = CollectBrackets(letters, kind);
    for (int index = 0; index < brackets.Size(); ++index) {
        // Only brackets next to each other in the list make a pair. In "((a))" the inner two do,
        // while the outer two are decided by their neighbours.
        const bool opensPair =
            index + 1 < brackets.Size() && brackets[index].isOpening && !brackets[index + 1].isOpening;
        if (kind.isDecidedInPairs && opensPair) {
            DecideByContents(letters, brackets[index], brackets[index + 1]);
            // The closing bracket has its vote already; without this step its neighbours would
            // overwrite it.
            ++index;
        } else {
            DecideByNeighbours(letters, brackets[index]);
        }
    }
    return brackets;
}

void FollowMajority(const Tsl::CArray<CBracket>& brackets, const CBracketKind& kind)
{
    const auto votes = std::ranges::count_if(brackets, [](const CBracket& b) { return b.isFullwidth; });
    // A tie goes to the ordinary form: 2 wide votes of 4 give 4 > 4, which fails.
    const bool isFullwidth = 2 * votes > brackets.Size();
    const char16_t opening = isFullwidth ? kind.wideOpening : kind.opening;
    const char16_t closing = isFullwidth ? kind.wideClosing : kind.closing;
    for (const CBracket& bracket : brackets) {
        const char16_t character = bracket.isOpening ? opening : closing;
        if (bracket.letter->GetChar() != character) {
            bracket.letter->SetChar(character, character);
        }
    }
}

void CorrectKind(std::span<const CLetters> texts, const CBracketKind& kind)
{
    Tsl::CArray<CBracket> inWideTexts;
    Tsl::CArray<CBracket> inOtherTexts;
    for (const CLetters& letters : texts) {
        const Tsl::CArray<CBracket> brackets = DecideBrackets(letters, kind);
        if (!brackets.IsEmpty()) {
            (IsWideRun(letters, LettersPerWideInText) ? inWideTexts : inOtherTexts).AddArray(brackets);
        }
    }
    // Rewriting waits until all texts have voted, so no vote sees brackets of its own kind already
    // changed.
    FollowMajority(inWideTexts, kind);
    FollowMajority(inOtherTexts, kind);
}

} // namespace

void CFullwidthBracketCorrector::Correct(std::span<IPreOutText* const> texts)
{
    // Without a wide letter no bracket is wide or can get a wide vote, so leaving here changes no
    // result and spares the collecting.
    if (std::ranges::none_of(texts, HasWideLetter)) {
        return;
    }
    Tsl::CArray<CLetters> horizontalTexts;
    for (IPreOutText* text : texts) {
        if (!text->IsVerticalWriting()) {
            horizontalTexts.Add(CollectLetters(*text));
        }
    }
    // The order of the table matters: each kind is rewritten before the next one votes, so a round
    // bracket just made wide is a wide neighbour for a square one.
    for (const CBracketKind& kind : BracketKinds) {
        CorrectKind(horizontalTexts, kind);
    }
}

} // namespace Lumora
