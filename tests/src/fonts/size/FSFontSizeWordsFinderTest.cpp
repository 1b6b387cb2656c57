#include "fonts/size/FSFontSizeWordsFinder.h"

#include "pagemodel/results/FSLine.h"
#include "tests/src/fonts/ClusterOfPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CFoundWords {
    bool areEnough = false;
    std::vector<int> lengths;
    std::vector<bool> reversed;
};

// The words of a cluster of all the text, after an edit of the symbols of its first line.
CFoundWords FindWords(const Typeset::CTexts& lines, const std::function<void(Tsl::CArray<CFSSymbol>&)>& edit = {})
{
    const CClusterOfPage page(lines, u"Times New Roman", 1100, {}, {.family = "Times New Roman", .size = 11});
    if (edit) {
        edit(page.Cluster().keyRanges[0].line->symbols);
    }
    Tsl::CArray<CFSFontSizeWord> words;
    CFoundWords found;
    found.areEnough = CFSFontSizeWordsFinder(page.Cluster()).Find(words);
    for (const CFSFontSizeWord& word : words) {
        found.lengths.push_back(word.Length());
        found.reversed.push_back(word.reversed);
    }
    return found;
}

TEST(FSFontSizeWordsFinder, CutsLongRunsIntoWordsOfEqualLength)
{
    EXPECT_THAT(FindWords({"abcdefghijklmnopqrstuvwxyz"}).lengths, ElementsAre(9, 9, 8));
    EXPECT_THAT(FindWords({"abcdefghijkl"}).lengths, ElementsAre(12));
    EXPECT_THAT(FindWords({"一二三四五六七八九十百千万"}).lengths, ElementsAre(5, 5, 3));
}

TEST(FSFontSizeWordsFinder, FindsNoWordsInShortOnes)
{
    const CFoundWords found = FindWords({"an ox is up to it"});
    EXPECT_THAT(found.lengths, IsEmpty());
    EXPECT_FALSE(found.areEnough);
}

TEST(FSFontSizeWordsFinder, AreEnoughWhereTheyHoldMoreThanHalfOfTheCluster)
{
    EXPECT_TRUE(FindWords({"harbour master"}).areEnough);
    // One word of three letters has but one letter besides its ends.
    EXPECT_FALSE(FindWords({"cat"}).areEnough);
    EXPECT_FALSE(FindWords({"harbour, -- (1) -- [2] -- 3 --"}).areEnough);
}

TEST(FSFontSizeWordsFinder, DropsWordsThatStepBackOrLoseLettersBesideDoubtfulSymbols)
{
    // The box of the fourth letter reaches left of the third's.
    const CFoundWords steppingBack = FindWords(
        {"harbour"}, [](Tsl::CArray<CFSSymbol>& symbols) { symbols[3].rect.left = symbols[2].rect.left - 1; });
    EXPECT_THAT(steppingBack.lengths, IsEmpty());
    // One left edge for all counts as forward.
    const CFoundWords upright = FindWords({"harbour"}, [](Tsl::CArray<CFSSymbol>& symbols) {
        for (CFSSymbol& symbol : symbols) {
            symbol.rect.Offset(-symbol.rect.left, 0);
        }
    });
    EXPECT_THAT(upright.lengths, ElementsAre(7));
    // An uncertain dash before a word takes its first letter.
    const auto uncertainDash = [](Tsl::CArray<CFSSymbol>& symbols) { symbols[0].flags |= FSSymbolFlag::Uncertain; };
    EXPECT_THAT(FindWords({"-abc"}, uncertainDash).lengths, IsEmpty());
    EXPECT_THAT(FindWords({"-abcd"}, uncertainDash).lengths, ElementsAre(3));
}

TEST(FSFontSizeWordsFinder, TellsWordsThatStandRightToLeft)
{
    const CFoundWords found = FindWords({"harbour"}, [](Tsl::CArray<CFSSymbol>& symbols) {
        const int width = symbols[symbols.Size() - 2].rect.right;
        for (CFSSymbol& symbol : symbols) {
            symbol.rect = {width - symbol.rect.right, symbol.rect.top, width - symbol.rect.left, symbol.rect.bottom};
        }
    });
    EXPECT_THAT(found.reversed, ElementsAre(true));
}

} // namespace
} // namespace Lumora
