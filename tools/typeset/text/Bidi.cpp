/*
 * Moves the sorts of a line from reading order to the places where they are seen. The sorts keep
 * their order in the span and only their positions change, so the embedding levels found by ICU
 * stay matched to them by index. Runs are reflected level by level, and brackets then get mirrored
 * glyphs.
 */
#include "tools/typeset/text/Bidi.h"

#include "tessil/Errors.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <string>

namespace Typeset {

namespace {

bool IsRightToLeft(const CSort& sort)
{
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(sort.code));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

std::vector<UBiDiLevel> FindLevels(std::span<const CSort> line, UBiDiLevel paragraphLevel)
{
    // One unit for each sort: a letter stands in for what would take two.
    std::u16string text;
    for (const CSort& sort : line) {
        text += U_IS_BMP(sort.code) ? static_cast<char16_t>(sort.code) : u'a';
    }
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi.getAlias(), text.data(), static_cast<int>(text.size()), paragraphLevel, nullptr, &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
    TSL_ASSERT(U_SUCCESS(status));
    return {levels, levels + text.size()};
}

void Reflect(std::span<CSort> run, double from, double to)
{
    for (CSort& sort : run) {
        // Between 0 and 100, a sort at 10 with an advance of 5 goes to 85, so its right side is
        // now as far from the end as its left side was from the start.
        sort.position = from + to - sort.position - sort.advance;
    }
}

void ReflectInPlace(std::span<CSort> run)
{
    // The ends are sought by position, since earlier reflections may have put the first sort
    // elsewhere.
    const CSort& first = *std::ranges::min_element(run, {}, &CSort::position);
    const CSort& last = *std::ranges::max_element(run, {}, &CSort::position);
    Reflect(run, first.position, last.position + last.advance);
}

void ReflectRuns(std::span<CSort> line, const std::vector<UBiDiLevel>& levels, int minLevel)
{
    for (size_t start = 0; start < line.size(); start++) {
        size_t end = start;
        while (end < line.size() && levels[end] >= minLevel) {
            end++;
        }
        if (end > start) {
            ReflectInPlace(line.subspan(start, end - start));
        }
        // The sort at end is below the level, so the loop's increment may skip it.
        start = end;
    }
}

} // namespace

void ArrangeVisually(std::span<CSort> line, const CParagraphFormat& format, CTypeCase& typeCase)
{
    if (line.empty() || (!format.isRightToLeft && std::ranges::none_of(line, IsRightToLeft))) {
        return;
    }
    const UBiDiLevel paragraphLevel = format.isRightToLeft ? UBIDI_RTL : UBIDI_LTR;
    const std::vector<UBiDiLevel> levels = FindLevels(line, paragraphLevel);
    // From the deepest level outwards. A number at level 2 within Hebrew at level 1 is reflected
    // twice: its digits run left to right again, but its place in the Hebrew is mirrored.
    for (int level = std::ranges::max(levels); level > paragraphLevel; level--) {
        ReflectRuns(line, levels, level);
    }
    if (format.isRightToLeft) {
        // Positions were counted from the right side of the column. This stands in for the
        // reflection at the paragraph's own level, where the loop above stops.
        Reflect(line, 0, format.width);
    }
    for (size_t i = 0; i < line.size(); i++) {
        const auto code = static_cast<UChar32>(line[i].code);
        if (levels[i] % 2 == UBIDI_RTL && u_isMirrored(code)) {
            line[i].glyph = MakeSort({static_cast<char32_t>(u_charMirror(code)), line[i].style}, typeCase).glyph;
        }
    }
}

} // namespace Typeset
