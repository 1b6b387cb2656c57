/*
 * Checks the text rules behind headings and contents lists on plain strings, with no page or
 * document. One half covers what a heading's own text tells, its keyword and its numbering depth;
 * the other covers how titles are normalized and compared. The last test holds the range of
 * lengths used for searching to the comparison itself, so the two must change together.
 */
#include "notes/headings/HeadingStatisticsCalculator.h"
#include "notes/headings/TocFinder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

TEST(HeadingTexts, AKeywordHeadingIsTheKeywordWithFewCharactersAfterIt)
{
    // The number tells which keyword was found. How much may follow is not one limit for all:
    // twelve characters after "CHAPTER" pass, while ten after "Contents" do not.
    const std::vector<std::pair<std::u16string, int>> cases{
        {u"CHAPTER 12. THE SEA", 0},
        {u"\u2014 CONTENTS \u2014", 2},
        {u"Contents of volume", CHeadingStatistics::NoKeyword},
        {u"Appendix A.1", 1},
        {u"Appendix to the second volume", CHeadingStatistics::NoKeyword},
        {u"Introduction", 3},
        {u"\u0421\u043e\u0434\u0435\u0440\u0436\u0430\u043d\u0438\u0435", 7},
        {u"\u041e\u0431 \u0430\u0432\u0442\u043e\u0440\u0435", 8},
        // More than thirty characters are never a keyword heading.
        {u"Chapter 1 of the harbour master", CHeadingStatistics::NoKeyword},
    };
    for (const auto& [text, keyword] : cases) {
        EXPECT_EQ(CHeadingStatisticsCalculator::FindKeyword(text), keyword) << Tsl::ToUtf8(text);
    }
}

TEST(HeadingTexts, TheNumberingDepthCountsDottedGroupsOfAtMostTwoDigits)
{
    // Counting starts at the beginning of the text and stops at the first group that does not fit:
    // "1..2" gives 1 because the second group is empty, and "123" gives 0 because three digits
    // make no group.
    const std::vector<std::pair<std::u16string, int>> cases{{u"1.2.3. Title", 3}, {u"12 Title", 1}, {u"123 Title", 0},
                                                            {u"1..2", 1},         {u"42", 1},       {u"Title 2", 0}};
    for (const auto& [text, depth] : cases) {
        EXPECT_EQ(CHeadingStatisticsCalculator::CalcNumberingDepth(text), depth) << Tsl::ToUtf8(text);
    }
}

TEST(HeadingTexts, ContentsTitlesMatchHeadingsAloneOrAfterTheLinesBeforeThem)
{
    // Tabs, line separators and repeated spaces become one space, and the ends are trimmed. The
    // comparisons below are given texts already in this form.
    EXPECT_EQ(CTocFinder::NormalizeTocText(u"  The\t harbour\u2028master "), u"THE HARBOUR MASTER");
    // One missing letter in eighteen is tolerated, but a text of 31 characters against one of 11
    // is not, even though it begins with the same words.
    EXPECT_TRUE(CTocFinder::IsTitleMatch(u"THE HARBOUR MASTER", u"THE HARBOR MASTER", {}));
    EXPECT_FALSE(CTocFinder::IsTitleMatch(u"THE HARBOUR", u"THE HARBOUR MASTER AND HIS CREW", {}));
    EXPECT_FALSE(CTocFinder::IsTitleMatch(u"", u"", {}));
    EXPECT_TRUE(CTocFinder::IsTitleMatch(u"THE HARBOUR", u"THE HARBOUR", {}));
    const Tsl::CUnicodeString before[] = {u"CHAPTER ONE"};
    EXPECT_FALSE(CTocFinder::IsTitleMatch(u"THE BEGINNING", u"CHAPTER ONE THE BEGINNING", {}));
    // The same pair fails without the preceding line, and matches once "CHAPTER ONE" can be put
    // before the first text.
    EXPECT_TRUE(CTocFinder::IsTitleMatch(u"THE BEGINNING", u"CHAPTER ONE THE BEGINNING", before));
}

// Texts of one letter match exactly where their lengths are close enough, so the lengths that the finder looks
// among must be those and no others.
TEST(HeadingTexts, ContentsTitlesAreComparedWithTheTextsOfEveryLengthThatTheyMayMatch)
{
    // At length 0 the range must leave out 0 as well, since two empty texts do not match.
    for (int titleLength = 0; titleLength <= 120; ++titleLength) {
        const auto [shortest, longest] = CTocFinder::MatchingLengths(titleLength);
        const std::u16string title(titleLength, u'A');
        for (int textLength = 0; textLength <= 2 * titleLength + 2; ++textLength) {
            const bool isInRange = shortest <= textLength && textLength <= longest;
            EXPECT_EQ(CTocFinder::IsTitleMatch(title, std::u16string(textLength, u'A'), {}), isInRange)
                << titleLength << " against " << textLength;
        }
    }
}

} // namespace
} // namespace Lumora
