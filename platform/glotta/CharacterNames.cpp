/*
 * Turns readable ASCII or UTF-8 names into UTF-16 characters, strings and sets. A list is cut at
 * spaces, and each piece is either one name or a range in parentheses; both end up in GetSymbol,
 * which tries four readers in turn and takes the first answer. A reader says "not mine" with an
 * empty optional, so only GetSymbol decides that a name is unknown. For example, "a SPACE (0;3)"
 * gives the text "a 0123".
 */
#include "glotta/Unicode.h"

#include "tessil/Errors.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace Glotta::Unicode {

namespace {

// One row of the table below. The code is a single UTF-16 unit, so a character beyond U+FFFF can't
// be given a name here.
struct CNamedCharacter {
    // Compared byte by byte and with case: "alpha" is U+03B1 but "Alpha" is U+0391.
    std::string_view name;
    char16_t code;
};

// clang-format off
constexpr CNamedCharacter NamedCharacters[] = {
    // Special characters
    {"SPACE", 0x0020}, {"CARRY", 0x00AC}, {"UNKNOWN", 0xFFFD},
    // Punctuation and signs
    {"--", 0x2014}, {"<<", 0x00AB}, {">>", 0x00BB}, {"\"1", 0x201C}, {"dag", 0x2020}, {"ddag", 0x2021}, {"pm", 0x00B1},
    {"Yen", 0x00A5}, {"Euro", 0x20AC}, {"FFranc", 0x20A3}, {"Pts", 0x20A7}, {"Ohm", 0x2126}, {"нм", 0x2116},
    {"j_full_stop", 0x3002}, {"full_width_.", 0xFF0E},
    // Bullets
    {"blt", 0x2022}, {"blt1", 0x25CF}, {"diamonds", 0x2666}, {"check_mark", 0x2713}, {"black_star", 0x2605},
    {"white_star", 0x2606}, {"black_diamond_minus_white_x", 0x2756}, {"lozenge", 0x25CA}, {"white_bullet", 0x25E6},
    {"bullseye", 0x25CE}, {"black_square", 0x25A0}, {"white_square", 0x25A1}, {"black_up-pointing_triangle", 0x25B2},
    {"white_up-pointing_triangle", 0x25B3}, {"black_right-pointing_triangle", 0x25B6},
    {"white_right-pointing_triangle", 0x25B7}, {"black_down-pointing_triangle", 0x25BC},
    {"white_down-pointing_triangle", 0x25BD}, {"black_left-pointing_triangle", 0x25C0},
    {"white_left-pointing_triangle", 0x25C1},
    // Latin
    {"ae", 0x00E6}, {"AE", 0x00C6}, {"oe", 0x0153}, {"OE", 0x0152}, {"schwa", 0x0259}, {"Schwa", 0x018F},
    {"i.", 0x0131}, {"k1", 0x0138}, {"B2", 0x0181}, {"D-", 0x0110}, {"D-1", 0x00D0}, {"D2", 0x018A}, {"H-", 0x0126},
    {"Io", 0x00D8}, {"K2", 0x0198}, {"L1", 0x0141}, {"T-", 0x0166},
    // Greek
    {"alpha", 0x03B1}, {"beta", 0x03B2}, {"gamma", 0x03B3}, {"delta", 0x03B4}, {"epsilon", 0x03B5}, {"zeta", 0x03B6},
    {"eta", 0x03B7}, {"theta", 0x03B8}, {"iota", 0x03B9}, {"kappa", 0x03BA}, {"lambda", 0x03BB}, {"mu", 0x03BC},
    {"nu", 0x03BD}, {"xi", 0x03BE}, {"omicron", 0x03BF}, {"pi", 0x03C0}, {"rho", 0x03C1}, {"sigma", 0x03C3},
    {"tau", 0x03C4}, {"upsilon", 0x03C5}, {"phi", 0x03C6}, {"chi", 0x03C7}, {"psi", 0x03C8}, {"omega", 0x03C9},
    {"Alpha", 0x0391}, {"Beta", 0x0392}, {"Gamma", 0x0393}, {"Delta", 0x0394}, {"Epsilon", 0x0395}, {"Zeta", 0x0396},
    {"Eta", 0x0397}, {"Theta", 0x0398}, {"Iota", 0x0399}, {"Kappa", 0x039A}, {"Lambda", 0x039B}, {"Mu", 0x039C},
    {"Nu", 0x039D}, {"Xi", 0x039E}, {"Omicron", 0x039F}, {"Pi", 0x03A0}, {"Rho", 0x03A1}, {"Sigma", 0x03A3},
    {"Tau", 0x03A4}, {"Upsilon", 0x03A5}, {"Phi", 0x03A6}, {"Chi", 0x03A7}, {"Psi", 0x03A8}, {"Omega", 0x03A9},
    {"Aton", 0x0386}, {"Epsiton", 0x0388}, {"Etaton", 0x0389}, {"Iotaton", 0x038A}, {"Omiton", 0x038C},
    {"Upsiton", 0x038E}, {"Ometon", 0x038F},
    // Cyrillic letters beyond the Russian alphabet
    {"_i", 0x0456}, {"_I", 0x0406}, {"_i:", 0x0457}, {"_I:", 0x0407}, {"_s", 0x0455}, {"_S", 0x0405}, {"_Tn", 0x040B},
    {"_Tn1", 0x0402}, {"_еу", 0x0454}, {"_Еу", 0x0404}, {"_ль", 0x0459}, {"_ЛЬ", 0x0409}, {"_нь", 0x045A},
    {"_НЬ", 0x040A}, {"_г-", 0x0493}, {"_Г-", 0x0492}, {"_к|", 0x049D}, {"_К|", 0x049C}, {"_К.", 0x049E},
    {"_кб", 0x04A1}, {"_Кб", 0x04A0}, {"_нг", 0x04A5}, {"_НГ", 0x04A4}, {"_ч|", 0x04B9}, {"_Ч|", 0x04B8},
    {"_ча", 0x04BD}, {"_Ча", 0x04BC}, {"_ае", 0x04D5}, {"_АЕ", 0x04D4}, {"_ат", 0x04D9}, {"_Ат", 0x04D8},
    {"_от", 0x04E9}, {"_От", 0x04E8}, {"_Ут", 0x04AE}, {"_Ут_", 0x04B0}, {"_Хт", 0x04BA}, {"_За", 0x04E0},
    {"fita", 0x0473}, {"Fita", 0x0472}, {"izhitsa", 0x0475}, {"Izhitsa", 0x0474}, {"Yat", 0x0462}, {"palochka", 0x04C0},
    // Armenian
    {"ar_a", 0x0561}, {"ar_vo", 0x0578}, {"ar_rr", 0x057C}, {"ar_s", 0x057D}, {"ar_u", 0x0582}, {"ar_o", 0x0585},
    {"ar_B", 0x0532}, {"ar_G", 0x0533}, {"ar_D", 0x0534}, {"ar_Ye", 0x0535}, {"ar_Z", 0x0536}, {"ar_Th", 0x0539},
    {"ar_Zh", 0x053A}, {"ar_I", 0x053B}, {"ar_Kh", 0x053D}, {"ar_Ti", 0x053E}, {"ar_K", 0x053F}, {"ar_Di", 0x0541},
    {"ar_Gh", 0x0542}, {"ar_Tch", 0x0543}, {"ar_M", 0x0544}, {"ar_Y", 0x0545}, {"ar_N", 0x0546}, {"ar_Sh", 0x0547},
    {"ar_Vo", 0x0548}, {"ar_Ch", 0x0549}, {"ar_P", 0x054A}, {"ar_J", 0x054B}, {"ar_Rr", 0x054C}, {"ar_S", 0x054D},
    {"ar_T", 0x054F}, {"ar_R", 0x0550}, {"ar_Ts", 0x0551}, {"ar_U", 0x0552}, {"ar_Pi", 0x0553}, {"ar_Q", 0x0554},
    {"ar_O", 0x0555}, {"ar_F", 0x0556}, {"ar_.", 0x0589},
    // Hebrew
    {"alef", 0x05D0}, {"bet", 0x05D1}, {"gimel", 0x05D2}, {"dalet", 0x05D3}, {"he", 0x05D4}, {"vav", 0x05D5},
    {"zayin", 0x05D6}, {"het", 0x05D7}, {"tet", 0x05D8}, {"kaf", 0x05DB}, {"memf", 0x05DD}, {"mem", 0x05DE},
    {"nun", 0x05E0}, {"samekh", 0x05E1}, {"pe", 0x05E4}, {"resh", 0x05E8}, {"shin", 0x05E9}, {"tav", 0x05EA},
    {"2vav", 0x05F0}, {"vavyod", 0x05F1},
    // Arabic
    {"arabic_comma", 0x060C}, {"arabic_semicolon", 0x061B}, {"arabic_question_mark", 0x061F},
    // Thai
    {"saraAa", 0x0E32}, {"saraam", 0x0E33}, {"saraE", 0x0E40}, {"saraAe", 0x0E41}, {"nikhahit", 0x0E4D},
    // Burmese
    {"bur_0", 0x1040}, {"bur_1", 0x1041}, {"bur_2", 0x1042}, {"bur_3", 0x1043}, {"bur_4", 0x1044}, {"bur_5", 0x1045},
    {"bur_6", 0x1046}, {"bur_7", 0x1047}, {"bur_8", 0x1048}, {"bur_9", 0x1049}, {"bur_Section", 0x104B},
    {"bur_Symbol_Genitive", 0x104F},
};
// clang-format on

std::optional<char16_t> ReadSingleCharacter(std::string_view utf8)
{
    char16_t symbol = 0;
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // With room for one unit, ICU reports an overflow for longer text and for a character that
    // needs a surrogate pair, and an error for malformed UTF-8. Filling the buffer exactly leaves
    // no terminator, but that is only a warning, which U_SUCCESS accepts. Empty text succeeds with
    // length 0, hence the separate length check.
    u_strFromUTF8(&symbol, 1, &length, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
    return U_SUCCESS(status) && length == 1 ? std::optional(symbol) : std::nullopt;
}

std::optional<char16_t> ReadHexCode(std::string_view name)
{
    constexpr std::string_view Prefix = "0x";
    if (!name.starts_with(Prefix)) {
        return std::nullopt;
    }
    const char* end = name.data() + name.size();
    std::uint16_t code = 0;
    // In base 16 from_chars doesn't accept a "0x" of its own, so the prefix is skipped first. The
    // 16-bit target makes "0x10000" fail as out of range, and comparing the end pointer rejects
    // trailing text as in "0x20ACz". A bare "0x" fails for lack of digits.
    const std::from_chars_result read = std::from_chars(name.data() + Prefix.size(), end, code, 16);
    return read.ec == std::errc() && read.ptr == end ? std::optional<char16_t>(code) : std::nullopt;
}

std::optional<char16_t> ReadCyrillicLetter(std::string_view name)
{
    if (!name.starts_with('_')) {
        return std::nullopt;
    }
    const std::optional<char16_t> letter = ReadSingleCharacter(name.substr(1));
    // Only a letter of the block U+0400 to U+04FF counts. In "_i" the rest is a Latin letter, so
    // this reader declines and the table gives U+0456 instead; "_еу" has two letters after the
    // underscore and also goes on to the table.
    return letter && ublock_getCode(*letter) == UBLOCK_CYRILLIC ? letter : std::nullopt;
}

std::optional<char16_t> FindInTable(std::string_view name)
{
    // A linear search, since the rows are grouped by script and not sorted by name. If a name
    // occurred twice, the first row would win.
    const CNamedCharacter* entry = std::ranges::find(NamedCharacters, name, &CNamedCharacter::name);
    return entry != std::end(NamedCharacters) ? std::optional(entry->code) : std::nullopt;
}

void AppendCharacters(std::string_view nameOrRange, Tsl::CUnicodeString& text)
{
    const size_t semicolon = nameOrRange.find(';');
    // Anything that lacks one of the three marks of a range is taken as a single name, so a lone
    // "(" still means the parenthesis itself.
    if (!nameOrRange.starts_with('(') || !nameOrRange.ends_with(')') || semicolon == std::string_view::npos) {
        text += GetSymbol(nameOrRange);
        return;
    }
    const int first = GetSymbol(nameOrRange.substr(1, semicolon - 1));
    // The length leaves out everything up to the semicolon and the closing parenthesis. In
    // "(0x0430;0x0433)" the semicolon is at 7 and the size is 15, so 6 characters are taken from
    // position 8: "0x0433". The first semicolon is the separator, so a range that starts at that
    // character has to spell it as 0x3B.
    const int last = GetSymbol(nameOrRange.substr(semicolon + 1, nameOrRange.size() - semicolon - 2));
    // The bounds must not be reversed; equal bounds give one character.
    TSL_ASSERT(first <= last);
    // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and never pass a last
    // bound of 0xFFFF.
    for (int code = first; code <= last; code++) {
        text += static_cast<char16_t>(code);
    }
}

} // namespace

char16_t GetSymbol(std::string_view name)
{
    // The order settles names that several readers could claim: "_" alone is the underscore
    // itself, and a one-character name in the table would never be reached. The test below is for
    // presence and not for a nonzero value, so "0x0" properly yields U+0000.
    for (const auto resolve : {ReadSingleCharacter, ReadHexCode, ReadCyrillicLetter, FindInTable}) {
        if (const std::optional<char16_t> symbol = resolve(name)) {
            return *symbol;
        }
    }
    // An unknown name is an internal error, as is an empty one, which no reader accepts.
    TSL_FAIL();
}

Tsl::CUnicodeString CreateStringFromNames(std::string_view names)
{
    Tsl::CUnicodeString text;
    size_t start = names.find_first_not_of(' ');
    while (start != std::string_view::npos) {
        // After the last name find gives npos, which min turns into the end of the text.
        const size_t end = std::min(names.find(' ', start), names.size());
        AppendCharacters(names.substr(start, end - start), text);
        // Skips runs of spaces, and gives npos at the end of the text, which ends the loop. Since
        // spaces only separate, a space character has to be written as SPACE or 0x0020.
        start = names.find_first_not_of(' ', end);
    }
    return text;
}

Tsl::CUnicodeSet CreateSetFromNames(std::string_view names)
{
    Tsl::CUnicodeSet set;
    // Takes the same syntax as the string form, ranges included.
    for (const char16_t symbol : CreateStringFromNames(names)) {
        set.Add(symbol);
    }
    return set;
}

} // namespace Glotta::Unicode
