/*
 * Checks the character data of Glotta::Unicode: sets, case, direction, Arabic shaping, script
 * blocks and the reading of character names. Most tests walk a table of cases and print the
 * failing one. Characters are single char16_t units throughout, so one above U+FFFF is seen as two
 * surrogates.
 */
#include "glotta/Unicode.h"

#include "glotta/Languages.h"
#include "glotta/UnicodeScripts.h"
#include "tessil/Errors.h"

#include <gtest/gtest.h>

namespace Glotta::Unicode {
namespace {

// Built before main, as the constant sets of a module are.
const Tsl::CUnicodeSet StartUpSet = CreateSetFromNames("blt (0x0600;0x6FF) _ж");
// The order in which source files initialise their globals is not fixed, so the letters must be
// ready whenever they are first asked for.
const bool StartUpHasLetter = GetLetters().Has(u'亮');

TEST(Unicode, WorksDuringStaticInitialisation)
{
    // The range 0x0600 to 0x06FF gives 256 characters, and the bullet and the Cyrillic letter make
    // 258.
    EXPECT_EQ(StartUpSet.Count(), 258);
    EXPECT_TRUE(StartUpHasLetter);
}

TEST(Unicode, SetsHoldTheirCategories)
{
    const struct {
        const Tsl::CUnicodeSet& set;
        std::u16string_view members;
        std::u16string_view others;
    } cases[] = {
        {GetLetters(), u"aZжא亮가", u"1_ \u0301𝐀"},
        {GetDigits(), u"09٣၅５", u"a½Ⅳ"},
        {GetLettersWithCase(TSymbolCase::Lower), u"azßя", u"Aǅא1"},
        {GetLettersWithCase(TSymbolCase::Upper), u"AZЯ", u"aǅא1"},
        {GetLettersWithCase(TSymbolCase::Title), u"ǅ", u"Aa"},
        {GetLettersWithCase(TSymbolCase::None), u"א亮", u"Aa1"},
        {GetGraphicalCharacters(), u"a1.•¬\u0301\uFFFD", u" \t\n\u00A0\u2028\uFFFF"},
        {LettersSets::DashPunctuationMarks(), u"-–—", u"_−"},
        {LettersSets::CombiningMarks(), u"\u0301\u0903\u20DD", u"a^"},
    };
    for (const auto& [set, members, others] : cases) {
        for (const char16_t symbol : members) {
            EXPECT_TRUE(set.Has(symbol)) << std::hex << int{symbol};
        }
        // The bold A in the first row is split into two surrogates here, and neither may count as
        // a letter.
        for (const char16_t symbol : others) {
            EXPECT_FALSE(set.Has(symbol)) << std::hex << int{symbol};
        }
    }
}

TEST(Unicode, CaseOfEveryLetterAgreesWithTheSets)
{
    for (int code = 0; code <= 0xFFFF; code++) {
        const auto symbol = static_cast<char16_t>(code);
        // This checks both directions: a letter must be in the set of its case, and anything else
        // must not be, whatever case it is given. The assertion stops at the first of up to 65,536
        // failures.
        ASSERT_EQ(GetLettersWithCase(GetSymbolCase(symbol)).Has(symbol), GetLetters().Has(symbol)) << code;
    }
}

TEST(Unicode, UpperCaseFollowsTheLanguage)
{
    using enum WordPosition;
    EXPECT_EQ(ConvertToUpperCase(u'i', Languages::English, Isolated), u'I');
    EXPECT_EQ(ConvertToUpperCase(u'i', Languages::Turkish, Medial), u'İ');
    EXPECT_EQ(ConvertToUpperCase(u'ж', NoLanguage, Final), u'Ж');
    // The result is a single character, and the capital of this letter would be two, SS, so it
    // stays as it is.
    EXPECT_EQ(ConvertToUpperCase(u'ß', Languages::English, Medial), u'ß');
    // The Greek accent is kept on a capital that begins a word and dropped inside it.
    EXPECT_EQ(ConvertToUpperCase(u'έ', Languages::Greek, Initial), u'\u0388');
    EXPECT_EQ(ConvertToUpperCase(u'έ', Languages::Greek, Medial), u'\u0395');
}

TEST(Unicode, GivesBidiCategoriesAndMirroredPairs)
{
    using enum TBidirectionalCategory;
    const std::pair<char16_t, TBidirectionalCategory> cases[] = {
        {u'a', L},  {0x202A, LRE}, {0x202D, LRO}, {0x05D0, R},  {0x0628, AL}, {0x202B, RLE}, {0x202E, RLO},
        {u'1', EN}, {0x202C, PDF}, {u'+', ES},    {u'%', ET},   {0x0663, AN}, {u',', CS},    {0x0301, NSM},
        {u'\n', B}, {0x00AD, BN},  {u'\t', S},    {0x2028, WS}, {u'!', ON},   {0x2066, ON},
    };
    for (const auto& [symbol, category] : cases) {
        EXPECT_EQ(GetBidiCategory(symbol), category) << std::hex << int{symbol};
    }
    EXPECT_EQ(GetMirroredPair(u'('), u')');
    EXPECT_EQ(GetMirroredPair(u'»'), u'«');
    // A character without a mirror image is its own pair.
    EXPECT_EQ(GetMirroredPair(u'a'), u'a');
}

TEST(Unicode, ShapesArabicLettersOnly)
{
    using enum WordPosition;
    constexpr char16_t Beh = 0x0628;
    constexpr char16_t AlefWithMadda = 0x0622;
    constexpr char16_t Peh = 0x067E;
    EXPECT_EQ(GetShapedForm(Beh, Isolated), 0xFE8F);
    EXPECT_EQ(GetShapedForm(Beh, Final), 0xFE90);
    EXPECT_EQ(GetShapedForm(Beh, Initial), 0xFE91);
    EXPECT_EQ(GetShapedForm(Beh, Medial), 0xFE92);
    EXPECT_EQ(GetShapedForm(Peh, Initial), 0xFB58);
    EXPECT_EQ(GetShapedForm(AlefWithMadda, Final), 0xFE82);
    // This letter does not join to the one after it, so it has no initial form, and zero says so.
    EXPECT_EQ(GetShapedForm(AlefWithMadda, Initial), 0);
    EXPECT_EQ(GetShapedForm(u'a', Isolated), 0);
}

TEST(UnicodeScripts, GivesTheBlockOfAName)
{
    const std::tuple<std::string_view, int, int> cases[] = {
        {"CombiningDiacriticalMarks", 0x0300, 0x036F},
        {"Cyrillic", 0x0400, 0x04FF},
        {"Hebrew", 0x0590, 0x05FF},
        {"Arabic", 0x0600, 0x06FF},
        {"HangulSyllables", 0xAC00, 0xD7AF},
    };
    for (const auto& [name, first, last] : cases) {
        const UnicodeScripts::CCharacterRange range = UnicodeScripts::GetRange(UnicodeScripts::GetId(name));
        EXPECT_EQ(range.first, first) << name;
        EXPECT_EQ(range.last, last) << name;
    }
    EXPECT_THROW(UnicodeScripts::GetId("Klingon"), Tsl::CInternalError);
    // Gothic lies above U+FFFF, out of reach of a char16_t. The check holds whichever of the two
    // calls throws.
    EXPECT_THROW(UnicodeScripts::GetRange(UnicodeScripts::GetId("Gothic")), Tsl::CInternalError);
}

TEST(CharacterNames, ReadsEveryKindOfNameInOrder)
{
    // Spaces only separate names, and the text keeps their order and repeats. A range includes
    // both ends, so (0x0061;0x63) gives abc. An underscore before a letter asks for a Cyrillic
    // one, but alone it stands for itself.
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"", u""},
        {"  b  a b ", u"bab"},
        {"( ; ) _ \" \\ 0 §", u"(;)_\"\\0§"},
        {"0xFF09 0x6FF (0x0061;0x63)", u"\uFF09\u06FFabc"},
        {"_О _б SPACE _а", u"Об а"},
        {"_I _i _I: _i:", u"\u0406\u0456\u0407\u0457"},
        {"UNKNOWN CARRY - -- << >> \"1 blt", u"\uFFFD¬-—«»“•"},
        {"ar_. bur_Section bur_Symbol_Genitive j_full_stop full_width_.", u"\u0589\u104B\u104F。．"},
        {"arabic_comma arabic_semicolon arabic_question_mark", u"\u060C\u061B\u061F"},
        {"saraE saraAe nikhahit saraAa saraam", u"\u0E40\u0E41\u0E4D\u0E32\u0E33"},
    };
    for (const auto& [names, text] : cases) {
        EXPECT_EQ(CreateStringFromNames(names), text) << names;
    }
}

TEST(CharacterNames, AnythingElseIsAnInternalError)
{
    // Among these are a number above 0xFFFF, a range that runs backwards, ranges without an end or
    // a bracket, a character that needs two units and a byte that is not UTF-8.
    for (const std::string_view names :
         {"a nonsense", "_q", "0x", "0x10000", "0x12G4", "(0x62;0x61)", "(0x61;)", "(0x61", "𝐀", "\xFF"}) {
        EXPECT_THROW(CreateStringFromNames(names), Tsl::CInternalError) << names;
    }
    // An empty list of names is an empty string, but an empty name is no symbol.
    EXPECT_THROW(GetSymbol(""), Tsl::CInternalError);
}

} // namespace
} // namespace Glotta::Unicode
