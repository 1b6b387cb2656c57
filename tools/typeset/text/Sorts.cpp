/*
 * Turns characters into sorts, each with a glyph, an advance and a rise. MakeSorts() picks the
 * joined form of an Arabic letter from its neighbours, lets MakeSort() find the glyph and work out
 * the lengths, and then adds the kerning between neighbours. The sorts point to glyphs got from
 * the type case, so it must outlive them.
 */
#include "tools/typeset/text/Sorts.h"

#include "glotta/Unicode.h"

#include <unicode/uchar.h>

namespace Typeset {

namespace {

constexpr double SmallCapitalScale = 0.76;
constexpr double ScriptScale = 0.66;
constexpr double SuperscriptRiseEms = 0.36;
constexpr double SubscriptRiseEms = -0.16;

UJoiningType JoiningType(const CStyledText& text, size_t index)
{
    // Past the end counts as a space, so that the last letter joins nothing.
    const UChar32 code = index < text.size() ? static_cast<UChar32>(text[index].code) : ' ';
    return static_cast<UJoiningType>(u_getIntPropertyValue(code, UCHAR_JOINING_TYPE));
}

// A right-joining letter such as alef accepts a join from the letter before it but passes none on.
bool JoinsNext(const CStyledText& text, size_t index)
{
    if (JoiningType(text, index) != U_JT_DUAL_JOINING) {
        return false;
    }
    const UJoiningType next = JoiningType(text, index + 1);
    return next == U_JT_DUAL_JOINING || next == U_JT_RIGHT_JOINING;
}

// Beh, alef, beh come out as initial, final and isolated, since alef does not join on.
char32_t JoinedForm(const CStyledText& text, size_t index)
{
    using Glotta::WordPosition;
    const char32_t code = text[index].code;
    if (ublock_getCode(static_cast<UChar32>(code)) != UBLOCK_ARABIC) {
        return code;
    }
    const bool joinsNext = JoinsNext(text, index);
    const WordPosition position = index > 0 && JoinsNext(text, index - 1)
                                      ? (joinsNext ? WordPosition::Medial : WordPosition::Final)
                                      : (joinsNext ? WordPosition::Initial : WordPosition::Isolated);
    const char16_t form = Glotta::Unicode::GetShapedForm(static_cast<char16_t>(code), position);
    return form != 0 ? form : code;
}

double Kerning(const CSort& left, const CSort& right)
{
    // Pairs in two fonts or sizes are not kerned, such as a capital and a small capital.
    if (left.glyph->font != right.glyph->font || left.glyph->pixelsPerEm != right.glyph->pixelsPerEm ||
        u_charDirection(static_cast<UChar32>(left.code)) != U_LEFT_TO_RIGHT) {
        return 0;
    }
    return left.glyph->font->GetKerning(left.glyph->index, right.glyph->index) * left.glyph->pixelsPerEm;
}

} // namespace

CSort MakeSort(const CStyledChar& character, CTypeCase& typeCase)
{
    const auto& [code, style] = character;
    CSort sort{code, style};
    // The advance stays 0; the width of a tab depends on where it falls in its line.
    if (code == U'\t' || code == U'\n' || code == ZeroWidthSpace) {
        sort.glyph = &typeCase.GetGlyph(U' ', style);
        return sort;
    }

    char32_t printedCode = sort.IsSpace() ? U' ' : code;
    CTextStyle printedStyle = style;
    if (style.isSmallCapitals && u_islower(static_cast<UChar32>(code))) {
        printedCode = u_toupper(static_cast<UChar32>(code));
        printedStyle.size *= SmallCapitalScale;
    }
    if (style.shift != ScriptShift::None) {
        // The scales multiply: a small capital in superscript has 0.76 * 0.66, about half, of the
        // size. The rise goes by the full size.
        printedStyle.size *= ScriptScale;
        const double rise = style.shift == ScriptShift::Superscript ? SuperscriptRiseEms : SubscriptRiseEms;
        sort.rise = typeCase.Pixels(style.size * rise);
    }
    sort.glyph = &typeCase.GetGlyph(printedCode, printedStyle);
    sort.advance = sort.glyph->image.advance + typeCase.Pixels(style.letterSpacing);
    return sort;
}

std::vector<CSort> MakeSorts(const CStyledText& text, CTypeCase& typeCase)
{
    std::vector<CSort> sorts;
    sorts.reserve(text.size());
    for (size_t i = 0; i < text.size(); i++) {
        CSort sort = MakeSort({JoinedForm(text, i), text[i].style}, typeCase);
        // Only the glyph is the joined form; later steps see the letter as written.
        sort.code = text[i].code;
        if (!sorts.empty()) {
            // The left sort carries the kerning, so its advance is final only once the next sort
            // is made.
            sorts.back().advance += Kerning(sorts.back(), sort);
        }
        sorts.push_back(sort);
    }
    return sorts;
}

bool IsIdeographic(char32_t code)
{
    const int width = u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

} // namespace Typeset
