/*
 * Checks the string class and the conversions around it: hashing, case, editing, UTF-8, numbers
 * and GUID text. Conversions from text are all or nothing, so malformed UTF-8 gives an empty
 * string and a malformed number gives no value. Positions outside a string are refused when
 * deleting or indexing, but cut to its bounds when taking parts.
 */
#include "tessil/UnicodeString.h"
#include "tessil/Guid.h"

#include <gmock/gmock.h>

namespace Tsl {
namespace {

// Model files store these hashes: a change here makes every trained model lose its features.
TEST(UnicodeString, HashIsFrozen)
{
    EXPECT_EQ(CUnicodeString().HashKey(), 0x811C9DC5);
    EXPECT_EQ(CUnicodeString(u"foobar").HashKey(), 0xBF9CF968);
    EXPECT_EQ(CUnicodeString(u"RPF_Я").HashKey(), 0x2297C5F9);
}

TEST(UnicodeString, MapsCaseBeyondAscii)
{
    const std::u16string_view upper = u"AZ ÀÞŸ ĀĽŽ ΆΣΩ ЁЯЇҐӁ Ա Ⅻ 1×";
    // Digits and signs without case, such as 1 and ×, must stay as they are.
    const std::u16string_view lower = u"az àþÿ āľž άσω ёяїґӂ ա ⅻ 1×";
    EXPECT_EQ(ToUtf8(ToLower(upper)), ToUtf8(lower));
    EXPECT_EQ(ToUtf8(ToUpper(lower)), ToUtf8(upper));
    // The final ς and the σ inside a word share the capital Σ.
    EXPECT_TRUE(EqualsNoCase(u"λόγος", u"ΛΌΓΟΣ"));
    EXPECT_LT(CompareNoCase(u"abc", u"ABD"), 0);
    EXPECT_LT(CompareNoCase(u"AB", u"abc"), 0);
    EXPECT_EQ(CUnicodeString(u"Modern ARABIC").FindNoCase(u"Arabic"), 7);
}

TEST(UnicodeString, EditsAndCutsWithinItsBounds)
{
    CUnicodeString text = u"\t a-b-c\u2028";
    text.Trim();
    text.ReplaceAll(u"-", u"--");
    EXPECT_EQ(ToUtf8(text), "a--b--c");
    // Of the seven characters, Mid(5, 10) takes "-c", Mid(20) nothing, and Right(20) the whole
    // text, whose first character is "a".
    EXPECT_EQ(ToUtf8(text.Mid(5, 10) + text.Mid(20) + text.Right(20).Left(1)), "-ca");
    EXPECT_EQ(text.Find(u'z'), NotFound);
    EXPECT_THROW(text.DeleteAt(6, 2), CInternalError);
    EXPECT_THROW(text[7], CInternalError);
}

TEST(Utf8, RoundTripsAndRefusesMalformedBytes)
{
    EXPECT_EQ(ToUtf8(u"aя€𝄞"), "aя€𝄞");
    EXPECT_TRUE(FromUtf8("aя€𝄞") == u"aя€𝄞");
    // Half a surrogate pair has no UTF-8 form and becomes the replacement character.
    EXPECT_EQ(ToUtf8(u"\xD800z\xDC00"), "\uFFFDz\uFFFD");
    // In order: a stray continuation byte, a cut sequence, a lead byte without its continuation,
    // an overlong form, a surrogate, a code point above U+10FFFF and a byte that UTF-8 never uses.
    // A valid "a" in front doesn't save the rest.
    for (const char* bytes : {"a\x80", "a\xD1", "\xD1z", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_TRUE(FromUtf8(bytes).IsEmpty()) << testing::PrintToString(bytes);
    }
}

TEST(NumberText, IsParsedWholeOrNotAtAll)
{
    EXPECT_EQ(ParseInt(u"+12"), 12);
    EXPECT_EQ(ParseInt(u"-2147483648"), INT32_MIN);
    for (const char16_t* text : {u"", u"+", u"+-1", u"12a", u" 1", u"2147483648", u"1.0"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << ToUtf8(text);
    }
    for (const char16_t* text : {u"", u"0,5", u"1e999", u"nan", u"inf"}) {
        EXPECT_EQ(ParseDouble(text), std::nullopt) << ToUtf8(text);
    }
    // The text must carry enough digits to give back exactly the same double.
    for (const double value : {0.1, 1.0 / 3, -2.2250738585072014e-308, 2.0626654574445356}) {
        EXPECT_EQ(ParseDouble(DoubleToString(value)), value);
    }
}

TEST(Guid, IsNewEachTimeAndWrittenInBraces)
{
    const CGuid guid = CGuid::Create();
    EXPECT_NE(guid, CGuid::Create());
    EXPECT_THAT(ToUtf8(guid.ToString()), testing::MatchesRegex("\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}"));
}

} // namespace
} // namespace Tsl
