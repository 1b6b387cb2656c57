#pragma once

#include "glotta/LanguageId.h"
#include "tessil/UnicodeSet.h"
#include "tessil/UnicodeString.h"

#include <string_view>

namespace Glotta {

/// The numbers of both enumerations reach trained models, so they are fixed.
enum class TSymbolCase { None = 0, Lower = 1, Upper = 2, Title = 3 };

/// The categories of the Unicode bidirectional algorithm (UAX #9). The isolate controls count as ON.
enum class TBidirectionalCategory { L, LRE, LRO, R, AL, RLE, RLO, PDF, EN, ES, ET, AN, CS, NSM, BN, B, S, WS, ON };

/// Where a letter stands in its word; for Arabic, in its run of joined letters.
enum class WordPosition { Medial = 0, Initial = 1, Final = 2, Isolated = 3 };

/// Properties of UTF-16 code units. A surrogate belongs to no set, has no case and converts to itself.
/// The sets are built on first use; everything here may be called from any thread and during static initialisation.
namespace Unicode {

const Tsl::CUnicodeSet& GetLetters();
/// The decimal digits of all scripts.
const Tsl::CUnicodeSet& GetDigits();
/// For TSymbolCase::None, the letters of the scripts that have no case.
const Tsl::CUnicodeSet& GetLettersWithCase(TSymbolCase symbolCase);
/// What leaves ink on the page: everything but spaces, breaks, controls and unassigned codes.
const Tsl::CUnicodeSet& GetGraphicalCharacters();

TSymbolCase GetSymbolCase(char16_t symbol);
TBidirectionalCategory GetBidiCategory(char16_t symbol);

/// The character that takes this one's place in right-to-left text; the character itself when there is none.
char16_t GetMirroredPair(char16_t symbol);

/// The presentation form of an Arabic letter, or 0 when it has none for that position.
char16_t GetShapedForm(char16_t symbol, WordPosition position);

/// The capital that stands for the character in a word set in capitals, always one unit for one.
/// Turkic languages keep the dot of i; Greek keeps the stress mark only at the start of a word.
char16_t ConvertToUpperCase(char16_t symbol, LanguageId language, WordPosition position);

/// The character with the given name, which is UTF-8 text of one of these kinds:
///     a  "  (  §      a character names itself
///     0xFF09          a hexadecimal code
///     _ж  _Ж          a Cyrillic letter, marked so that it is not taken for its Latin twin
///     blt  --  alpha  an entry of the table in CharacterNames.cpp
/// Anything else is an internal error.
char16_t GetSymbol(std::string_view name);

/// The characters of a list of names parted by spaces, in its order. The list may also hold inclusive
/// ranges, written as (0x0600;0x06FF).
Tsl::CUnicodeString CreateStringFromNames(std::string_view names);
Tsl::CUnicodeSet CreateSetFromNames(std::string_view names);

} // namespace Unicode

/// The characters of one Unicode general category each.
namespace LettersSets {

const Tsl::CUnicodeSet& LowercaseLetters();
const Tsl::CUnicodeSet& UppercaseLetters();
const Tsl::CUnicodeSet& TitlecaseLetters();
const Tsl::CUnicodeSet& DashPunctuationMarks();
/// Non-spacing, spacing and enclosing marks together.
const Tsl::CUnicodeSet& CombiningMarks();

} // namespace LettersSets

} // namespace Glotta
