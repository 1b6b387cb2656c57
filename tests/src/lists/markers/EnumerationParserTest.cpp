/*
 * Checks the parsers that read the marker at the start of a list item, heading or note: numbers,
 * letters, roman numerals, bullets, asterisks and keywords such as "Chapter". Nearly all tests go
 * through Read, which fetches the parser of a type and returns its marker, or nothing if the text
 * does not begin with one. The first tests fix which texts are read and with what value, grammar
 * and extent; later ones compare two markers, normalize text and feed random input. Grammar
 * numbers belong to a parser type, so the same number can mean different punctuation in two types.
 */
#include "lists/markers/EnumerationParsers.h"
#include "lists/markers/RomeNumberHelper.h"

#include "tessil/Errors.h"

#include <gmock/gmock.h>

#include <random>
#include <vector>

namespace Lumora {
namespace {

using enum MarkerBoundary;
using testing::ElementsAre;

// Separator is the boundary used by every test that does not name one; what each boundary lets
// through is fixed by TheBoundaryDecidesWhatMayFollow.
std::optional<CEnumerationMarker> Read(TEnumerationParserType type, std::u16string_view text,
                                       MarkerBoundary boundary = Separator)
{
    return GetEnumerationParser(type).ParseMarker(text, boundary);
}

std::string Describe(TEnumerationParserType type, std::u16string_view text)
{
    return Tsl::ToUtf8(GetParserTypeName(type)) + " '" + Tsl::ToUtf8(text) + "'";
}

TEST(EnumerationParser, ReadsMarkersOfEveryType)
{
    // Values of EP_Asterisk come from four marks in a fixed order, and each repetition adds four:
    // "†" is 2, "(**)" is 1 + 4 = 5, "*•*)" is 1 + 2 * 4 = 9, and five "±", the fourth mark, make
    // 4 + 4 * 4 = 20. EP_AsteriskOnly just counts, so "***" is 3.
    const struct {
        TEnumerationParserType type;
        std::u16string_view marker;
        // Bullets have no place in a sequence and give -1. Letters give their place in the
        // alphabet the parser uses; for EP_abv "к" is 10, which leaves out "ё" and "й".
        int value;
        int grammar;
        // Counts characters read as others that look like them; rows that leave it out expect 0.
        // "lO)" is read as 10 with two of them, "6)" as the letter "b", and "XL." as XI, because
        // "L" is taken for "I".
        int lookAlikeCount = 0;
    } cases[] = {
        {EP_Parser123, u"12.", 12, 0},
        {EP_Parser123, u"3။", 3, 1},
        {EP_Parser123, u"3—", 3, 2},
        {EP_Parser123, u"-3-", 3, 3},
        {EP_Parser123, u"3]", 3, 4},
        {EP_Parser123, u"（3）", 3, 5},
        {EP_Parser123, u"§ 5", 5, 6},
        {EP_Parser123, u"3:", 3, 7},
        {EP_Parser123, u"제3", 3, 8},
        {EP_Parser123, u"999999", 999999, 9},
        {EP_Parser123, u"lO)", 10, 4, 2},
        {EP_Parser123, u"З.", 3, 0, 1},
        {EP_Burmese123, u"၅။", 5, 1},
        {EP_ChineseNormal123, u"三、", 3, 0},
        {EP_ChineseFinancialTraditional123, u"玖、", 9, 0},
        {EP_Japanese123, u"(弐)", 2, 5},
        {EP_Circle123, u"⑩", 10, 0},
        {EP_abc, u"(a)", 1, 1},
        {EP_abc, u"\"x\"", 24, 3},
        {EP_abc, u"6)", 2, 0, 1},
        {EP_ABC_Capital, u"D.", 4, 2},
        {EP_ABC_Capital, u"1:", 9, 4, 1},
        {EP_abv, u"к)", 10, 0},
        {EP_abv, u"3)", 8, 0, 1},
        {EP_Hebrew, u"ג.", 3, 2},
        {EP_Bullet, u"•", -1, 0},
        {EP_Bullet, u"—", -1, 1},
        {EP_Bullet, u"–", -1, 1},
        {EP_Bullet, u"▷", -1, 3},
        {EP_Bullet, u"V", -1, 4},
        {EP_Bullet, u"■", -1, 10},
        {EP_ivx, u"xiv.", 14, 0},
        {EP_ivx, u"(\u0456\u0445)", 9, 5, 2},
        {EP_IVX_Capital, u"XL.", 11, 0, 1},
        {EP_Asterisk, u"†", 2, 2},
        {EP_Asterisk, u"(**)", 5, 1},
        {EP_Asterisk, u"*•*)", 9, 0, 1},
        {EP_Asterisk, u"±±±±±", 20, 2},
        {EP_AsteriskOnly, u"***", 3, 2},
        {EP_Chapter123, u"Chapter 12.", 12, 12},
        {EP_Chapter123, u"Рис. 5", 5, 11},
        {EP_Chapter123, u"Tableau  2", 2, 34},
        {EP_ChapterIVX_Capital, u"Глава IV", 4, 0},
        {EP_ChapterABC_Capital, u"Appendix B", 2, 16},
        {EP_ChapterABC_Capital, u"Case (C)", 3, 17},
        {EP_ChapterOne, u"Part One:", 1, 14, 1},
        {EP_FullWidth_123, u"１０．", 10, 0},
        {EP_FullWidth_abc, u"ｚ）", 26, 0},
        {EP_FullWidth_ABC_Capital, u"［Ｂ］", 2, 1},
        {EP_ParserOne, u"three.", 3, 0},
        {EP_ParserOne, u"Fourteen:", 14, 7, 1},
    };
    for (const auto& [type, text, value, grammar, lookAlikeCount] : cases) {
        SCOPED_TRACE(Describe(type, text));
        // The appended text shows that the marker stops where it should: its end must equal the
        // length of the marker alone, without the space that follows.
        const std::optional<CEnumerationMarker> marker = Read(type, Tsl::CUnicodeString(text) + u" Text");
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->value, value);
        EXPECT_EQ(marker->grammar, grammar);
        EXPECT_EQ(marker->lookAlikeCount, lookAlikeCount);
        EXPECT_EQ(marker->end, std::ssize(text));
        EXPECT_FALSE(marker->isComposite);
    }
}

TEST(EnumerationParser, TakesAKeywordInEachCaseAndItsOddSpellingsAsTheyStand)
{
    for (const std::u16string_view text : {u"Глава 4", u"глава 4", u"ГЛАВА 4", u"таблиця 4", u"ТАБЛИЦЯ 4", u"СТАТБЯ 4",
                                           u"СТА ТЬЯ 4", u"FIG. 4", u"rис 4", u"Статбя 4", u"ChApTeR 4"}) {
        // Keywords are matched by listed spellings, not by ignoring case. The misspelt "СТАТБЯ" is
        // known in capitals only, so "Статбя" is refused, as is the mixed "ChApTeR".
        const bool isKnownSpelling = text != u"rис 4" && text != u"Статбя 4" && text != u"ChApTeR 4";
        EXPECT_EQ(Read(EP_Chapter123, text).has_value(), isKnownSpelling) << Tsl::ToUtf8(text);
    }
}

TEST(EnumerationParser, RefusesNearMisses)
{
    // Many rows sit just beyond something that is accepted elsewhere: seven digits where six are
    // read, two spaces after the bracket where one is allowed, six asterisks where five marks are
    // read. Others break a rule of form, such as a leading zero, an unclosed bracket, two
    // different marks in one run, or small letters given to the parser of capitals.
    const std::pair<TEnumerationParserType, std::u16string_view> cases[] = {
        {EP_Parser123, u"1234567"},
        {EP_Parser123, u"0."},
        {EP_Parser123, u"07"},
        {EP_Parser123, u"(4"},
        {EP_Parser123, u"(  4)"},
        {EP_Burmese123, u"၁၂"},
        {EP_abc, u"y)"},
        {EP_abc, u"aa)"},
        {EP_abc, u"a word"},
        {EP_Bullet, u"*"},
        {EP_IVX_Capital, u"IIII)"},
        {EP_IVX_Capital, u"VX."},
        {EP_IVX_Capital, u"iv."},
        {EP_Asterisk, u"******"},
        {EP_Asterisk, u"*†"},
        {EP_AsteriskOnly, u"†"},
        {EP_Chapter123, u"Chapter "},
        {EP_Chapter123, u"ChApter 1"},
        {EP_ChapterABC_Capital, u"Appendix ( A)"},
        {EP_ParserOne, u"OneTwo"},
    };
    for (const auto& [type, text] : cases) {
        EXPECT_FALSE(Read(type, text)) << Describe(type, text);
    }
}

TEST(EnumerationParser, ReadsTheRomanNumeralsOfOneToThirtyNineInTheirUsualFormOnly)
{
    constexpr int MaxValue = 39;
    for (const auto& [type, letterCase] :
         {std::pair{EP_IVX_Capital, RomeCase::Capital}, std::pair{EP_ivx, RomeCase::Small}}) {
        // The loop goes one past the limit on purpose. The helper's default letters stop at X, so
        // it writes nothing for 40, and the parser is left with an empty text or a lone bracket,
        // which must give no marker.
        for (int value = 1; value <= MaxValue + 1; ++value) {
            const Tsl::CUnicodeString usual = CRomeNumberHelper{.letterCase = letterCase}.ToRoman(value);
            // The same numeral is tried without punctuation, which is grammar 9, and with a
            // closing bracket, which is grammar 4.
            for (const auto& [suffix, grammar] : {std::pair{u"", 9}, std::pair{u")", 4}}) {
                const Tsl::CUnicodeString text = usual + suffix;
                SCOPED_TRACE(Describe(type, text));
                const std::optional<CEnumerationMarker> marker = Read(type, text + u" Text");
                ASSERT_EQ(marker.has_value(), value <= MaxValue);
                if (marker) {
                    EXPECT_EQ(marker->value, value);
                    EXPECT_EQ(marker->grammar, grammar);
                    EXPECT_EQ(marker->lookAlikeCount, 0);
                    EXPECT_EQ(marker->end, text.Length());
                }
            }
            // The additive form writes four of a letter in a row for 4, 9 and 40, and such a numeral is refused.
            const Tsl::CUnicodeString additive =
                CRomeNumberHelper{.mode = RomeMode::Additive, .letterCase = letterCase}.ToRoman(value);
            // Where the two forms agree, as for 3 or 15, the numeral is a valid one and was
            // already checked above.
            if (additive != usual) {
                EXPECT_FALSE(Read(type, additive + u".")) << Describe(type, additive);
            }
        }
    }
}

TEST(EnumerationParser, ProseIsNoMarkerOfAnyType)
{
    // These texts come close to a marker: "Isolated" begins with a roman numeral, "Parting" with a
    // keyword, and " 1. Text" would be one but for the leading space.
    for (const std::u16string_view text :
         {u"", u"(", u" 1. Text", u"The first line\n", u"Isolated", u"Parting words"}) {
        for (const TEnumerationParserType type : LineMarkerTypes) {
            EXPECT_FALSE(Read(type, text)) << Describe(type, text);
        }
    }
}

TEST(EnumerationParser, ReportsWhereTheValueIsAndWhatSurroundsIt)
{
    // A marker's start is where its value begins, after any bracket or keyword, and its end lies
    // behind the suffix if there is one. For bullets start can exceed end: "* " gives 2 and 1,
    // because start skips the space and end does not. So end - start is not always a length.
    const struct {
        TEnumerationParserType type;
        std::u16string_view text;
        int start;
        int end;
        // In "( 4)" this is the space next to the value, not the bracket. It stays 0 in "2.3.1",
        // although a dot stands before the last number.
        char16_t prefixChar;
        char16_t suffixChar;
    } cases[] = {
        {EP_Parser123, u"3.", 0, 2, 0, u'.'},
        {EP_Parser123, u"(4)\u2028", 1, 3, u'(', u')'},
        {EP_Parser123, u"( 4)", 2, 4, u' ', u')'},
        {EP_Parser123, u"2.3.1 Text", 4, 5, 0, 0},
        {EP_Bullet, u"* ", 2, 1, u' ', 0},
        {EP_Bullet, u"*text", 1, 1, u'*', 0},
        {EP_Chapter123, u"Case (2)", 5, 8, u'(', u')'},
        {EP_ChapterOne, u"Part One:", 5, 9, 0, u':'},
    };
    for (const auto& [type, text, start, end, prefixChar, suffixChar] : cases) {
        SCOPED_TRACE(Describe(type, text));
        // An absent marker makes value() throw, which fails the test before any field is read.
        const CEnumerationMarker marker = Read(type, text).value();
        EXPECT_EQ(marker.start, start);
        EXPECT_EQ(marker.end, end);
        EXPECT_EQ(marker.prefixChar, prefixChar);
        EXPECT_EQ(marker.suffixChar, suffixChar);
    }
}

TEST(EnumerationParser, ReadsTheLevelsOfCompositeNumbers)
{
    const struct {
        TEnumerationParserType type;
        std::u16string_view text;
        // Holds all levels but the last, which goes into value: "2.3.1" gives {2, 3} and 1. At
        // most ten are kept here, so in the longest row 11 becomes the value and the numbers 12
        // and 13 appear in neither.
        std::vector<int> components;
        int value;
        // This is not simply the number of replaced characters, as it grows with depth: the same
        // "l" counts once in "l.2" and twice in "l.2.3". A comma between levels also counts as a
        // look-alike of the dot.
        int lookAlikeCount;
    } cases[] = {
        {EP_Parser123, u"2.3.1 Text", {2, 3}, 1, 0},
        {EP_Parser123, u"10.2. Text", {10}, 2, 0},
        {EP_Parser123, u"4,2Text", {4}, 2, 1},
        {EP_Parser123, u"l.2", {1}, 2, 1},
        {EP_Parser123, u"l.2.3", {1, 2}, 3, 2},
        {EP_Parser123, u"l.S.3.4", {1, 5, 3}, 4, 6},
        {EP_Parser123, u"1.2.3.4.5.6.7.8.9.10.11.12.13", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11, 0},
        {EP_Chapter123, u"Chapter 1.2", {1}, 2, 0},
    };
    for (const auto& [type, text, components, value, lookAlikeCount] : cases) {
        SCOPED_TRACE(Describe(type, text));
        const CEnumerationMarker marker = Read(type, text).value();
        EXPECT_TRUE(marker.isComposite);
        EXPECT_THAT(marker.components, testing::ElementsAreArray(components));
        EXPECT_EQ(marker.value, value);
        EXPECT_EQ(marker.lookAlikeCount, lookAlikeCount);
    }
}

TEST(EnumerationParser, TheBoundaryDecidesWhatMayFollow)
{
    const struct {
        TEnumerationParserType type;
        std::u16string_view text;
        // Must be listed in the order in which the loop below tries the boundaries, since vectors
        // are compared element by element.
        std::vector<MarkerBoundary> acceptedWith;
    } cases[] = {
        {EP_Parser123, u"3)", {Separator, FollowingText, EndOfText}},
        {EP_Parser123, u"3 Text", {Separator, FollowingText}},
        {EP_Parser123, u"3\n", {Separator}},
        {EP_Parser123, u"3)Text", {FollowingText}},
        {EP_Parser123, u"3rd", {}},
        {EP_Parser123, u"3.1Text", {Separator}},
        {EP_Circle123, u"①Text", {FollowingText, EndOfText}},
        {EP_Bullet, u"* text", {Separator}},
        {EP_Bullet, u"*  text", {Separator, FollowingText}},
        {EP_Chapter123, u"Chapter 3 Text", {Separator, FollowingText, EndOfText}},
        {EP_ParserOne, u"(one):", {Separator, FollowingText}},
        {EP_Parser123, u"(1):", {FollowingText}},
    };
    for (const auto& [type, text, acceptedWith] : cases) {
        std::vector<MarkerBoundary> accepted;
        for (const MarkerBoundary boundary : {Separator, FollowingText, EndOfText}) {
            if (Read(type, text, boundary)) {
                accepted.push_back(boundary);
            }
        }
        EXPECT_EQ(accepted, acceptedWith) << Describe(type, text);
    }
}

// Two texts for one parser type, with the answer expected for the pair. The meaning of that answer
// depends on the test: whether the second marker follows the first, or whether the first could be
// a remnant of the second.
struct CMarkerPair {
    TEnumerationParserType type;
    std::u16string_view first;
    std::u16string_view second;
    bool expected;
};

TEST(EnumerationParser, KnowsWhichMarkerComesNext)
{
    // The next marker needs a value higher by one, equal leading levels and a matching style.
    // "1.1" is followed by "1.2" but not by "2.2", and "1." not by "2)". Bullets carry no value,
    // so only their kind counts. Asterisks are freer with brackets: "±)" is 4 and "**]" is 5,
    // which is enough.
    const CMarkerPair cases[] = {
        {EP_Parser123, u"9.", u"10.", true},
        {EP_Parser123, u"1.", u"3.", false},
        {EP_Parser123, u"1.", u"2)", false},
        {EP_Parser123, u"1)", u"2]", false},
        {EP_Parser123, u"(1)", u"[2)", false},
        {EP_Parser123, u"1.1", u"1.2", true},
        {EP_Parser123, u"1.1", u"2.2", false},
        {EP_ivx, u"iii.", u"iv.", true},
        {EP_Bullet, u"▶ a", u">b", true},
        {EP_Bullet, u"▶ a", u"* b", false},
        {EP_Bullet, u"— a", u"– b", true},
        {EP_Asterisk, u"±)", u"**]", true},
        {EP_Asterisk, u"*", u"**", false},
        {EP_Chapter123, u"Part 1", u"PART 2", true},
        {EP_Chapter123, u"Part 1", u"Case 2", false},
    };
    for (const auto& [type, first, second, expected] : cases) {
        EXPECT_EQ(GetEnumerationParser(type).IsNext(Read(type, first).value(), Read(type, second).value()), expected)
            << Describe(type, first) << Describe(type, second);
    }
}

TEST(EnumerationParser, AMarkerIsContinuedOnlyOnItsUndecoratedSide)
{
    // A marker may have lost characters only on a side where no punctuation closes it. "1." can be
    // the end of "21." but not the start of "12."; with "§1" it is the other way round; a bare "1"
    // may even come from the middle of "213"; and "(1)" is closed on both sides and continues
    // nothing.
    const CMarkerPair cases[] = {
        {EP_Parser123, u"1.", u"21.", true},    {EP_Parser123, u"1.", u"12.", false},
        {EP_Parser123, u"§1", u"§12", true},    {EP_Parser123, u"§1", u"§21", false},
        {EP_Parser123, u"1", u"(213)", true},   {EP_Parser123, u"21", u"1", false},
        {EP_Parser123, u"1)", u"(21)", true},   {EP_Parser123, u"1)", u"21.", false},
        {EP_Parser123, u"(1)", u"(21)", false}, {EP_abc, u"a)", u"k)", false},
        {EP_ivx, u"v.", u"xiv.", true},         {EP_ivx, u"v.", u"vi.", false},
        {EP_Asterisk, u"*)", u"***)", true},    {EP_Asterisk, u"*)", u"††)", false},
        {EP_Asterisk, u"(*)", u"(**)", false},  {EP_AsteriskOnly, u"*", u"**", true},
        {EP_AsteriskOnly, u"**", u"**", false},
    };
    for (const auto& [type, firstText, secondText, expected] : cases) {
        const CEnumerationMarker first = Read(type, firstText).value();
        const CEnumerationMarker second = Read(type, secondText).value();
        // The comparison gets only values and grammars, so it cannot look at the texts that were
        // read.
        EXPECT_EQ(GetEnumerationParser(type).IsContinuation(first.value, first.grammar, second.value, second.grammar),
                  expected)
            << Describe(type, firstText) << Describe(type, secondText);
    }
    // Arguments that no marker of the parser could have raise an error instead of giving false:
    // here grammar 10, and then 40, which lies above the roman limit of 39.
    EXPECT_THROW(GetEnumerationParser(EP_Parser123).IsContinuation(1, 0, 21, 10), Tsl::CInternalError);
    EXPECT_THROW(GetEnumerationParser(EP_ivx).IsContinuation(1, 0, 40, 0), Tsl::CInternalError);
}

TEST(EnumerationParser, NormalizeReplacesLookAlikes)
{
    const struct {
        TEnumerationParserType type;
        std::u16string_view text;
        std::u16string_view normalized;
        int end;
    } cases[] = {
        {EP_Parser123, u"O1.", u"01.", 2},     {EP_Parser123, u"l,S I", u"1.5 I", 3},
        {EP_ParserOne, u"Seven", u"Seven", 5}, {EP_IVX_Capital, u"l1Il", u"IIIl", 2},
        {EP_Asterisk, u"•★*†a", u"***†a", 4},  {EP_Bullet, u"• a", u"• a", 0},
    };
    for (const auto& [type, original, normalized, end] : cases) {
        // Normalize changes the text in place, so it works on a copy of the table's text. It
        // replaces characters without judging the result: "O1." becomes "01.", leading zero
        // included. The returned offset is where it stopped, 3 for "l,S I", just before the space.
        Tsl::CUnicodeString text = original;
        EXPECT_EQ(GetEnumerationParser(type).Normalize(text, 0), end) << Describe(type, original);
        EXPECT_EQ(Tsl::ToUtf8(text), Tsl::ToUtf8(normalized));
    }
}

TEST(EnumerationParser, AnyJumbleGivesAMarkerInsideTheTextOrNone)
{
    const std::u16string_view pieces[] = {u"1", u"0", u".", u",", u"(", u")", u" ",    u"\n",  u"-",
                                          u"*", u"I", u"X", u"a", u"§", u"①", u"Part", u"one", u"Рис"};
    // The generator's sequence is fixed by the standard, and a plain remainder is used in place of
    // a library distribution, so every platform tries the same texts.
    std::mt19937 random(1);
    for (int round = 0; round < 20000; round++) {
        Tsl::CUnicodeString text;
        // Texts have zero to six pieces. As 7 and 3 share no factor, each length meets each
        // boundary within 21 rounds.
        for (int count = round % 7; count > 0; count--) {
            text += pieces[random() % std::size(pieces)];
        }
        for (const TEnumerationParserType type : LineMarkerTypes) {
            if (const auto marker = Read(type, text, static_cast<MarkerBoundary>(round % 3))) {
                ASSERT_TRUE(0 <= marker->start && marker->start <= text.Length()) << Describe(type, text);
                // End must be above 0, so an empty text can give no marker at all. Start is not
                // compared with end, because for bullets it may lie behind it.
                ASSERT_TRUE(0 < marker->end && marker->end <= text.Length()) << Describe(type, text);
            }
        }
    }
}

TEST(EnumerationParsers, HoldsOneParserForEveryNamedType)
{
    std::vector<int> withoutParser;
    // Numbers without a parser are collected, not skipped, so both a new gap and a filled one show
    // up in the comparison after the loop.
    for (int type = EP_Unknown; type <= EP_ParserOne + 1; type++) {
        if (const CEnumerationParser* parser = GetEnumerationParsers().Find(type)) {
            EXPECT_EQ(parser->Type(), type);
            EXPECT_TRUE(GetParserTypeName(parser->Type()).starts_with(u"EP_"));
        } else {
            withoutParser.push_back(type);
        }
    }
    EXPECT_THAT(withoutParser, ElementsAre(EP_Unknown, 22, 24));
    // Find returns null for an unknown type, whereas GetEnumerationParser throws, so only Find
    // suits a type that may have no parser.
    EXPECT_THROW(GetEnumerationParser(EP_Unknown), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
