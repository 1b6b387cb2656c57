/*
 * Turns text into the pieces that the pattern works with: a host text becomes the parts of the
 * pattern, a candidate text becomes a list of elements. Both parsers walk the text from left to
 * right, and each step takes one piece and gives the position after it. They also keep a flag for
 * texts that hold just one page number, which starts true and can only be cleared along the way.
 * Align drops the previous candidate, parses the new one, fills the matrix and walks it back, and
 * only then marks the candidate as ready. A pattern can be copied, or asked for its host text key,
 * only while no candidate is ready.
 */
#include "runningtitles/series/RtPattern.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/SpecialChars.h"
#include "hostapi/textlayout/Text.h"
#include "lists/markers/RomeNumberHelper.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Lumora {

namespace {

using Kind = RtPatternPartKind;

constexpr char16_t LineEnd = u'\n';
constexpr char16_t Space = u' ';
constexpr char16_t Tab = u'\t';
constexpr std::u16string_view RomanLetters = u"iIvVxXlLcC";

// Page numbers beyond these are not believed: a document has at most twice as many printed pages as scanned ones,
// plus a generous start, and never five digits.
constexpr int PageNumberMargin = 1500;
constexpr int HighestPageNumber = 9999;

// Other blanks, such as a no-break space, do not count here and so become single characters in
// both parsers.
bool IsSpace(char16_t character)
{
    return character == Space || character == Tab;
}

// A roman numeral of page numbers: I, V and X only, in one case throughout.
CRomeNumberHelper PageRomeNumbers()
{
    CRomeNumberHelper helper;
    helper.mode = RomeMode::Subtractive;
    helper.letterCase = RomeCase::Consistent;
    helper.maxLetter = RomeLetter::X;
    return helper;
}

// NoValue tells the callers that the digits are not usable as a number; zero is an ordinary value.
int ReadDecimal(std::u16string_view digits)
{
    const std::optional<int> value = Tsl::ParseInt(digits);
    return value.has_value() ? *value : CRtPattern::NoValue;
}

// The end of the run of characters of `chars` from `start` that belong to the set.
template<class Predicate>
int RunEnd(std::u16string_view chars, int start, Predicate isMember)
{
    int end = start;
    while (end < static_cast<int>(chars.size()) && isMember(chars[end])) {
        ++end;
    }
    return end;
}

} // namespace

// In characters of the members' own texts; 0 while the part has no ranges, as in a host pattern
// without members.
int CRtPatternPart::LongestRange() const
{
    int longest = 0;
    for (const CRtPatternRange& range : ranges) {
        longest = std::max(longest, range.Length());
    }
    return longest;
}

// With 10 pages the limit is 2 * 10 + 1500 = 1520; from 4250 pages on the cap of 9999 holds.
CRtPattern::CRtPattern(int pageCount)
    : pageCount(pageCount), maxPageNumber(std::min(2 * pageCount + PageNumberMargin, HighestPageNumber))
{
}

CRtPattern::CRtPattern(const CRtPattern& source)
    : pageCount(source.pageCount),
      maxPageNumber(source.maxPageNumber),
      isFromHostText(source.isFromHostText),
      text(source.text),
      isOnlyPageNumber(source.isOnlyPageNumber),
      parts(source.parts),
      memberTexts(source.memberTexts)
{
    // The candidate's text, elements, merged parts and matrix are not copied, so a ready candidate
    // would be lost in the copy without notice.
    TSL_ASSERT(!source.isCandidateReady);
}

// The members in which the part is neither empty nor varied: with 5 members, 1 empty and 1 varied,
// it gives 3. This relies on no member being counted in both.
int CRtPattern::LiveCount(const CRtPatternPart& part) const
{
    return memberTexts.Size() - part.variedCount - part.emptyCount;
}

int CRtPattern::GetVariablePartCount() const
{
    return CountParts(Kind::Variable);
}

int CRtPattern::CountParts(RtPatternPartKind kind) const
{
    return static_cast<int>(
        std::count_if(parts.begin(), parts.end(), [kind](const CRtPatternPart& part) { return part.kind == kind; }));
}

Tsl::CUnicodeString CRtPattern::GetPartText(int member, int part) const
{
    TSL_ASSERT(memberTexts.IsValidIndex(member) && parts.IsValidIndex(part));
    const CRtPatternPart& found = parts[part];
    TSL_ASSERT(found.ranges.IsValidIndex(member));
    // The range counts in the member's own text, not in the pattern text, so both must be taken
    // with the same member index.
    const CRtPatternRange& range = found.ranges[member];
    return memberTexts[member].Mid(range.start, range.Length());
}

// Host texts

void CRtPattern::AddHostPart(RtPatternPartKind kind, int start, int end, int flags, int value)
{
    // The ranges stay empty, since there is no member yet. The least and greatest value start out
    // equal, both NoValue for a part that is no number.
    CRtPatternPart& part = parts.AddNew();
    part.kind = kind;
    part.start = start;
    part.end = end;
    part.flags = flags;
    part.minValue = value;
    part.maxValue = value;
}

// Makes the part that starts at `position` of a host paragraph whose text begins at `offset` of the pattern text;
// gives the position after it.
int CRtPattern::AddHostPartAt(const TextLayout::IParagraph& paragraph, int position, int offset, bool isLastParagraph,
                              int& pageNumberFields)
{
    const std::u16string_view chars = paragraph.GetChars();
    const int length = static_cast<int>(chars.size());
    const TextLayout::CTextMark mark = paragraph.GetTextMark(position);
    const char16_t character = chars[position];
    // Fields are tested before the characters, because digits shown for a field would otherwise be
    // read as a fixed number. The page count is the same on every page, so it becomes a static
    // number with a known value.
    if (mark.kind == TextLayout::TextMarkKind::PageNumber || mark.kind == TextLayout::TextMarkKind::PageCount) {
        TSL_ASSERT(mark.range.start == position && mark.range.length >= 1);
        const bool isPageNumber = mark.kind == TextLayout::TextMarkKind::PageNumber;
        AddHostPart(isPageNumber ? Kind::PageNumber : Kind::StaticNumber, offset + position, offset + mark.range.End(),
                    0, isPageNumber ? NoValue : pageCount);
        pageNumberFields += isPageNumber ? 1 : 0;
        // A page count or a second page number clears the flag.
        isOnlyPageNumber = isOnlyPageNumber && isPageNumber && pageNumberFields < 2;
        return mark.range.End();
    }
    if (character == TextLayout::LineSeparatorChar || character == LineEnd) {
        AddHostPart(Kind::LineBreak, offset + position, offset + position + 1, 0, NoValue);
        // A line break is tolerated only as the very last character of the last paragraph.
        isOnlyPageNumber = isOnlyPageNumber && isLastParagraph && position + 1 == length;
        return position + 1;
    }
    if (IsSpace(character)) {
        const int end = RunEnd(chars, position, IsSpace);
        const bool isPlain = end == position + 1 && character == Space;
        AddHostPart(Kind::Spaces, offset + position, offset + end, isPlain ? RtPatternFlag::PlainSpace : 0, NoValue);
        return end;
    }
    const int digitsEnd = RunEnd(chars, position, IsAsciiDigit);
    const int value = digitsEnd > position ? ReadDecimal(chars.substr(position, digitsEnd - position)) : NoValue;
    // When the digits give no value, just the first of them becomes a character below, and the
    // next step tries again with the shorter run.
    if (value != NoValue) {
        AddHostPart(Kind::StaticNumber, offset + position, offset + digitsEnd, 0, value);
        isOnlyPageNumber = false;
        return digitsEnd;
    }
    AddHostPart(Kind::StaticChar, offset + position, offset + position + 1, 0, NoValue);
    isOnlyPageNumber = isOnlyPageNumber && !IsLetterOrDigit(character);
    return position + 1;
}

void CRtPattern::BuildFromHostText(const TextLayout::IText& hostText)
{
    TSL_ASSERT(!isFromHostText && parts.IsEmpty() && memberTexts.IsEmpty());
    isFromHostText = true;
    isOnlyPageNumber = true;
    int pageNumberFields = 0;
    const int paragraphCount = hostText.GetParagraphCount();
    for (int index = 0; index < paragraphCount; ++index) {
        const TextLayout::IParagraph& paragraph = hostText.GetParagraph(index);
        // Must be read before the paragraph is appended: if the first paragraph has 10 characters,
        // the parts of the second start at 10. An empty paragraph adds no part.
        const int offset = text.Length();
        text += paragraph.GetChars();
        for (int position = 0; position < paragraph.GetLength();) {
            // Every branch of the step must give a position beyond the one it got, or this loop
            // would not end.
            position = AddHostPartAt(paragraph, position, offset, index == paragraphCount - 1, pageNumberFields);
        }
    }
}

std::u16string CRtPattern::HostTextKey() const
{
    TSL_ASSERT(isFromHostText && memberTexts.IsEmpty() && !isCandidateReady);
    std::u16string key(text.View());
    // Each number takes two characters, high half first: 70000 is 0x00011170 and gives 0x0001,
    // 0x1170. The unsigned cast keeps the bits of negative values such as NoValue.
    const auto add = [&key](int value) {
        const auto bits = static_cast<std::uint32_t>(value);
        key += static_cast<char16_t>(bits >> 16);
        key += static_cast<char16_t>(bits & 0xFFFF);
    };
    // The highest page number follows from the page count, so it needs no entry of its own.
    add(pageCount);
    add(isOnlyPageNumber ? 1 : 0);
    for (const CRtPatternPart& part : parts) {
        // Data that depends on members is left out of the key, which is right only while there is
        // none.
        TSL_ASSERT(part.ranges.IsEmpty() && part.emptyCount == 0 && part.variedCount == 0);
        for (const int value :
             {static_cast<int>(part.kind), part.start, part.end, part.flags, part.minValue, part.maxValue}) {
            add(value);
        }
    }
    return key;
}

// Candidate parse

// The roman numeral that starts at `start`, as one element for each letter; the position after it, or `start` when
// no numeral stands there.
int CRtPattern::ParseRoman(int start, int& numbers)
{
    const int length = candidateText.Length();
    int end = start;
    while (end < length && IsAmong(candidateText[end], RomanLetters)) {
        ++end;
    }
    // The run must be a whole word. In "mix" the run "ix" follows a letter and is refused; so is
    // every later start inside a word.
    const bool isApart = (start == 0 || !IsLetterOrDigit(candidateText[start - 1])) &&
                         (end == length || !IsLetterOrDigit(candidateText[end]));
    if (!isApart) {
        return start;
    }
    const std::optional<CRomeNumber> numeral = PageRomeNumbers().ToNumber(candidateText.View(start, end - start));
    if (!numeral.has_value()) {
        return start;
    }
    int flags = RtPatternFlag::Roman;
    flags |= numeral->isCapital ? RtPatternFlag::RomanCapital : 0;
    flags |= numeral->isAdditive ? 0 : RtPatternFlag::RomanSubtractive;
    for (int position = start; position < end; ++position) {
        candidateElements.Add({Kind::StaticChar, position, position + 1, flags, NoValue});
    }
    candidateElements.Last().flags |= RtPatternFlag::RomanEnd;
    // Only the last letter carries the value: "xii" gives three elements, the last with 12 - 10000
    // = -9988. Being below NoValue, it is told from a decimal number by its sign alone, and
    // DecodeValue gives 12 back.
    candidateElements.Last().value = numeral->value - RomanOffset;
    // The numeral counts as one number, however many letters it has.
    ++numbers;
    return end;
}

// Makes the element or elements that start at `position` of the candidate text; gives the position after them.
int CRtPattern::ParseElementAt(int position, int& numbers)
{
    const std::u16string_view chars = candidateText;
    const int length = candidateText.Length();
    const char16_t character = chars[position];
    if (character == LineEnd) {
        candidateElements.Add({Kind::LineBreak, position, position + 1, RtPatternFlag::LineBreak, NoValue});
        ++candidateLineBreaks;
        candidateIsOnlyPageNumber = candidateIsOnlyPageNumber && position + 1 == length;
        return position + 1;
    }
    if (IsSpace(character)) {
        const int end = RunEnd(chars, position, IsSpace);
        const bool isPlain = end == position + 1 && character == Space;
        candidateElements.Add({Kind::Spaces, position, end, isPlain ? RtPatternFlag::PlainSpace : 0, NoValue});
        return end;
    }
    const int digitsEnd = RunEnd(chars, position, IsAsciiDigit);
    const int value = digitsEnd > position ? ReadDecimal(chars.substr(position, digitsEnd - position)) : NoValue;
    if (value != NoValue) {
        candidateElements.Add({Kind::StaticNumber, position, digitsEnd, 0, value});
        ++numbers;
        // A decimal number must stay below the limit: with 10 pages, 1519 passes and 1520 does
        // not. Roman numerals are not tested against it.
        candidateIsOnlyPageNumber = candidateIsOnlyPageNumber && value < maxPageNumber;
        return digitsEnd;
    }
    if (IsAmong(character, RomanLetters)) {
        // A result equal to the position means that no numeral was found and no element added, so
        // the letter is taken as a plain character below.
        if (const int romanEnd = ParseRoman(position, numbers); romanEnd > position) {
            return romanEnd;
        }
    }
    candidateElements.Add({Kind::StaticChar, position, position + 1, 0, NoValue});
    candidateIsOnlyPageNumber = candidateIsOnlyPageNumber && !IsLetterOrDigit(character);
    return position + 1;
}

void CRtPattern::ParseCandidate()
{
    candidateElements.DeleteAll();
    candidateIsOnlyPageNumber = true;
    candidateLineBreaks = 0;
    int numbers = 0;
    for (int position = 0; position < candidateText.Length();) {
        position = ParseElementAt(position, numbers);
    }
    // The count can be judged only at the end: "- 12 -" has one number and keeps the flag, "12 /
    // 40" has two and loses it, and bare punctuation has none.
    candidateIsOnlyPageNumber = candidateIsOnlyPageNumber && numbers == 1;
}

void CRtPattern::Align(const Tsl::CUnicodeString& candidate)
{
    ClearCandidate();
    candidateText = candidate;
    ParseCandidate();
    // The first candidate of a pattern without host text has nothing to be aligned with, so its
    // elements are ready but the merged parts stay empty.
    if (!IsEmptyPattern()) {
        FillMatrix();
        WalkBack();
    }
    isCandidateReady = true;
}

// The page number flag and the line break count keep their old values here; ParseCandidate resets
// them, so they mean something only after Align.
void CRtPattern::ClearCandidate()
{
    candidateText.DeleteAll();
    candidateElements.DeleteAll();
    mergedParts.DeleteAll();
    matrix.DeleteAll();
    matrix.SetBufferSize(0);
    rows = 0;
    columns = 0;
    isCandidateReady = false;
}

} // namespace Lumora
