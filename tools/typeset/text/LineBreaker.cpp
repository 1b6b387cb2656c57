/*
 * Splits a paragraph's sorts into lines by filling each until a sort no longer fits and then
 * looking back for a place to break. While a line fills, the room left before each sort is noted,
 * and the search for a break relies on those notes. If the word that does not fit would leave too
 * large a gap, it is hyphenated, or in justified text it may be allowed to stick out.
 */
#include "tools/typeset/text/LineBreaker.h"

#include "tools/typeset/text/Tabs.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <optional>

namespace Typeset {

namespace {

// A word is left whole when the line lacks less than this without it.
constexpr double HyphenationZoneEms = 1.6;
// A line that lacks more than this is too loose to be justified.
constexpr double LooseLineEms = 5;
constexpr int MinLettersBeforeHyphen = 2;
constexpr int MinLettersAfterHyphen = 3;

bool IsVowel(char32_t code)
{
    return std::u32string_view(U"aeiouyаеиоуыэюя").find(code) != std::u32string_view::npos;
}

class CLineBreaker {
public:
    CLineBreaker(std::span<const CSort> sorts, const CParagraphFormat& format, CTypeCase& typeCase)
        : sorts(sorts), count(static_cast<int>(sorts.size())), format(format), typeCase(typeCase), rooms(count + 1)
    {
    }

    std::vector<CLineRange> BreakAll();

private:
    const std::span<const CSort> sorts;
    const int count;
    const CParagraphFormat& format;
    CTypeCase& typeCase;
    // For each sort of the current line, how much of the line is left if it ends before that sort.
    std::vector<double> rooms;

    CLineRange FillLine(int start, int lineIndex);
    CLineRange CutBefore(int start, int overflow) const;
    std::optional<CLineRange> Overhang(int start, int wordStart) const;
    bool CanBreakBefore(int index) const;
    bool CanHyphenateBefore(int index) const;
};

std::vector<CLineRange> CLineBreaker::BreakAll()
{
    std::vector<CLineRange> lines;
    // Start may equal the count, so an empty text still gives one empty line and a newline at the
    // end is followed by an empty last line.
    for (int start = 0; start <= count;) {
        CLineRange line = FillLine(start, static_cast<int>(lines.size()));
        // A forced end skips its newline. At the end of the text the same step takes start past
        // the count and ends the loop.
        start = line.ending == LineEnding::Forced ? line.end + 1 : line.end;
        // Trimmed after the next start is fixed, so these spaces belong to neither line.
        while (line.end > line.start && sorts[line.end - 1].IsSpace()) {
            line.end--;
        }
        lines.push_back(line);
    }
    return lines;
}

CLineRange CLineBreaker::FillLine(int start, int lineIndex)
{
    // Spaces in justified text may shrink, so they count at their least width. With a minSpace of
    // 0.8 a space of 10 pixels takes up 8.
    const double spaceShare = format.alignment == Alignment::Justified ? format.habits.minSpace : 1;
    const double lineEnd = format.LineEnd(lineIndex);
    double pen = format.LineStart(lineIndex);
    for (int i = start; i < count; i++) {
        rooms[i] = lineEnd - pen;
        const CSort& sort = sorts[i];
        if (sort.code == U'\n') {
            return {start, i};
        }
        if (sort.IsTab()) {
            const CTabGap gap = MeasureTab(sorts.subspan(i), pen, format, typeCase);
            pen = gap.end;
            // What hangs on a stop at the margin, such as a page number, stays with this line.
            if (gap.stop.alignment == TabAlignment::End && gap.stop.position >= lineEnd) {
                const auto rest = sorts.subspan(i);
                return {start, i + static_cast<int>(std::ranges::find(rest, U'\n', &CSort::code) - rest.begin())};
            }
        } else if (sort.IsSpace()) {
            // Spaces may run past the end of the line without causing a break, as they are trimmed
            // there.
            pen += sort.advance * spaceShare;
        } else if (pen += sort.advance; pen > lineEnd && i > start) {
            return CutBefore(start, i);
        }
    }
    return {start, count};
}

CLineRange CLineBreaker::CutBefore(int start, int overflow) const
{
    int wordStart = overflow;
    while (wordStart > start && !CanBreakBefore(wordStart)) {
        wordStart--;
    }
    // The word fills the whole line and has no place to break, so it is cut right before the sort
    // that does not fit.
    if (wordStart == start) {
        return {start, overflow, LineEnding::Wrapped};
    }
    const CTextStyle& style = sorts[overflow].style;
    // With an em of 40 pixels the zone is 64: a line lacking 50 without the word is left as it is,
    // and one lacking 80 tries a hyphen.
    if (format.habits.hyphenates && rooms[wordStart] > typeCase.Pixels(style.size * HyphenationZoneEms)) {
        const double hyphenWidth = MakeSort({U'-', style}, typeCase).advance;
        // Goes backwards to keep as much of the word as possible on this line. The lower bound
        // also keeps the letters that CanHyphenateBefore looks back at within the word.
        for (int i = overflow; i >= wordStart + MinLettersBeforeHyphen; i--) {
            if (rooms[i] >= hyphenWidth && CanHyphenateBefore(i)) {
                return {start, i, LineEnding::Hyphenated};
            }
        }
    }
    return Overhang(start, wordStart).value_or(CLineRange{start, wordStart, LineEnding::Wrapped});
}

std::optional<CLineRange> CLineBreaker::Overhang(int start, int wordStart) const
{
    const double em = typeCase.Pixels(sorts[wordStart].style.size);
    if (format.alignment != Alignment::Justified || rooms[wordStart] < LooseLineEms * em) {
        return std::nullopt;
    }
    // With an em of 40 and a maxOverhang of 0.5, a line lacking 220 may take up to 240 pixels
    // more, 20 of them past its end. The sorts up to the next break place must fit into that, or
    // the word goes to the next line.
    double room = rooms[wordStart] + format.habits.maxOverhang * em;
    for (int end = wordStart; room >= 0; end++) {
        if (end == count || sorts[end].code == U'\n') {
            return CLineRange{start, end, LineEnding::Forced};
        }
        // The place at wordStart is itself a break, so only later ones count.
        if (end > wordStart && CanBreakBefore(end)) {
            return CLineRange{start, end, LineEnding::Wrapped};
        }
        room -= sorts[end].advance;
    }
    return std::nullopt;
}

// Needs a sort before the index. No line breaks before a space, which keeps spaces at the end of
// the line where BreakAll trims them.
bool CLineBreaker::CanBreakBefore(int index) const
{
    const char32_t before = sorts[index - 1].code;
    const char32_t after = sorts[index].code;
    if (sorts[index].IsSpace()) {
        return false;
    }
    if (before == U' ' || before == ZeroWidthSpace) {
        return true;
    }
    // Apart from after a space, a line may begin only with a letter or digit, so a comma or
    // closing bracket stays with what it follows.
    if (!u_isalnum(static_cast<UChar32>(after))) {
        return false;
    }
    // Allows a break after the hyphen in "well-known" but not after the minus of "-5" that follows
    // a space.
    const bool isInsideWord = index > 1 && u_isalnum(static_cast<UChar32>(sorts[index - 2].code));
    return IsIdeographic(before) || (before == U'/' && format.habits.breaksAfterSlash) ||
           ((before == U'-' || before == U'—') && isInsideWord);
}

// A rule of thumb serves, for nobody reads the text: a syllable begins with a consonant before a vowel.
bool CLineBreaker::CanHyphenateBefore(int index) const
{
    // The bound also makes it valid to read the sorts after the index below.
    if (index + MinLettersAfterHyphen > count ||
        Host::FindFontFamily(sorts[index].style.family)->fontClass == Host::FontClass::Monospaced) {
        return false;
    }
    // Two sorts before the break and three after it must all be letters, so numbers and
    // punctuation are not split.
    for (int i = index - MinLettersBeforeHyphen; i < index + MinLettersAfterHyphen; i++) {
        if (!u_isalpha(static_cast<UChar32>(sorts[i].code))) {
            return false;
        }
    }
    // "window" can be split as "win-dow": "d" is a consonant before a vowel, and "i" is a vowel
    // two letters back. The look back ensures that the part before the hyphen has a vowel near its
    // end.
    return !IsVowel(sorts[index].code) && IsVowel(sorts[index + 1].code) &&
           (IsVowel(sorts[index - 1].code) || IsVowel(sorts[index - 2].code));
}

} // namespace

std::vector<CLineRange> BreakLines(std::span<const CSort> sorts, const CParagraphFormat& format, CTypeCase& typeCase)
{
    return CLineBreaker(sorts, format, typeCase).BreakAll();
}

} // namespace Typeset
