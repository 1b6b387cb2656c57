/*
 * Answers which presentation form shows an Arabic letter at a word position by inverting ICU's
 * decomposition data. The first lookup walks the presentation blocks and files each form under its
 * letter and position; later lookups only index that table.
 */
#include "glotta/Unicode.h"

#include "glotta/UnicodeScripts.h"
#include "tessil/Errors.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <array>
#include <optional>

namespace Glotta::Unicode {

namespace {

using UnicodeScripts::CCharacterRange;

constexpr CCharacterRange ArabicBlock{0x0600, 0x06FF};
constexpr CCharacterRange PresentationFormBlocks[] = {{0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}};
// WordPosition values index the table's rows, so they must stay within 0 to 3.
constexpr int WordPositionCount = 4;

// The forms of each character of the Arabic block, by word position.
using CFormTable = std::array<std::array<char16_t, WordPositionCount>, ArabicBlock.Count()>;

std::optional<WordPosition> PositionOf(UChar32 form)
{
    switch (u_getIntPropertyValue(form, UCHAR_DECOMPOSITION_TYPE)) {
    case U_DT_MEDIAL:
        return WordPosition::Medial;
    case U_DT_INITIAL:
        return WordPosition::Initial;
    case U_DT_FINAL:
        return WordPosition::Final;
    case U_DT_ISOLATED:
        return WordPosition::Isolated;
    default:
        return std::nullopt;
    }
}

// The letter that a presentation form shows; nothing for a ligature of several.
std::optional<char16_t> LetterOf(UChar32 form)
{
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* normalizer = unorm2_getNFKCInstance(&status);
    TSL_ASSERT(U_SUCCESS(status));
    char16_t letter = 0;
    // The buffer holds one unit, yet ICU returns the full length: a two-letter ligature gives 2
    // and a form without decomposition a negative number, so both fail the test below.
    const int length = unorm2_getRawDecomposition(normalizer, form, &letter, 1, &status);
    return length == 1 && ArabicBlock.Has(letter) ? std::optional(letter) : std::nullopt;
}

CFormTable BuildFormTable()
{
    // Zeroed, because entries that no form fills are returned as 0, meaning no form.
    CFormTable table{};
    for (const CCharacterRange& block : PresentationFormBlocks) {
        for (UChar32 form = block.first; form <= block.last; form++) {
            const std::optional<WordPosition> position = PositionOf(form);
            const std::optional<char16_t> letter = LetterOf(form);
            if (position && letter) {
                // For example, U+FE91 is an initial form that decomposes to U+0628, so it lands in
                // row 0x28, column 1.
                table[*letter - ArabicBlock.first][static_cast<int>(*position)] = static_cast<char16_t>(form);
            }
        }
    }
    return table;
}

} // namespace

char16_t GetShapedForm(char16_t symbol, WordPosition position)
{
    // Keeps the table index below in range.
    if (!ArabicBlock.Has(symbol)) {
        return 0;
    }
    static const CFormTable table = BuildFormTable();
    return table[symbol - ArabicBlock.first][static_cast<int>(position)];
}

} // namespace Glotta::Unicode
