/*
 * Works out the direction of the characters of a paragraph, then turns lines from visual into
 * reading order. ResolveLevels runs a chain of passes that overwrite the category in each record,
 * so a pass relies on what the earlier ones left, and the last step turns categories into levels.
 * ReorderLine needs those levels and takes one line at a time: it resets the blanks at gaps, then
 * reverses runs.
 */
#include "output/corrections/bidi/BidiLevels.h"

#include "glotta/UnicodeScripts.h"
#include "textmodel/IPreOutLetter.h"

#include <algorithm>

namespace Lumora {

namespace {

using enum Glotta::TBidirectionalCategory;
using CChars = std::span<CBidiChar>;

BidiCategory GetBaseCategory(BidiLevel baseLevel)
{
    return baseLevel == BidiLevel::RightToLeft ? R : L;
}

// Beyond its ends a paragraph counts as its own direction.
BidiCategory GetCategoryAt(CChars chars, int index, BidiLevel baseLevel)
{
    return 0 <= index && index < std::ssize(chars) ? chars[index].category : GetBaseCategory(baseLevel);
}

template<class Predicate>
int FindRunEnd(CChars chars, int start, Predicate isInRun)
{
    return static_cast<int>(std::find_if_not(chars.begin() + start, chars.end(), isInRun) - chars.begin());
}

void SetCategory(CChars chars, int start, int end, BidiCategory category)
{
    for (CBidiChar& character : chars.subspan(start, end - start)) {
        character.category = category;
    }
}

// In visual order a mark need not follow its base, so it goes by its script instead.
BidiCategory GetMarkCategory(char16_t mark)
{
    using namespace Glotta::UnicodeScripts;
    // The first range that has the mark wins. A mark outside all four stays NSM and ends up at the
    // base level.
    static const std::pair<CCharacterRange, BidiCategory> scripts[] = {
        {GetRange(GetId("CombiningDiacriticalMarks")), L},
        {GetRange(GetId("Cyrillic")), L},
        {GetRange(GetId("Hebrew")), R},
        {GetRange(GetId("Arabic")), R}};

    for (const auto& [range, category] : scripts) {
        if (range.Has(mark)) {
            return category;
        }
    }
    return NSM;
}

void ResolveMarks(CChars chars)
{
    for (CBidiChar& character : chars) {
        if (character.category == NSM) {
            character.category = GetMarkCategory(character.letter->GetChar());
        }
    }
}

// Changes the European digits whose nearest letter before them, as the paragraph reads, is of a given category.
void ResolveNumbersAfter(CChars chars, BidiLevel baseLevel, BidiCategory letterCategory, BidiCategory newCategory)
{
    // A number with no letter before it counts as following the paragraph's own direction, so in a
    // left-to-right paragraph the pass for L also takes a leading 12.
    BidiCategory lastLetter = GetBaseCategory(baseLevel);
    const auto visit = [&](CBidiChar& character) {
        if (character.category == L || character.category == R || character.category == AL) {
            lastLetter = character.category;
        } else if (character.category == B) {
            // Text after a break starts afresh. In the walk from the right, the break that ends a
            // line comes before its other characters, so it still parts the two lines.
            lastLetter = GetBaseCategory(baseLevel);
        } else if (character.category == EN && lastLetter == letterCategory) {
            character.category = newCategory;
        }
    };
    if (baseLevel == BidiLevel::RightToLeft) {
        std::for_each(chars.rbegin(), chars.rend(), visit);
    } else {
        std::for_each(chars.begin(), chars.end(), visit);
    }
}

void ResolveArabicLetters(CChars chars)
{
    for (CBidiChar& character : chars) {
        if (character.category == AL) {
            character.category = R;
        }
    }
}

// The signs within and next to a number become a part of it, and the others neutral.
BidiCategory ResolveNumberSign(BidiCategory before, BidiCategory sign, BidiCategory after)
{
    // One number beside a run of ET is enough, as in 12%, whereas ES and CS need numbers on both
    // sides: 1,234 stays whole, but the sign in +5 becomes neutral.
    if (sign == ET) {
        return before == EN || after == EN ? EN : ON;
    }
    const bool isInsideNumber = before == after && (before == EN || (before == AN && sign == CS));
    return isInsideNumber ? before : ON;
}

void ResolveWeakTypes(CChars chars, BidiLevel baseLevel)
{
    const auto isTerminator = [](const CBidiChar& character) { return character.category == ET; };
    for (int start = 0; start < std::ssize(chars); ++start) {
        const BidiCategory sign = chars[start].category;
        if (sign == ES || sign == ET || sign == CS) {
            // A run of ET is settled as a whole, and its later members no longer match when the
            // loop gets to them. Results feed forward: in 5%-3 the % becomes EN, and so the - has
            // EN on both sides.
            const int end = sign == ET ? FindRunEnd(chars, start, isTerminator) : start + 1;
            const BidiCategory before = GetCategoryAt(chars, start - 1, baseLevel);
            SetCategory(chars, start, end, ResolveNumberSign(before, sign, GetCategoryAt(chars, end, baseLevel)));
        }
    }
}

bool IsNeutral(const CBidiChar& character)
{
    return character.category == B || character.category == S || character.category == WS || character.category == ON;
}

void ResolveNeutrals(CChars chars, BidiLevel baseLevel)
{
    for (CBidiChar& character : chars) {
        // The separator takes the base direction first, so it bounds the neutral runs below
        // instead of joining them.
        if (character.letter->GetChar() == LineSeparatorChar) {
            character.category = GetBaseCategory(baseLevel);
        }
    }

    const auto directionAt = [&](int index) {
        const BidiCategory category = GetCategoryAt(chars, index, baseLevel);
        return category == EN || category == AN ? R : category;
    };
    for (int start = 0; start < std::ssize(chars); ++start) {
        if (IsNeutral(chars[start])) {
            const int end = FindRunEnd(chars, start, IsNeutral);
            const BidiCategory before = directionAt(start - 1);
            // Between two Latin words in a right-to-left paragraph the blank becomes L, which
            // keeps them in one run. Between a Latin and a Hebrew word it goes to the base
            // direction.
            SetCategory(chars, start, end, before == directionAt(end) ? before : GetBaseCategory(baseLevel));
        }
    }
}

BidiLevel GetLevel(BidiCategory category, BidiLevel baseLevel)
{
    if (category == EN || category == AN || (category == L && baseLevel == BidiLevel::RightToLeft)) {
        return BidiLevel::NestedLeftToRight;
    }
    return category == R ? BidiLevel::RightToLeft : baseLevel;
}

// Keeps tabs, breaks and the spaces before them or before the line's end out of the runs that are turned round.
void ResetLineEndLevels(CChars line, BidiLevel baseLevel)
{
    bool isBeforeGap = true;
    const auto visit = [&](CBidiChar& character) {
        // The category is looked up from the character again, because the one in the record has
        // been overwritten by now.
        const BidiCategory category = Glotta::Unicode::GetBidiCategory(character.letter->GetChar());
        isBeforeGap = category == B || category == S || (category == WS && isBeforeGap);
        if (isBeforeGap) {
            character.level = baseLevel;
        }
    };
    // The walk goes against the reading direction, so that a blank already knows whether a gap or
    // the line's end follows it.
    if (baseLevel == BidiLevel::RightToLeft) {
        std::for_each(line.begin(), line.end(), visit);
    } else {
        std::for_each(line.rbegin(), line.rend(), visit);
    }
    line.back().level = baseLevel;
}

void ReverseRuns(CChars chars, BidiLevel minLevel)
{
    const auto isInRun = [minLevel](const CBidiChar& character) { return character.level >= minLevel; };
    for (int start = 0; start < std::ssize(chars);) {
        const int end = FindRunEnd(chars, start, isInRun);
        std::reverse(chars.begin() + start, chars.begin() + end);
        start = end + 1;
    }
}

// A nested run is turned twice, and so keeps its order.
void ReverseLevels(CChars chars)
{
    // With capitals for Hebrew, visual abc FED in a right-to-left paragraph has the levels 2 2 2 1
    // 1 1 1. The first pass gives cba FED, the second DEF abc.
    ReverseRuns(chars, BidiLevel::NestedLeftToRight);
    ReverseRuns(chars, BidiLevel::RightToLeft);
}

} // namespace

void ResolveLevels(std::span<CBidiChar> paragraph, BidiLevel baseLevel)
{
    // The order counts. Digits after AL must become AN before AL turns into R, and signs must join
    // their numbers before digits after L become L, so that in 12% the sign goes along.
    ResolveMarks(paragraph);
    ResolveNumbersAfter(paragraph, baseLevel, AL, AN);
    ResolveArabicLetters(paragraph);
    ResolveWeakTypes(paragraph, baseLevel);
    ResolveNumbersAfter(paragraph, baseLevel, L, L);
    ResolveNeutrals(paragraph, baseLevel);
    for (CBidiChar& character : paragraph) {
        character.level = GetLevel(character.category, baseLevel);
    }
}

void ReorderLine(std::span<CBidiChar> line, BidiLevel baseLevel)
{
    if (!line.empty()) {
        ResetLineEndLevels(line, baseLevel);
        ReverseLevels(line.first(line.size() - 1));
    }
}

} // namespace Lumora
