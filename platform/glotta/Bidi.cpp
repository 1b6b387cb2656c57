/*
 * Translates ICU's character data into the library's own terms: the bidirectional class of one
 * UTF-16 unit, and its mirrored counterpart. Both are single lookups that keep no state.
 */
#include "glotta/Unicode.h"

#include <unicode/uchar.h>

namespace Glotta::Unicode {

TBidirectionalCategory GetBidiCategory(char16_t symbol)
{
    using enum TBidirectionalCategory;
    switch (u_charDirection(symbol)) {
    case U_LEFT_TO_RIGHT:
        return L;
    case U_LEFT_TO_RIGHT_EMBEDDING:
        return LRE;
    case U_LEFT_TO_RIGHT_OVERRIDE:
        return LRO;
    case U_RIGHT_TO_LEFT:
        return R;
    case U_RIGHT_TO_LEFT_ARABIC:
        return AL;
    case U_RIGHT_TO_LEFT_EMBEDDING:
        return RLE;
    case U_RIGHT_TO_LEFT_OVERRIDE:
        return RLO;
    case U_POP_DIRECTIONAL_FORMAT:
        return PDF;
    case U_EUROPEAN_NUMBER:
        return EN;
    case U_EUROPEAN_NUMBER_SEPARATOR:
        return ES;
    case U_EUROPEAN_NUMBER_TERMINATOR:
        return ET;
    case U_ARABIC_NUMBER:
        return AN;
    case U_COMMON_NUMBER_SEPARATOR:
        return CS;
    case U_DIR_NON_SPACING_MARK:
        return NSM;
    case U_BOUNDARY_NEUTRAL:
        return BN;
    case U_BLOCK_SEPARATOR:
        return B;
    case U_SEGMENT_SEPARATOR:
        return S;
    case U_WHITE_SPACE_NEUTRAL:
        return WS;
    // Besides U_OTHER_NEUTRAL this takes the directional isolates, such as
    // U_LEFT_TO_RIGHT_ISOLATE, so callers see those as plain neutrals.
    default:
        return ON;
    }
}

char16_t GetMirroredPair(char16_t symbol)
{
    // ICU gives the character itself when it has no mirror image: '(' becomes ')', while 'a' stays
    // 'a'.
    return static_cast<char16_t>(u_charMirror(symbol));
}

} // namespace Glotta::Unicode
