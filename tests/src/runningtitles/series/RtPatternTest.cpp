/*
 * A pattern is grown from the texts of successive titles and its parts are checked as they change
 * kind. Align makes a text the candidate, IsGoodAlignment judges it in a mode, and then
 * AddCandidate makes it a member or ClearCandidate drops it; Offer runs these steps and PatternOf
 * repeats them for a list. Numbers that differ between members become page or section numbers, and
 * differing words become variable parts.
 */
#include "runningtitles/series/RtPattern.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using Kind = RtPatternPartKind;

constexpr int PageCount = 20;
// Passed as both sizes, so a difference in letter size plays no part in any verdict here.
constexpr int LetterSize = 100;

// Each char is widened by itself, so the texts must be plain ASCII.
Tsl::CUnicodeString Text(const std::string& text)
{
    Tsl::CUnicodeString result;
    for (const char c : text) {
        result += static_cast<char16_t>(c);
    }
    return result;
}

std::vector<Kind> Kinds(const Tsl::CArray<CRtPatternPart>& parts)
{
    std::vector<Kind> kinds;
    for (const CRtPatternPart& part : parts) {
        kinds.push_back(part.kind);
    }
    return kinds;
}

// Whether the pattern of the first texts takes the last one in the given mode, which it adds when it does.
bool Offer(CRtPattern& pattern, const std::string& text, int mode = 3)
{
    pattern.Align(Text(text));
    const bool isGood = pattern.IsGoodAlignment(mode, LetterSize, LetterSize);
    if (isGood) {
        pattern.AddCandidate();
    } else {
        // A refused text must not stay behind as the candidate; the members remain as they were.
        pattern.ClearCandidate();
    }
    return isGood;
}

CRtPattern PatternOf(std::initializer_list<std::string> texts)
{
    CRtPattern pattern(PageCount);
    for (const std::string& text : texts) {
        EXPECT_TRUE(Offer(pattern, text)) << text;
    }
    return pattern;
}

TEST(RtPattern, FootersThatCountUpBecomeOnePageNumberPart)
{
    CRtPattern pattern = PatternOf({"- 12 -\n"});
    EXPECT_THAT(Kinds(pattern.GetParts()), ElementsAre(Kind::StaticChar, Kind::Spaces, Kind::StaticNumber, Kind::Spaces,
                                                       Kind::StaticChar, Kind::LineBreak));
    EXPECT_TRUE(pattern.IsOnlyPageNumber());

    // The second footer differs only in its number, so that part turns from static to page number.
    // The text then shows a placeholder for it, and its range widens from 12 alone to 12 to 13.
    ASSERT_TRUE(Offer(pattern, "- 13 -\n"));
    EXPECT_THAT(Kinds(pattern.GetParts()), ElementsAre(Kind::StaticChar, Kind::Spaces, Kind::PageNumber, Kind::Spaces,
                                                       Kind::StaticChar, Kind::LineBreak));
    EXPECT_EQ(pattern.GetText(), u"- \u0001 -\n");
    EXPECT_EQ(pattern.GetParts()[2].minValue, 12);
    EXPECT_EQ(pattern.GetParts()[2].maxValue, 13);
    EXPECT_TRUE(pattern.IsOnlyPageNumber());

    ASSERT_TRUE(Offer(pattern, "- 14 -\n"));
    // The first index is the member and the second the part, both from zero.
    EXPECT_EQ(pattern.GetPartText(2, 2), u"14");
    EXPECT_EQ(pattern.GetPartText(0, 2), u"12");
    EXPECT_EQ(pattern.GetParts()[2].maxValue, 14);
}

TEST(RtPattern, AChangedNumberIsAPageNumberAtFirstAndASectionNumberOnceItHasStood)
{
    CRtPattern young = PatternOf({"Chapter 2\n", "Chapter 3\n"});
    EXPECT_EQ(young.CountParts(Kind::PageNumber), 1);
    EXPECT_FALSE(young.IsOnlyPageNumber());

    // With one member before the change, 2 to 3 reads as a page number. Here 2 has already stood
    // twice, so the same change reads as a section number.
    CRtPattern settled = PatternOf({"Chapter 2\n", "Chapter 2\n", "Chapter 3\n"});
    EXPECT_EQ(settled.CountParts(Kind::SectionNumber), 1);
    EXPECT_EQ(settled.CountParts(Kind::PageNumber), 0);
}

TEST(RtPattern, OnlyOneReadableNumberMakesABarePageNumber)
{
    struct CCase {
        std::string text;
        bool isOnlyPageNumber;
    };
    // Dashes and brackets around the number are allowed, but a word, a second number or another
    // line with text is not. Digits alone are not enough either, as 99999 shows, and a Roman
    // numeral must not mix cases.
    const std::vector<CCase> cases = {
        {"12\n", true},  {"- 12 -\n", true}, {"12 - 13\n", false},    {"Page 12\n", false}, {"99999\n", false},
        {"xiv\n", true}, {"Lxiv\n", false},  {"12\nAnnual\n", false}, {"\n", false},        {"[ vii ]\n", true},
    };
    for (const CCase& test : cases) {
        CRtPattern pattern(PageCount);
        pattern.Align(Text(test.text));
        EXPECT_EQ(pattern.IsCandidateOnlyPageNumber(), test.isOnlyPageNumber) << test.text;
        pattern.ClearCandidate();
    }
}

TEST(RtPattern, ARomanNumeralIsReadLetterByLetterWithItsValueOnTheLast)
{
    CRtPattern pattern(PageCount);
    pattern.Align(Text("xiv\n"));
    const auto& elements = pattern.GetCandidateElements();
    ASSERT_EQ(elements.Size(), 4);
    for (int index = 0; index < 3; ++index) {
        EXPECT_NE(elements[index].flags & RtPatternFlag::Roman, 0);
    }
    EXPECT_EQ(elements[2].flags & RtPatternFlag::RomanEnd, RtPatternFlag::RomanEnd);
    // Roman values are stored less an offset, so RomanOffset has to be added back to get 14. The
    // earlier letters hold NoValue.
    EXPECT_EQ(elements[2].value, 14 - CRtPattern::RomanOffset);
    EXPECT_EQ(elements[0].value, CRtPattern::NoValue);

    // Aligning again replaces the candidate. The capital L spoils the whole word: even its tail
    // "xiv" gets no Roman flag.
    pattern.Align(Text("Lxiv\n"));
    for (const CRtPatternElement& element : pattern.GetCandidateElements()) {
        EXPECT_EQ(element.flags & RtPatternFlag::Roman, 0);
    }
    pattern.ClearCandidate();
}

TEST(RtPattern, RomanPageNumbersFollowEachOther)
{
    // The numerals have three, two and one letters, yet they align as one part because they are
    // compared as numbers.
    CRtPattern pattern = PatternOf({"iii\n", "iv\n", "v\n"});
    EXPECT_EQ(pattern.CountParts(Kind::PageNumber), 1);
    EXPECT_TRUE(pattern.IsOnlyPageNumber());
    EXPECT_EQ(pattern.GetPartText(1, 0), u"iv");
}

TEST(RtPattern, AHeaderWithTheSameTitleTakesAnotherPageNumberButNotAnotherTitle)
{
    CRtPattern pattern = PatternOf({"Annual report 7\n", "Annual report 8\n"});
    EXPECT_TRUE(Offer(pattern, "Annual report 9\n"));
    EXPECT_FALSE(Offer(pattern, "Harbour dues and tolls\n"));
    EXPECT_EQ(pattern.GetMemberCount(), 3);
}

TEST(RtPattern, AChangedTitleIsAVariablePartThatOnlyALooseModeTakes)
{
    CRtPattern strict = PatternOf({"Annual report - Harbour\n"});
    strict.Align(Text("Annual report - Tolls\n"));
    // Both verdicts are on the same alignment, since judging does not use up the candidate: mode 2
    // refuses it and mode 1 takes it.
    EXPECT_FALSE(strict.IsGoodAlignment(2, LetterSize, LetterSize));
    EXPECT_TRUE(strict.IsGoodAlignment(1, LetterSize, LetterSize));
    strict.AddCandidate();
    EXPECT_EQ(strict.GetVariablePartCount(), 1);
    // The last part is the line break, so the changed title is the one before it.
    EXPECT_EQ(strict.GetPartText(1, strict.GetParts().Size() - 2), u"Tolls");
}

TEST(RtPattern, RemovingMembersKeepsTheOthersRanges)
{
    CRtPattern pattern = PatternOf({"- 12 -\n", "- 13 -\n", "- 14 -\n"});
    const CRtPattern copy(pattern);
    pattern.RemoveMembers({0, 1, 2});
    EXPECT_EQ(pattern.GetMemberCount(), 3);
    // The list names the members that stay. With 0 and 2 kept, "- 14 -" moves up to index 1, and
    // the copy made earlier still has all three.
    pattern.RemoveMembers({0, 2});
    ASSERT_EQ(pattern.GetMemberCount(), 2);
    EXPECT_EQ(pattern.GetPartText(1, 2), u"14");
    EXPECT_EQ(copy.GetMemberCount(), 3);
}

} // namespace
} // namespace Lumora
