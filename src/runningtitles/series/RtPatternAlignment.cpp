// The alignment of a candidate text with the parts of a running-title pattern: a matrix of best scores over the
// first parts and the first elements, and the walk back through it that makes the merged parts.

#include "runningtitles/series/RtPattern.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

using Kind = RtPatternPartKind;

// Scores add up along a path through the matrix, so their order decides between alignments: a
// character outweighs equal wide spaces, those outweigh an equal plain space, and unequal spaces
// come last.
constexpr int CharacterMatch = 10;
constexpr int EqualSpacesMatch = 9;
constexpr int PlainSpaceMatch = 7;
constexpr int SpacingMatch = 5;
// A line break outweighs everything else, so that lines are matched with lines.
constexpr int LineBreakMatch = 1000;
// Counted per digit or letter and set above CharacterMatch, so that a numeral taken whole beats
// its letters matched singly: xi against xii gives 3 * 20 = 60 as a number, but at most 2 * 10 =
// 20 as characters.
constexpr int NumberLetterMatch = 20;
constexpr int SectionLetterMatch = 15;
// Above zero but below the other match scores: two unlike numbers are set against each other
// instead of becoming two separate gaps, yet they give way to a real match.
constexpr int NumberFallback = 3;

// How far a number may move from member to member: a page number while the part has hardly any history, a section
// number once it has; and the highest values that either may take.
constexpr int PageNumberStep = 15;
constexpr int SectionNumberStep = 3;
constexpr int SmallRomanLimit = 99;
// Also bounds decimal numbers, once the part that holds one has more than one living member.
constexpr int RomanLimit = 999;
constexpr int SectionNumberEnd = 1000;
// A part with fewer living members than this still follows the page.
constexpr int SettledLiveCount = 2;

// The walk back takes a short exact match between two varying stretches into them, unless it is this long.
constexpr int SolidMatchLength = 3;

// Fixed moves are zero or negative because a positive move encodes how many parts and elements a
// number spans. NumberStep tells the two apart by the sign alone, so a new fixed move must not be
// positive.
constexpr int MoveStart = 0;
constexpr int MoveElement = -1;
constexpr int MovePart = -2;
constexpr int MoveDiagonal = -3;

bool IsStaticKind(Kind kind)
{
    return kind == Kind::StaticChar || kind == Kind::StaticNumber || kind == Kind::Spaces || kind == Kind::LineBreak ||
           kind == Kind::Spacing;
}

// Numbers and line breaks are left out, so CountStaticDiagonal stops at them and a varying stretch
// cannot swallow a matched number or line break.
bool IsDiagonalStatic(Kind kind)
{
    return kind == Kind::StaticChar || kind == Kind::Spaces || kind == Kind::Spacing;
}

int Decoded(int value)
{
    return CRtPattern::DecodeValue(value);
}

bool IsRoman(int value)
{
    return CRtPattern::IsRomanValue(value);
}

// Tests minValue alone and so relies on both ends of the range being set together, as NumberStep
// and EmitStretch do.
bool HasValue(const CRtPatternPart& part)
{
    return part.minValue != CRtPattern::NoValue;
}

} // namespace

// Cell (row, column) holds the best score for the first `row` parts against the first `column`
// elements, with the move that led there and the kind of the match. Row 0 and column 0 stand for
// nothing taken yet, hence one row and one column more than there are items. WalkBack later needs
// only the moves and kinds.
void CRtPattern::FillMatrix()
{
    // The candidate was cleared, so every cell starts as the default one.
    TSL_ASSERT(matrix.IsEmpty());
    rows = parts.Size() + 1;
    columns = candidateElements.Size() + 1;
    matrix.SetSize(rows * columns);
    for (int row = 1; row < rows; ++row) {
        // Along the borders one side is used up, so the only way back is to drop parts (column 0)
        // or elements (row 0).
        Cell(row, 0).move = MovePart;
    }
    for (int column = 1; column < columns; ++column) {
        Cell(0, column).move = MoveElement;
    }
    Cell(0, 0).move = MoveStart;
    // Every cell asks for the character of its part and its element and of the ones after them, and whether the
    // element is one that spaces, line breaks or numbers match; they are read once.
    const CMatchCodes partCodes = CharacterCodes(parts, text);
    const CMatchCodes elementCodes = CharacterCodes(candidateElements, candidateText);
    Tsl::CFastArray<bool, InlineCodes> hasOtherRules;
    for (const CRtPatternElement& element : candidateElements) {
        hasOtherRules.Add(element.kind == Kind::Spaces || element.kind == Kind::LineBreak ||
                          element.kind == Kind::StaticNumber || (element.flags & RtPatternFlag::RomanEnd) != 0);
    }
    CCell* const cells = matrix.begin();
    const int* const elementCode = elementCodes.begin();
    const bool* const byElement = hasOtherRules.begin();
    // Rows go from top to bottom and cells from left to right, because a cell reads its left,
    // upper and diagonal neighbours, and a roman numeral reads a cell several places further back.
    for (int row = 0; row + 1 < rows; ++row) {
        // The cells of the first `row` parts, and those of one part more, which this row fills.
        const CCell* const above = cells + row * columns;
        CCell* const current = cells + (row + 1) * columns;
        const int partCode = partCodes[row];
        const int nextPartCode = partCodes[row + 1];
        for (int column = 0; column + 1 < columns; ++column) {
            const int left = current[column].score;
            const int up = above[column + 1].score;
            // The starting proposal skips one part or one element and adds no score. On a tie the
            // part is skipped.
            CProposal best{std::max(left, up), left > up ? MoveElement : MovePart, Kind::Variable};
            // The same character; a match that would start a new run must be followed by the same kind of thing on
            // both sides.
            if (partCode != NoCharacter && partCode == elementCode[column] &&
                (above[column].kind != Kind::Variable || nextPartCode == elementCode[column + 1])) {
                // After a varying cell, the first character of ab is not matched with that of ac,
                // since b and c differ. If a space follows the a on both sides it is matched,
                // because both next codes are then NoCharacter.
                Propose(best, {above[column].score + CharacterMatch, MoveDiagonal, Kind::StaticChar});
            }
            // Comes after the character match, which therefore wins a tie. The last letter of a
            // roman numeral may be offered both ways, as a character and as the end of a number.
            if (byElement[column]) {
                ProposeByElement(best, row, column);
            }
            current[column + 1] = {best.score, best.move, best.kind};
        }
    }
}

template<class TItems>
CRtPattern::CMatchCodes CRtPattern::CharacterCodes(const TItems& items, const Tsl::CUnicodeString& itemsText)
{
    CMatchCodes codes;
    // One code more than there are items: the closing NoCharacter lets FillMatrix look one place
    // ahead from the last item, and makes the ends of both texts count as alike.
    codes.SetSize(items.Size() + 1);
    for (int index = 0; index < items.Size(); ++index) {
        codes[index] = items[index].kind == Kind::StaticChar ? itemsText[items[index].start] : NoCharacter;
    }
    codes[items.Size()] = NoCharacter;
    return codes;
}

void CRtPattern::Propose(CProposal& best, const CProposal& proposal) const
{
    // Only a strictly higher score replaces the best, so among equal proposals the earliest stands
    // and the order of the calls matters.
    if (proposal.score > best.score) {
        best = proposal;
    }
}

// The rules of an element of spaces, a line break or a number, for the cell of the first `row` + 1 parts and the
// first `column` + 1 elements.
void CRtPattern::ProposeByElement(CProposal& best, int row, int column) const
{
    const CRtPatternElement& element = candidateElements[column];
    if (element.kind == Kind::Spaces) {
        ProposeSpaces(best, row, column);
    } else if (element.kind == Kind::LineBreak) {
        if (parts[row].kind == Kind::LineBreak) {
            Propose(best, {Score(row, column) + LineBreakMatch, MoveDiagonal, Kind::LineBreak});
        }
    } else {
        ProposeNumber(best, row, column);
    }
}

void CRtPattern::ProposeSpaces(CProposal& best, int row, int column) const
{
    const CRtPatternPart& part = parts[row];
    const CRtPatternElement& element = candidateElements[column];
    TSL_ASSERT(element.kind == Kind::Spaces);
    // Equal runs of spaces stay Spaces. Unequal ones turn the part into Spacing, which from then
    // on takes spaces of whatever width for the lower score and does not become Spaces again.
    if (part.kind == Kind::Spaces) {
        const bool isEqual = text.View(part.start, part.end - part.start) ==
                             candidateText.View(element.start, element.end - element.start);
        if (isEqual) {
            const bool isPlain = (element.flags & RtPatternFlag::PlainSpace) != 0;
            Propose(best,
                    {Score(row, column) + (isPlain ? PlainSpaceMatch : EqualSpacesMatch), MoveDiagonal, Kind::Spaces});
        } else {
            Propose(best, {Score(row, column) + SpacingMatch, MoveDiagonal, Kind::Spacing});
        }
    } else if (part.kind == Kind::Spacing) {
        Propose(best, {Score(row, column) + SpacingMatch, MoveDiagonal, Kind::Spacing});
    }
}

void CRtPattern::ProposeNumber(CProposal& best, int row, int column) const
{
    const CRtPatternElement& element = candidateElements[column];
    const bool isDecimal = element.kind == Kind::StaticNumber;
    // A roman numeral is handled only at its last letter, which carries the value; at its other
    // letters nothing is proposed.
    if (!isDecimal && (element.flags & RtPatternFlag::RomanEnd) == 0) {
        return;
    }
    TSL_ASSERT(element.value != NoValue);
    int first = column;
    if (!isDecimal) {
        // Goes back to the first letter of the numeral and stops at a letter marked RomanEnd,
        // which belongs to the numeral before. With xiv in elements 3 to 5 and `column` 5, `first`
        // becomes 3 and the length 3.
        while (first > 0 && (candidateElements[first - 1].flags & RtPatternFlag::Roman) != 0 &&
               (candidateElements[first - 1].flags & RtPatternFlag::RomanEnd) == 0) {
            --first;
        }
    }
    // A decimal number counts its digits, a roman numeral its letters, which are elements of their own.
    const int length = isDecimal ? element.end - element.start : column - first + 1;
    const CRtPatternPart& part = parts[row];
    // Kinds not named here, such as Variable or Spaces, get no proposal, so a number opposite them
    // ends up in a gap.
    if (part.kind == Kind::StaticChar && (part.flags & RtPatternFlag::RomanEnd) != 0) {
        ProposeAfterRomanPart(best, row, column, first, length);
    } else if (part.kind == Kind::StaticNumber) {
        ProposeAfterStaticNumber(best, row, column, first, length);
    } else if (part.kind == Kind::PageNumber) {
        ProposeAfterPageNumber(best, row, column, first, length);
    } else if (part.kind == Kind::SectionNumber) {
        ProposeAfterSectionNumber(best, row, column, first, length);
    }
}

// The pattern holds a roman numeral as letters, the last of which carries its value.
void CRtPattern::ProposeAfterRomanPart(CProposal& best, int row, int column, int first, int length) const
{
    const CRtPatternPart& part = parts[row];
    const CRtPatternElement& element = candidateElements[column];
    TSL_ASSERT(part.minValue == part.maxValue && part.minValue != NoValue);
    int firstPart = row;
    // The numeral of the pattern is measured like that of the candidate, so that both can be
    // replaced as wholes by a single number part.
    while (firstPart > 0 && (parts[firstPart - 1].flags & RtPatternFlag::Roman) != 0 &&
           (parts[firstPart - 1].flags & RtPatternFlag::RomanEnd) == 0) {
        --firstPart;
    }
    const bool isNew = LiveCount(part) < SettledLiveCount;
    // Between two roman numerals, the step is taken from the stored values and the limits are
    // checked on the decoded ones. A step of 0 is refused, which leaves equal numerals to be
    // matched letter by letter and stay static text.
    if (IsRoman(element.value)) {
        const int capitals = RtPatternFlag::RomanCapital;
        const bool sameCase = (part.flags & capitals) == (element.flags & capitals);
        const bool clashingForms =
            ((part.flags & RtPatternFlag::RomanSubtractive) != 0 && (element.flags & RtPatternFlag::RomanNotPlain)) ||
            ((part.flags & RtPatternFlag::RomanNotPlain) != 0 && (element.flags & RtPatternFlag::RomanSubtractive));
        const int step = std::abs(element.value - part.minValue);
        const int limit = isNew ? SmallRomanLimit : RomanLimit;
        if (!sameCase || clashingForms || step == 0 || step > (isNew ? PageNumberStep : SectionNumberStep) ||
            Decoded(element.value) > limit || Decoded(part.minValue) > limit) {
            return;
        }
    } else if (!(LiveCount(part) <= 1 && element.value < PageNumberStep && Decoded(part.minValue) <= SmallRomanLimit)) {
        return;
    }
    // The longer numeral sets the score, so ix followed by xii counts 3 letters: 60 as a page
    // number, 45 as a section number.
    const int letters = std::max(row - firstPart + 1, length);
    // The move packs both spans as (parts - 1) * columns + elements. At least one element is taken
    // and fewer than `columns`, so the move is positive and divides back exactly: 2 parts and 3
    // elements with 10 columns give 13.
    Propose(best, {Score(firstPart, first) + letters * (isNew ? NumberLetterMatch : SectionLetterMatch),
                   (row - firstPart) * columns + (column - first + 1), isNew ? Kind::PageNumber : Kind::SectionNumber});
}

void CRtPattern::ProposeAfterStaticNumber(CProposal& best, int row, int column, int first, int length) const
{
    const CRtPatternPart& part = parts[row];
    const CRtPatternElement& element = candidateElements[column];
    TSL_ASSERT(part.minValue == part.maxValue && part.minValue != NoValue);
    const int live = LiveCount(part);
    // When pattern and candidate are both nothing but a page number and there is hardly any
    // history, the step and the limits below are not applied.
    const bool onlyPageNumber = isOnlyPageNumber && candidateIsOnlyPageNumber && live < SettledLiveCount;
    const int partLength = part.end - part.start;
    // The diagonal move takes exactly one element. That fits a decimal number, for which `first`
    // equals `column`, but not a numeral of several letters, so the fallback is proposed for
    // decimals only.
    const CProposal fallback{Score(row, first) + NumberFallback, MoveDiagonal, Kind::Variable};
    if (!IsRoman(element.value)) {
        // The same number again stays static text, with 20 for each digit: 12 against 12 adds 40.
        if (element.value == part.minValue) {
            Propose(best, {Score(row, column) + NumberLetterMatch * length, MoveDiagonal, Kind::StaticNumber});
            return;
        }
        // More than one living member makes the number a section number with a step of 3,
        // otherwise it is a page number with a step of 15. With one member, 12 may go to 27, but
        // 28 gets the fallback; with three, 4 may go to 7 but not to 8.
        const bool isWide = live > 1;
        const int limit = isWide ? RomanLimit : maxPageNumber;
        const int step = std::abs(element.value - part.minValue);
        if (!onlyPageNumber &&
            (step > (isWide ? SectionNumberStep : PageNumberStep) || element.value > limit || part.minValue > limit)) {
            Propose(best, fallback);
            return;
        }
        // One part is taken, so the part span in the move is 0 and only the element count is left.
        // From 9 to 10 the longer number counts: 2 * 20 = 40.
        Propose(best,
                {Score(row, first) + std::max(partLength, length) * (isWide ? SectionLetterMatch : NumberLetterMatch),
                 column - first + 1, isWide ? Kind::SectionNumber : Kind::PageNumber});
        return;
    }
    // A roman numeral after a decimal number can only be a page number, and only early on, while
    // the part has at most one living member and, unless both texts are mere page numbers, its
    // number is at most 15.
    if (live > 1 || (!onlyPageNumber && part.minValue > PageNumberStep)) {
        return;
    }
    Propose(best, {Score(row, first) + NumberLetterMatch * std::max(partLength, length), column - first + 1,
                   Kind::PageNumber});
}

// A roman numeral after a page-number part: a value met before is a section number, a new one must follow the part.
bool CRtPattern::RomanFollowsPageNumber(const CRtPatternPart& part, int value) const
{
    if (isOnlyPageNumber && candidateIsOnlyPageNumber) {
        return true;
    }
    // `value` is already decoded. If the highest value so far decodes to 20, then 35 is accepted
    // and 36 refused.
    if (!HasValue(part) || value > SmallRomanLimit || value - Decoded(part.maxValue) > PageNumberStep) {
        return false;
    }
    // Below a roman range the numeral may lie at most 15 under the minimum. If the minimum is
    // decimal, both numbers must be small, since the two notations count separately.
    return IsRoman(part.minValue) ? Decoded(part.minValue) - value <= PageNumberStep
                                  : part.minValue < PageNumberStep && value <= PageNumberStep;
}

bool CRtPattern::DecimalFollowsPageNumber(const CRtPatternPart& part, int value) const
{
    if ((isOnlyPageNumber && candidateIsOnlyPageNumber) || !HasValue(part)) {
        return true;
    }
    if (part.maxValue < 0) {
        return value <= PageNumberStep;
    }
    // Only the distance beyond either end is limited; a value inside the range passes. With a
    // maximum of 40, 55 is accepted and 56 refused.
    return Decoded(part.minValue) - value <= PageNumberStep && value - part.maxValue <= PageNumberStep;
}

void CRtPattern::ProposeAfterPageNumber(CProposal& best, int row, int column, int first, int length) const
{
    const CRtPatternPart& part = parts[row];
    const CRtPatternElement& element = candidateElements[column];
    const int value = Decoded(element.value);
    if (IsRoman(element.value)) {
        // A numeral that repeats either end of the range turns the part into a section number,
        // with the lower score per letter.
        if (HasValue(part) && IsRoman(part.maxValue) &&
            (element.value == part.minValue || element.value == part.maxValue)) {
            if (value < RomanLimit && Decoded(part.maxValue) < RomanLimit) {
                Propose(best,
                        {Score(row, first) + SectionLetterMatch * length, column - first + 1, Kind::SectionNumber});
            }
        } else if (RomanFollowsPageNumber(part, value)) {
            Propose(best, {Score(row, first) + NumberLetterMatch * length, column - first + 1, Kind::PageNumber});
        }
        return;
    }
    // A decimal number equal to either end gets no proposal, and the two fall into a gap. Only the
    // ends are known: in a range of 3 to 9, another 9 is refused but 5 is accepted, even if it was
    // met before.
    const bool isRepeated = !IsRoman(part.minValue) && !IsRoman(part.maxValue) &&
                            (element.value == part.minValue || element.value == part.maxValue);
    if (!isRepeated && element.value <= maxPageNumber && DecimalFollowsPageNumber(part, element.value)) {
        Propose(best, {Score(row, column) + NumberLetterMatch * length, column - first + 1, Kind::PageNumber});
    }
}

void CRtPattern::ProposeAfterSectionNumber(CProposal& best, int row, int column, int first, int length) const
{
    const CRtPatternPart& part = parts[row];
    const CRtPatternElement& element = candidateElements[column];
    TSL_ASSERT(IsRoman(part.minValue) == IsRoman(part.maxValue));
    // A section number keeps its notation: a roman numeral and a decimal number are not even given
    // the fallback.
    if (IsRoman(element.value) != IsRoman(part.minValue)) {
        return;
    }
    // The range may grow by 3 at either end, so a part that has run from 4 to 6 accepts 1 to 9.
    const bool isOutside = element.value < part.minValue - SectionNumberStep ||
                           element.value > part.maxValue + SectionNumberStep ||
                           Decoded(element.value) >= SectionNumberEnd;
    if (isOutside) {
        if (!IsRoman(element.value)) {
            Propose(best, {Score(row, first) + NumberFallback, MoveDiagonal, Kind::Variable});
        }
        return;
    }
    Propose(best, {Score(row, first) + SectionLetterMatch * length, column - first + 1, Kind::SectionNumber});
}

// Walking back

void CRtPattern::WalkBack()
{
    // Merged parts are appended from the end of the texts to the start, and AppendMerged checks
    // each against the one before it, so the list must begin empty.
    mergedParts.DeleteAll();
    int row = rows - 1;
    int column = columns - 1;
    while (row > 0 || column > 0) {
        // GapStep takes cells that vary, DiagonalStep matches of one part with one element,
        // NumberStep the positive moves. Each leaves `row` and `column` alone when it gives false;
        // one of them has to move, or the loop would not end.
        const bool moved = GapStep(row, column) || DiagonalStep(row, column) || NumberStep(row, column);
        TSL_ASSERT(moved);
    }
}

// How many of the cells from (row, column) back along the diagonal, up to SolidMatchLength, match characters or
// spaces; `firstSpaces` becomes the count before the first that matches spaces, or stays NotFound.
int CRtPattern::CountStaticDiagonal(int row, int column, int& firstSpaces) const
{
    firstSpaces = Tsl::NotFound;
    int count = 0;
    while (count < SolidMatchLength && row - count > 0 && column - count > 0) {
        const CCell& cell = Cell(row - count, column - count);
        if (cell.move != MoveDiagonal || !IsDiagonalStatic(cell.kind)) {
            break;
        }
        // Counts backwards from the starting cell: for a character, a space and a character the
        // result is 3 and `firstSpaces` is 1.
        if (firstSpaces == Tsl::NotFound && cell.kind != Kind::StaticChar) {
            firstSpaces = count;
        }
        ++count;
    }
    return count;
}

// At a matched cell reached from a varying stretch: the walk goes on through a short match that has a varying cell
// before it, or else stops, taking in the static characters before the first space when the stretch has both parts
// and elements. Answers whether the walk goes on.
bool CRtPattern::PassShortMatch(int& row, int& column, bool hasParts, bool hasElements) const
{
    int firstSpaces = Tsl::NotFound;
    const int count = CountStaticDiagonal(row, column, firstSpaces);
    if (count >= SolidMatchLength) {
        return false;
    }
    // A short match at the very start of both texts stands between nothing varying and is kept.
    const bool isAtStart = row == count && column == count;
    // One or two matched cells with a varying cell before them are passed over, so both stretches
    // and the chance match between them become one varying part.
    if (count > 0 && !isAtStart && Cell(row - count, column - count).kind == Kind::Variable) {
        row -= count;
        column -= count;
        return true;
    }
    // The match is not enclosed by varying cells, but its characters up to the first space may
    // still belong to the varying word. With a character and then a space, the stretch grows by 1
    // and the space stays matched.
    if (hasParts && hasElements) {
        const int back = firstSpaces != Tsl::NotFound ? firstSpaces : count;
        row -= back;
        column -= back;
    }
    return false;
}

// Follows the moves of varying cells; gives false when the cell at (row, column) does not vary.
bool CRtPattern::TakeVaryingCell(int& row, int& column, bool isFirst, bool& ended) const
{
    const CCell& cell = Cell(row, column);
    if (cell.kind != Kind::Variable) {
        return false;
    }
    const bool takesElement = cell.move == MoveElement || cell.move == MoveDiagonal;
    const bool takesPart = cell.move == MovePart || cell.move == MoveDiagonal;
    TSL_ASSERT(takesElement || takesPart);
    // The last item taken at (row, column) has the index `column` - 1 or `row` - 1, because cells
    // count items and not positions.
    const bool elementBreak = takesElement && candidateElements[column - 1].kind == Kind::LineBreak;
    const bool partBreak = takesPart && parts[row - 1].kind == Kind::LineBreak;
    TSL_ASSERT(!(elementBreak && partBreak && cell.move == MoveDiagonal));
    if (elementBreak || partBreak) {
        // A line break ends the stretch; alone, it is a stretch of its own.
        if (isFirst) {
            elementBreak ? --column : --row;
        }
        ended = true;
        return true;
    }
    column -= takesElement ? 1 : 0;
    row -= takesPart ? 1 : 0;
    return true;
}

bool CRtPattern::GapStep(int& row, int& column)
{
    const int startRow = row;
    const int startColumn = column;
    // Works on copies, so that `row` and `column` stay untouched when nothing was taken and the
    // other steps can try the same cell.
    int r = row;
    int c = column;
    while (r > 0 || c > 0) {
        const bool isFirst = r == startRow && c == startColumn;
        bool ended = false;
        if (TakeVaryingCell(r, c, isFirst, ended)) {
            if (ended) {
                break;
            }
            continue;
        }
        // A walk that has taken nothing leaves a matched cell to the other steps.
        if (isFirst || !PassShortMatch(r, c, r < startRow, c < startColumn)) {
            break;
        }
    }
    if (r == startRow && c == startColumn) {
        return false;
    }
    EmitStretch(r, startRow, c, startColumn);
    row = r;
    column = c;
    return true;
}

bool CRtPattern::DiagonalStep(int& row, int& column)
{
    if (Cell(row, column).move != MoveDiagonal) {
        return false;
    }
    bool moved = false;
    bool tookOther = false;
    while (row > 0 && column > 0 && Cell(row, column).move == MoveDiagonal) {
        const CCell& cell = Cell(row, column);
        // The varying cell is left to GapStep, which WalkBack tries first on its next round.
        if (cell.kind == Kind::Variable) {
            break;
        }
        TSL_ASSERT(IsStaticKind(cell.kind));
        if (tookOther && cell.kind == Kind::StaticChar) {
            const bool nextIsChar =
                row + 1 < rows && column + 1 < columns && Cell(row + 1, column + 1).kind == Kind::StaticChar;
            const auto isVariableBefore = [this, row, column](int back) {
                return row - back > 0 && column - back > 0 && Cell(row - back, column - back).kind == Kind::Variable;
            };
            if (!nextIsChar && (isVariableBefore(1) || isVariableBefore(2))) {
                break;
            }
        }
        tookOther = tookOther || cell.kind != Kind::StaticChar;
        AppendMerged(row - 1, row, column - 1, column, cell.kind);
        --row;
        --column;
        moved = true;
    }
    return moved;
}

bool CRtPattern::NumberStep(int& row, int& column)
{
    const CCell& cell = Cell(row, column);
    if (cell.move <= 0) {
        return false;
    }
    // Undoes the packing of the proposals: 13 with 10 columns gives a part span of 1, which means
    // 2 parts, and 3 elements.
    const int partSpan = cell.move / columns;
    const int elementSpan = cell.move % columns;
    TSL_ASSERT(row - partSpan - 1 >= 0 && column - elementSpan >= 0);
    AppendMerged(row - partSpan - 1, row, column - elementSpan, column, cell.kind);
    CRtPatternPart& merged = mergedParts.Last();
    // Only the last letter of a roman numeral carries its value, so the range is widened from the
    // last part and the last element taken.
    const CRtPatternPart& lastPart = parts[row - 1];
    const CRtPatternElement& lastElement = candidateElements[column - 1];
    if (cell.kind == Kind::PageNumber || cell.kind == Kind::SectionNumber) {
        merged.minValue = std::min(lastPart.minValue, lastElement.value);
        merged.maxValue = std::max(lastPart.maxValue, lastElement.value);
        for (const int flag :
             {RtPatternFlag::RomanCapital, RtPatternFlag::RomanSubtractive, RtPatternFlag::RomanNotPlain}) {
            if (((lastPart.flags | lastElement.flags) & flag) != 0) {
                merged.flags |= flag;
            }
        }
        TSL_ASSERT((merged.flags & RtPatternFlag::RomanSubtractive) == 0 ||
                   (merged.flags & RtPatternFlag::RomanNotPlain) == 0);
    }
    row -= partSpan + 1;
    column -= elementSpan;
    return true;
}

void CRtPattern::EmitStretch(int firstPart, int endPart, int firstElement, int endElement)
{
    TSL_ASSERT(firstPart < endPart || firstElement < endElement);
    const auto elements = candidateElements.Span(firstElement, endElement - firstElement);
    const auto stretchParts = parts.Span(firstPart, endPart - firstPart);
    const auto isChar = [](const auto& item) { return item.kind == Kind::StaticChar; };
    // Elements without characters that face no part keep their own kinds as new parts. The former
    // members all have nothing there, hence an `emptyCount` of all of them. The loop runs
    // backwards, like the rest of the walk.
    if (stretchParts.empty() && std::none_of(elements.begin(), elements.end(), isChar)) {
        for (int index = endElement - 1; index >= firstElement; --index) {
            const CRtPatternElement& element = candidateElements[index];
            AppendMerged(firstPart, firstPart, index, index + 1, element.kind);
            CRtPatternPart& merged = mergedParts.Last();
            merged.emptyCount = memberTexts.Size();
            merged.flags = element.flags;
            merged.minValue = element.value;
            merged.maxValue = element.value;
        }
        return;
    }
    // The mirrored case: the candidate lacks these parts, which keep their kinds and count one
    // more empty member.
    if (elements.empty() && std::none_of(stretchParts.begin(), stretchParts.end(), isChar)) {
        for (int index = endPart - 1; index >= firstPart; --index) {
            AppendMerged(index, index + 1, firstElement, firstElement, parts[index].kind);
            ++mergedParts.Last().emptyCount;
        }
        return;
    }
    if (stretchParts.size() == 1 && !elements.empty()) {
        const CRtPatternPart& part = stretchParts.front();
        const int width = part.LongestRange();
        const int textLength = elements.back().end - elements.front().start;
        const bool hasBreakOrWideSpace = std::any_of(elements.begin(), elements.end(), [](const auto& element) {
            return element.kind == Kind::LineBreak ||
                   (element.kind == Kind::Spaces && (element.flags & RtPatternFlag::PlainSpace) == 0);
        });
        // A part that has hardly varied keeps its kind despite one deviation. With no earlier
        // deviation it needs at least 6 living members, with one at least 16. The deviating text
        // must be short as well: up to 4 characters for a width of 2, and up to 8 for a width of
        // 5.
        if (part.kind != Kind::Variable && part.variedCount * 10 + 5 < memberTexts.Size() - part.emptyCount &&
            textLength <= std::min(2 * width, width + 3) && !hasBreakOrWideSpace) {
            AppendMerged(firstPart, endPart, firstElement, endElement, part.kind);
            ++mergedParts.Last().variedCount;
            return;
        }
    }
    AppendMerged(firstPart, endPart, firstElement, endElement, Kind::Variable);
    if (stretchParts.empty() || elements.empty()) {
        ++mergedParts.Last().emptyCount;
    }
}

void CRtPattern::AppendMerged(int firstPart, int endPart, int firstElement, int endElement, RtPatternPartKind kind)
{
    const int partCount = parts.Size();
    const int elementCount = candidateElements.Size();
    CRtPatternPart merged;
    merged.kind = kind;
    // Here `start` and `end` are indices of the old parts, not offsets into a text; the check at
    // the end uses them to see that the parts join up.
    merged.start = firstPart;
    merged.end = endPart;
    // Counts, flags and values carry over only when a single part keeps its kind; otherwise the
    // defaults of a new part stand until the caller fills them in.
    if (endPart - firstPart == 1 && parts[firstPart].kind == kind) {
        const CRtPatternPart& part = parts[firstPart];
        merged.flags = part.flags;
        merged.emptyCount = part.emptyCount;
        merged.variedCount = part.variedCount;
        merged.minValue = part.minValue;
        merged.maxValue = part.maxValue;
    }
    // Each former member gets its range in its own text. The positions after the last part and
    // before the first are taken from the neighbouring part, so there must be a part if there are
    // members.
    for (int member = 0; member < memberTexts.Size(); ++member) {
        const int start =
            firstPart == partCount ? parts.Last().ranges[member].end : parts[firstPart].ranges[member].start;
        const int end = endPart == 0 ? parts.First().ranges[member].start : parts[endPart - 1].ranges[member].end;
        merged.ranges.Add({start, end});
    }
    const int start = firstElement == elementCount ? candidateText.Length() : candidateElements[firstElement].start;
    const int end = endElement == 0 ? 0 : candidateElements[endElement - 1].end;
    // The candidate's range comes last, after those of the members, so the order of the ranges
    // stays the order of the members.
    merged.ranges.Add({start, end});
    if (!mergedParts.IsEmpty()) {
        // As the walk runs backwards, the part added before this one follows it in the text, and
        // must start where this one ends.
        const CRtPatternPart& next = mergedParts.Last();
        TSL_ASSERT(next.start == endPart && next.ranges.Last().start == end);
    }
    mergedParts.Add(std::move(merged));
}

} // namespace Lumora
