/*
 * Tells how tall, how deep and how wide a character normally stands, from fixed tables and Unicode
 * properties rather than from any pixels. GetLetterShape serves ASCII from a table filled on first
 * use and works out other characters on each call. FindLetterShape chooses the route by general
 * category: cased letters are split into base and accents, uncased letters go by script, and the
 * rest is looked up among the signs. The functions at the end answer separate questions about
 * script, spacing and direction, and share no state with the shapes.
 */
#include "host/ocr/LetterShape.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>

#include <array>
#include <span>
#include <string_view>

namespace Host {

namespace {

using DocumentProcessing::BottomKind;
using DocumentProcessing::TopKind;

constexpr float CapitalTop = 1.42F;
constexpr float AscenderTop = 1.48F;
// Added to the top of the bare letter: é reaches 1 + 0.4 = 1.4, and É 1.42 + 0.4 = 1.82.
constexpr float AccentHeight = 0.4F;
constexpr float DescenderBottom = -0.42F;

bool IsOneOf(char32_t character, std::u32string_view characters)
{
    return characters.find(character) != std::u32string_view::npos;
}

UScriptCode GetScript(char32_t character)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(character), &status);
}

bool IsInArabicBlocks(char32_t character)
{
    // The first range also takes in Syriac, Thaana and N'Ko, which lie between the Arabic blocks.
    return (character >= 0x0600 && character <= 0x08FF) || (character >= 0xFB50 && character <= 0xFEFF);
}

bool IsFullWidth(char32_t character)
{
    const int width = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

struct CSignGroup {
    std::u32string_view characters;
    float width;
    float top;
    float bottom;
    bool hasGaps = false;
};

// Searched from the top, and the first group that holds the character wins. A bottom above 0 means
// that the sign floats, as quotes do at 0.95; one below 0 means that it hangs under the baseline.
constexpr CSignGroup SignGroups[] = {
    {U".", 0.25F, 0.25F, 0},
    {U",‚،", 0.3F, 0.25F, -0.35F},
    {U":", 0.25F, 1, 0},
    {U";", 0.3F, 1, -0.35F},
    {U"!", 0.25F, AscenderTop, 0},
    {U"?&#$£€¥", 1, AscenderTop, 0},
    {U"%@©®", 1.6F, AscenderTop, 0, true},
    {U"'`‘’´", 0.3F, AscenderTop, 0.95F},
    {U"\"“”", 0.75F, AscenderTop, 0.95F, true},
    {U"„", 0.75F, 0.25F, -0.35F, true},
    {U"*^°", 0.8F, AscenderTop, 0.75F},
    {U"()[]{}", 0.55F, AscenderTop, DescenderBottom},
    {U"|", 0.2F, AscenderTop, DescenderBottom},
    {U"/\\†‡§¶", 0.75F, AscenderTop, -0.2F},
    {U"-‐‑\u00AD", 0.6F, 0.6F, 0.45F},
    {U"–−~", 1.1F, 0.65F, 0.5F},
    {U"—", 2.1F, 0.6F, 0.5F},
    {U"_", 1.1F, -0.15F, -0.3F},
    {U"=", 1.2F, 0.9F, 0.3F},
    {U"«»", 0.9F, 0.9F, 0.1F, true},
    {U"•◦▪●■·・", 0.65F, 1, 0.35F},
    {U"…", 1.8F, 0.25F, 0, true},
    {U"⁰¹²³⁴⁵⁶⁷⁸⁹", 0.6F, 1.7F, 0.75F},
    {U"ー", 1.6F, 0.75F, 0.6F},
    {U"（）「」『』【】：；！", 0.5F, 1.55F, -0.2F},
    {U"、。，．", 0.6F, 0.45F, -0.15F},
};

// Signs leave both kinds at None; only the lengths tell them apart.
CLetterShape GetSignShape(char32_t character)
{
    for (const CSignGroup& group : SignGroups) {
        if (IsOneOf(character, group.characters)) {
            return {.width = group.width, .top = group.top, .bottom = group.bottom, .hasGaps = group.hasGaps};
        }
    }
    // A sign in no group gets a broad guess that stands on the baseline and may have gaps.
    return {.width = 1.1F, .top = 1.2F, .hasGaps = true};
}

float GetLetterWidth(char32_t letter, bool isSmall)
{
    if (IsOneOf(letter, U"ijlIıιΙ")) {
        return 0.5F;
    }
    if (IsOneOf(letter, U"frst1J")) {
        return 0.72F;
    }
    if (IsOneOf(letter, U"mwMWæœÆŒжмфшщыюЖМФШЩЫЮω")) {
        return isSmall ? 1.55F : 1.85F;
    }
    // Digits come here with isSmall false, yet are as narrow as small letters: 7 gets 0.98 where H
    // gets 1.35. The 1 was caught above.
    return isSmall || u_isdigit(static_cast<UChar32>(letter)) ? 0.98F : 1.35F;
}

// Top and bottom are chosen independently, since a letter such as þ or ф reaches both ways.
CLetterShape GetSmallLetterShape(char32_t letter)
{
    CLetterShape shape{TopKind::XHeight, BottomKind::Baseline, GetLetterWidth(letter, true)};
    if (IsOneOf(letter, U"bdfhklßþðłđбфβδζθλξﬀﬁﬂﬃﬄ")) {
        shape.topKind = TopKind::Ascender;
        shape.top = AscenderTop;
    } else if (IsOneOf(letter, U"ijtіј")) {
        shape.topKind = TopKind::AboveXHeight;
        shape.top = letter == U't' ? 1.3F : CapitalTop;
    }
    if (IsOneOf(letter, U"gjpqyþруфјβγζημξρςφχψ")) {
        shape.bottomKind = BottomKind::Descender;
        shape.bottom = DescenderBottom;
    } else if (IsOneOf(letter, U"fдцщ")) {
        // The bottom stays at 0, because faces differ on whether these letters reach below the
        // baseline.
        shape.bottomKind = BottomKind::Unsure;
    }
    shape.hasGaps = letter == U'ы';
    return shape;
}

// Serves decimal digits outside the Arabic blocks as well, so these count as standing at capital
// height.
CLetterShape GetCapitalShape(char32_t letter)
{
    return {.topKind = TopKind::Capital,
            .bottomKind = IsOneOf(letter, U"JQДЦЩ") ? BottomKind::Unsure : BottomKind::Baseline,
            .width = GetLetterWidth(letter, false),
            .top = CapitalTop,
            .hasGaps = letter == U'Ы'};
}

CLetterShape GetUncasedLetterShape(char32_t letter)
{
    // The script tests run from broad to narrow; what passes them all, most Hebrew letters among
    // it, gets the general shape at the end.
    if (IsFullWidth(letter)) {
        return {TopKind::FullCell, BottomKind::CellBottom, 1.7F, 1.55F, -0.2F, true};
    }
    if (IsInArabicBlocks(letter)) {
        return {TopKind::None, BottomKind::Unsure, 0.9F, 1.1F, -0.1F, true};
    }
    if (IsOneOf(letter, U"ךןףץק")) {
        return {TopKind::XHeight, BottomKind::Descender, 0.8F, 1.1F, DescenderBottom};
    }
    if (letter == U'ל') {
        return {TopKind::Ascender, BottomKind::Baseline, 0.9F, AscenderTop};
    }
    if (letter == U'י') {
        // This letter hangs from the top and stops halfway down, so its bottom is 0.5 and it has
        // no bottom kind.
        return {TopKind::XHeight, BottomKind::None, 0.4F, 1.1F, 0.5F};
    }
    return {TopKind::XHeight, BottomKind::Unsure, IsOneOf(letter, U"וזנ") ? 0.45F : 1, 1.1F};
}

void AddAccents(std::span<const UChar> accents, CLetterShape& shape)
{
    // Cedilla (class 202) and dot below (220) fall under this limit, and the acute (230) does not.
    // The horn's class is 216, so without the test for it a letter such as ơ would count as having
    // a mark below.
    constexpr int LowestClassAbove = 228;
    constexpr UChar Horn = u'\u031B';
    for (const UChar accent : accents) {
        // It stands beside its letter.
        if (accent == Horn) {
            continue;
        }
        if (u_getCombiningClass(accent) < LowestClassAbove) {
            shape.bottomKind = BottomKind::MarkBelow;
            shape.bottom = DescenderBottom;
        } else if (shape.topKind == TopKind::XHeight) {
            // Changing the kind also keeps a second mark from raising the top again: ế stays at
            // 1.4. An i is AboveXHeight from the start, so í is no taller than i, its accent
            // taking the place of the dot.
            shape.topKind = TopKind::AboveXHeight;
            shape.top += AccentHeight;
        } else if (shape.topKind == TopKind::Capital) {
            shape.topKind = TopKind::AboveCapital;
            shape.top += AccentHeight;
        }
    }
}

CLetterShape GetCasedLetterShape(char32_t letter)
{
    std::array<UChar, 8> parts{};
    UErrorCode status = U_ZERO_ERROR;
    // The count is negative for a letter that has no decomposition, and a result too long for the
    // buffer sets an error status. Either way the letter is then looked up whole, without accents.
    const int partCount = unorm2_getDecomposition(unorm2_getNFDInstance(&status), static_cast<UChar32>(letter),
                                                  parts.data(), parts.size(), &status);
    const bool hasAccents = U_SUCCESS(status) && partCount > 1;
    const char32_t base = hasAccents ? parts[0] : letter;
    // Case is taken from the whole letter and the outline from its base. Titlecase letters are not
    // lower case, so they count as capitals.
    CLetterShape shape = u_islower(static_cast<UChar32>(letter)) ? GetSmallLetterShape(base) : GetCapitalShape(base);
    if (hasAccents) {
        AddAccents(std::span(parts).subspan(1, partCount - 1), shape);
    }
    return shape;
}

CLetterShape FindLetterShape(char32_t character)
{
    switch (u_charType(static_cast<UChar32>(character))) {
    case U_LOWERCASE_LETTER:
    case U_UPPERCASE_LETTER:
    case U_TITLECASE_LETTER:
        return GetCasedLetterShape(character);
    case U_DECIMAL_DIGIT_NUMBER:
        return IsInArabicBlocks(character) ? GetUncasedLetterShape(character) : GetCapitalShape(character);
    case U_OTHER_LETTER:
        return GetUncasedLetterShape(character);
    default:
        // Modifier letters such as ー and raised digits such as ² also arrive here, which is why
        // the sign table lists them.
        return GetSignShape(character);
    }
}

} // namespace

CLetterShape GetLetterShape(char32_t character)
{
    // Filled once, by the first call, and only read afterwards. FindLetterShape must not call
    // GetLetterShape, which would enter this initialisation again while it is still running.
    static const auto asciiShapes = [] {
        std::array<CLetterShape, 128> shapes;
        for (char32_t code = 0; code < shapes.size(); ++code) {
            shapes[code] = FindLetterShape(code);
        }
        return shapes;
    }();
    return character < asciiShapes.size() ? asciiShapes[character] : FindLetterShape(character);
}

bool IsLetterOrDigit(char32_t character)
{
    return u_isalnum(static_cast<UChar32>(character)) != 0;
}

bool IsCombiningMark(char32_t character)
{
    // Spacing and enclosing marks do not count.
    return u_charType(static_cast<UChar32>(character)) == U_NON_SPACING_MARK;
}

bool IsChineseOrJapanese(char32_t character)
{
    // Wide punctuation such as 。 and full-width Latin letters count too; Hangul is just as wide,
    // but is written with spaces.
    return IsFullWidth(character) && GetScript(character) != USCRIPT_HANGUL &&
           u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI) == 0;
}

bool IsWrittenWithoutSpaces(char32_t character)
{
    // No character below this one is wide or of the complex-context class, so Latin, Cyrillic,
    // Hebrew and Arabic text skips the property lookups.
    constexpr char32_t FirstThaiCharacter = 0x0E01;
    return character >= FirstThaiCharacter &&
           (IsChineseOrJapanese(character) ||
            u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK) == U_LB_COMPLEX_CONTEXT);
}

Direction GetDirection(char32_t character)
{
    switch (u_charDirection(static_cast<UChar32>(character))) {
    case U_LEFT_TO_RIGHT:
        return Direction::LeftToRight;
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
        return Direction::RightToLeft;
    // Digits end up here, Arabic-Indic ones included, as do spaces, combining marks and most
    // punctuation.
    default:
        return Direction::Neutral;
    }
}

} // namespace Host
