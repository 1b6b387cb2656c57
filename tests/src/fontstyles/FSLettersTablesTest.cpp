/*
 * Checks the character sets that sort letters by height, through samples from several alphabets,
 * and that paired sets share no member.
 */
#include "fontstyles/FSLettersTables.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(FSLettersTables, HeightClassesHoldTheirLettersAndDoNotOverlap)
{
    const CFSLettersTables& tables = CFSLettersTables::GetInstance();
    for (const char16_t letter : std::u16string_view(u"xæαжєա")) {
        EXPECT_TRUE(tables.xHeightLetters.Has(letter)) << int{letter};
    }
    // Not only letters: a figure and a currency sign stand here as well.
    for (const char16_t letter : std::u16string_view(u"H7€ΩЖЉԲ")) {
        EXPECT_TRUE(tables.capitalHeightCharacters.Has(letter)) << int{letter};
    }
    EXPECT_FALSE(tables.xHeightLetters.HasIntersection(tables.capitalHeightCharacters));
    EXPECT_FALSE(tables.tallArabicForms.HasIntersection(tables.lowArabicForms));
    // Exact counts, so adding or removing a form means changing the number here too.
    EXPECT_EQ(tables.tallArabicForms.Count(), 127);
    EXPECT_EQ(tables.lowArabicForms.Count(), 125);
}

} // namespace
} // namespace Lumora
