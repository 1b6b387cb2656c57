/*
 * Walks along a line and makes tabs of the blanks that are too wide for their surroundings. The
 * limit for each blank, in mean letters, comes from its neighbouring words or else from the line
 * as a whole. Once a blank passes, the group's alignment points decide whether the text behind it
 * starts, ends or is centred at the stop. That choice feeds back into the walk, since a stop that
 * is not a start can force the next blank to become a tab too.
 */
#include "tabs/stops/WideBlanks.h"

#include "tabs/stops/LineGroups.h"
#include "tabs/stops/TabWords.h"
#include "tessil/UnicodeSet.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/Traversal.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using TextLayout::TabAlignment;

namespace {

// The width that a blank must exceed to be a tab, in average letters.
constexpr int MaxSpaceInBlock = 9;
constexpr int MaxSpaceInCell = 7;
constexpr int MaxSpaceInCellOfManyWords = 5;
constexpr int MaxSpaceAfterColon = 5;
constexpr int MaxSpaceAfterShortLabel = 4;
constexpr int MaxSpaceBetweenNumbers = 3;

int GetMaxSpaceOfLine(const IPreOutLine& line)
{
    if (!line.GetText().IsTableCell()) {
        return MaxSpaceInBlock;
    }
    constexpr Tsl::rational MinShareOfDominantWord(7, 10);
    for (const IPreOutWord& word : line.Words().Reversed()) {
        if (word.IsOrdinary()) {
            const bool isDominant = word.TextRect().Width() >= MinShareOfDominantWord * line.TextRect().Width();
            return isDominant ? MaxSpaceInCell : MaxSpaceInCellOfManyWords;
        }
    }
    return MaxSpaceInCell;
}

bool IsMostlyNonLetterWord(const IPreOutWord& word)
{
    const auto letters = word.Letters();
    // Half letters is not enough: "A1" gives 2 < 2 and fails, while "A12" gives 2 < 3 and passes.
    return 2 * std::ranges::count_if(letters, IsLetter, &IPreOutLetter::GetChar) < letters.Size();
}

// Tests the special cases before falling back on the line. The word behind the blank is read
// without a check, so the blank must not be the last word; the loop in FindTabGaps stops short of
// it.
int GetMaxSpaceAt(const IPreOutLine& line, int blankIndex)
{
    // Blanks are words too, so this is the blank behind a label of two words.
    constexpr int FirstBlankOfLongLabel = 3;
    if (blankIndex > 0) {
        const IPreOutWord& previous = line.GetWord(blankIndex - 1);
        // Comes before the colon test, so "12:" in front of another number gets the limit 3 and
        // not 4.
        if (IsMostlyNonLetterWord(previous) && IsMostlyNonLetterWord(line.GetWord(blankIndex + 1))) {
            return MaxSpaceBetweenNumbers;
        }
        if (previous.GetLastLetter().GetChar() == u':') {
            // After a label of one word the blank has index 1 and the limit is 4; after one of two
            // words it has index 3 and the limit is 5.
            return blankIndex >= FirstBlankOfLongLabel ? MaxSpaceAfterColon : MaxSpaceAfterShortLabel;
        }
    }
    return GetMaxSpaceOfLine(line);
}

// Where the direction of writing changes, the neighbours of a blank in the text need not be those on the page.
bool PartsLineInTwo(const IPreOutLine& line, const IPreOutWord& blank, const CReadingAxis& axis)
{

    const Tsl::CRect before = UniteTextRects(line.Letters().Slice(0, blank.GetFirstLetterIndex()));
    const Tsl::CRect after = UniteTextRects(line.Letters().From(blank.GetEndLetterIndex()));
    const CExtent extent = axis.GetExtent(blank.TextRect());
    // The sides may touch the blank but not reach into it. A side with no rectangle, as at the
    // start of a line, does not object.
    return (before.IsEmpty() || axis.GetExtent(before).end <= extent.start) &&
           (after.IsEmpty() || axis.GetExtent(after).start >= extent.end);
}

bool IsTabGap(const IPreOutLine& line, int wordIndex, const CReadingAxis& axis)
{
    const IPreOutWord& word = line.GetWord(wordIndex);
    // The x-height is a divisor below, and it is negative until it is calculated.
    if (!IsTabCandidate(word) || line.GetXHeight() <= 0) {
        return false;
    }
    const Tsl::rational widthInLetters = word.TextRect().Width() / (LetterPitchPerXHeight * line.GetXHeight());
    return widthInLetters > GetMaxSpaceAt(line, wordIndex) && PartsLineInTwo(line, word, axis);
}

int GetAnchor(CExtent extent, TabAlignment alignment)
{
    switch (alignment) {
    case TabAlignment::Start:
        return extent.start;
    case TabAlignment::End:
        return extent.end;
    case TabAlignment::Center:
        return extent.Center();
    }
    TSL_FAIL();
}

// The group's point that the word behind a tab stands at, or null.
const CTabAlignmentPoint* FindPointOfNextWord(const CCommonTabsLinesGroup& group, CExtent word)
{
    const auto distance = [&](const CTabAlignmentPoint& point) {
        // Each point is compared with the word's own point of the same kind. For a word from 420
        // to 498, an End point at 500 is 2 away and beats a Start point at 425, which is 5 away.
        return std::abs(point.position - GetAnchor(word, point.kind));
    };
    const CTabAlignmentPoint* nearest =
        std::ranges::min_element(group.Points(), [&](const CTabAlignmentPoint& a, const CTabAlignmentPoint& b) {
            return distance(a) < distance(b);
        });
    TSL_ASSERT(nearest != group.Points().end());
    // The tolerance is one tab unit, half a letter pitch: with a pitch of 20 pixels, a point 10
    // away still counts and one 11 away does not.
    return distance(*nearest) <= group.Unit().InPixels() ? nearest : nullptr;
}

TabAlignment ChooseAlignment(const CCommonTabsLinesGroup& group, const IPreOutWord& blank, CExtent nextWord)
{
    const CTabAlignmentPoint* point = FindPointOfNextWord(group, nextWord);
    if (point == nullptr) {
        return TabAlignment::Start;
    }
    const bool isPageReference =
        point->kind == TabAlignment::End && blank.GetLeaderKind() == TextLayout::TabLeader::Dots;
    // A small group is weak evidence of a column, so its stops fall back to Start, except for a
    // right-aligned word behind a dot leader.
    return group.GetLineCount() >= MinLinesOfColumn || isPageReference ? point->kind : TabAlignment::Start;
}

// Returns the alignment of the new tab.
TabAlignment SetTabFromGap(IPreOutLine& line, int blankIndex, const CCommonTabsLinesGroup& group)
{
    const CReadingAxis& axis = group.Axis();
    IPreOutWord& blank = line.GetWord(blankIndex);
    CExtent tab = axis.GetExtent(blank.TextRect());
    TabAlignment alignment = TabAlignment::Start;
    if (const int nextIndex = FindNextOrdinaryWord(line, blankIndex); nextIndex < line.GetWordCount()) {
        const CExtent nextWord = axis.GetExtent(line.GetWord(nextIndex).TextRect());
        alignment = ChooseAlignment(group, blank, nextWord);
        if (alignment != TabAlignment::Start) {
            // A Start stop stays at the end of the blank, but other stops lie within the word or
            // at its end. With a blank from 100 to 200 and a word from 205 to 265, the stop is 200
            // for Start, 235 for Center and 265 for End.
            tab.end = GetAnchor(nextWord, alignment);
        }
    }

    tab.end = LimitStopToLine(tab.end, line, axis);
    if (tab.start > tab.end) {
        // The limit can pull the stop in front of the blank. With a start of 300 and a stop of
        // 290, the start becomes 289, which keeps the order that MakeTabWord asserts.
        tab.start = tab.end - 1;
    }
    MakeTabWord(blank, axis, tab, alignment);
    return alignment;
}

} // namespace

bool FindTabGaps(IPreOutLine& line, const CCommonTabsLinesGroup& group)
{
    bool isFound = false;
    // A word that ends at a stop, or is centred on one, would be pushed off it by whatever followed a mere space.
    int indexOfForcedTab = Tsl::NotFound;
    for (int index = 0; index < line.GetWordCount() - 1; ++index) {
        const IPreOutWord& word = line.GetWord(index);
        const bool isForced = index == indexOfForcedTab && word.IsSpace() && IsTabCandidate(word);
        if (isForced || IsTabGap(line, index, group.Axis())) {
            isFound = true;
            const TabAlignment alignment = SetTabFromGap(line, index, group);
            // Jumps to the word that the tab leads to, so blanks in between are not examined; the
            // loop's increment then steps past that word. Without such a word the index is the
            // word count and the loop ends.
            index = FindNextOrdinaryWord(line, index);
            indexOfForcedTab = alignment == TabAlignment::Start ? Tsl::NotFound : index + 1;
        }
    }
    return isFound;
}

} // namespace Lumora
