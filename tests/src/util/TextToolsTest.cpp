/*
 * Tests small helpers for text and failures: keyword search in font names, running a step whose
 * failure may be absorbed, choosing Arabic letter forms, and the longest common subsequence of two
 * strings. The helpers are independent of each other.
 */
#include "util/AbsorbFailure.h"
#include "util/ArabicJoining.h"
#include "util/KeywordsTools.h"
#include "util/TwoDimensionalArray.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(ContainsKeyword, WantsTheKeywordToEndAWord)
{
    // The third name shows that the search goes on after an occurrence inside a longer word.
    for (const char16_t* name : {u"Arial Black", u"BlackItalic", u"Blackadder Black", u"ExtraBlack-2"}) {
        EXPECT_TRUE(ContainsKeyword(name, u"Black"));
    }
    for (const char16_t* name : {u"Blackadder", u"BLACK", u""}) {
        EXPECT_FALSE(ContainsKeyword(name, u"Black"));
    }
    // A capital after the keyword starts a new word in BlackItalic, but not here, where the
    // keyword itself ends in a capital.
    EXPECT_FALSE(ContainsKeyword(u"BLACKER", u"BLACK"));
    EXPECT_THROW(ContainsKeyword(u"Black", u""), Tsl::CInternalError);
}

TEST(AbsorbFailure, EndsTheStepOnAForeignFailureOnly)
{
    EXPECT_EQ(AbsorbFailure([] { return 7; }), 7);
    // A step without a result reports success as true and an absorbed failure as false; one with a
    // result gives an optional.
    EXPECT_TRUE(AbsorbFailure([] {}));
    EXPECT_EQ(AbsorbFailure([]() -> int { Tsl::ThrowCheckError(Tsl::ERR_BAD_ARCHIVE); }), std::nullopt);
    EXPECT_FALSE(AbsorbFailure([] { throw Tsl::CFileException(u"links.bin", "cut short"); }));

    // Internal errors and exhausted memory pass through to the caller.
    EXPECT_THROW(AbsorbFailure([] { TSL_FAIL(); }), Tsl::CInternalError);
    EXPECT_THROW(AbsorbFailure([]() -> int { throw std::bad_alloc(); }), std::bad_alloc);
}

TEST(AbsorbFailure, AStepThatBuildsItsResultApartMayAlsoRunOutOfMemory)
{
    EXPECT_EQ(AbsorbFailureOrExhaustion([] { return 7; }), 7);
    // Exhausted memory is absorbed here, unlike with AbsorbFailure, but an internal error still
    // passes through.
    EXPECT_EQ(AbsorbFailureOrExhaustion([]() -> int { throw std::bad_alloc(); }), std::nullopt);
    EXPECT_FALSE(AbsorbFailureOrExhaustion([] { Tsl::ThrowCheckError(Tsl::ERR_BAD_ARCHIVE); }));
    EXPECT_THROW(AbsorbFailureOrExhaustion([] { TSL_FAIL(); }), Tsl::CInternalError);
}

TEST(ArabicJoining, FollowsTheNeighboursThatCanJoin)
{
    using enum Glotta::WordPosition;
    constexpr char16_t Alef = 0x0627;
    constexpr char16_t Beh = 0x0628;
    EXPECT_EQ(GetArabicJoiningForm(u' ', Beh, u' '), Isolated);
    EXPECT_EQ(GetArabicJoiningForm(Beh, Beh, Beh), Medial);
    // The arguments are the previous character, the character itself and the next. Alef joins just
    // to the letter before it, so a Beh after it starts anew.
    EXPECT_EQ(GetArabicJoiningForm(Alef, Beh, Beh), Initial);
    EXPECT_EQ(GetArabicJoiningForm(u'a', Beh, Beh), Initial);
    EXPECT_EQ(GetArabicJoiningForm(Beh, Alef, Beh), Final);
    EXPECT_EQ(GetArabicJoiningForm(Beh, u'1', Beh), Isolated);

    // 0xFE8E is the final form of Alef; a character outside the script comes back unchanged.
    EXPECT_EQ(ShapeCharacter(Beh, Alef, Beh), 0xFE8E);
    EXPECT_EQ(ShapeCharacter(u'a', u'b', u'c'), u'b');
}

TEST(TwoDimensionalArray, MeasuresCommonSubsequencesWithOneTable)
{
    CTwoDimensionalArray<int> table;
    // The result is the length of the match: the 11 letters of "Introducton". The digit 1 cannot
    // add to it, as it stands before the word in one text and after it in the other.
    EXPECT_EQ(table.MatchCost(u"1. Introduction", u"Introducton 12"), 11);
    EXPECT_EQ(table.MatchCost(u"abc", u"acb"), 2);
    EXPECT_EQ(table.MatchCost(u"ABC", u"abc"), 0);
    EXPECT_EQ(table.MatchCost(u"", u"abc"), 0);

    EXPECT_THROW(table.SetSize(-1, 2), Tsl::CInternalError);
    // 2^32 cells do not fit an int, so the size is refused.
    EXPECT_THROW(table.SetSize(1 << 16, 1 << 16), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
