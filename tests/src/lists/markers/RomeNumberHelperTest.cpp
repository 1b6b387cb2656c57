/*
 * Checks the conversion between integers and roman numerals in both directions. A
 * CRomeNumberHelper is set up with a form, a letter case and a highest letter; ToRoman writes an
 * empty text and ToNumber returns nothing when a number or numeral does not fit these settings.
 */
#include "lists/markers/RomeNumberHelper.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Lumora {
namespace {

TEST(RomeNumberHelper, ConvertsBothWays)
{
    for (const RomeMode mode : {RomeMode::Additive, RomeMode::Subtractive}) {
        for (const RomeCase letterCase : {RomeCase::Capital, RomeCase::Small}) {
            const CRomeNumberHelper helper{.mode = mode, .letterCase = letterCase, .maxLetter = RomeLetter::M};
            // The highest value is 4999, which already needs four M in either form; 5000 would
            // need a fifth, and there is no higher letter to use.
            for (int value = 1; value < 5000; value++) {
                const CRomeNumber number = helper.ToNumber(helper.ToRoman(value)).value();
                ASSERT_EQ(number.value, value);
                ASSERT_EQ(number.isCapital, letterCase == RomeCase::Capital);
            }
        }
    }
}

TEST(RomeNumberHelper, WritesOnlyWithTheLettersAllowed)
{
    using enum RomeMode;
    const auto write = [](int value, RomeMode mode, RomeLetter maxLetter, RomeCase letterCase = RomeCase::Capital) {
        // The members are set by position, so this line depends on their order in the helper:
        // mode, letter case, highest letter.
        return Tsl::ToUtf8(CRomeNumberHelper{mode, letterCase, maxLetter}.ToRoman(value));
    };
    EXPECT_EQ(write(1994, Subtractive, RomeLetter::M), "MCMXCIV");
    // The additive form, given in small letters, and the same in capitals.
    for (const auto& [value, maxLetter, additive] :
         {std::tuple{1994, RomeLetter::M, "mdcccclxxxxiiii"}, std::tuple{40, RomeLetter::X, "xxxx"}}) {
        EXPECT_EQ(write(value, Additive, maxLetter, RomeCase::Small), additive);
        Tsl::CUnicodeString capitals = Tsl::FromUtf8(additive);
        capitals.MakeUpper();
        EXPECT_EQ(write(value, Additive, maxLetter), Tsl::ToUtf8(capitals));
    }
    // The subtractive 40 is XL and needs the letter L, so with X as the highest letter nothing is
    // written, whereas the additive form above manages with "xxxx". Zero has no numeral at all.
    EXPECT_EQ(write(40, Subtractive, RomeLetter::X), "");
    EXPECT_EQ(write(0, Subtractive, RomeLetter::M), "");
    EXPECT_EQ(CRomeNumberHelper().ToRoman(14), u"xiv");
}

TEST(RomeNumberHelper, TellsAdditiveNumeralsApart)
{
    // Both numerals mean 14, so only this flag tells which form was read.
    EXPECT_TRUE(CRomeNumberHelper().ToNumber(u"XIIII").value().isAdditive);
    EXPECT_FALSE(CRomeNumberHelper().ToNumber(u"XIV").value().isAdditive);
}

TEST(RomeNumberHelper, RefusesMalformedNumerals)
{
    const CRomeNumberHelper helper{.maxLetter = RomeLetter::M};
    for (const std::u16string_view text : {u"", u"IIIII", u"VV", u"IXIX", u"IIX", u"IC", u"XM", u"XiV", u"X ", u"12"}) {
        EXPECT_FALSE(helper.ToNumber(text)) << Tsl::ToUtf8(text);
    }
}

TEST(RomeNumberHelper, ReadsOnlyTheLettersAndTheCaseAllowed)
{
    // By default X is the highest letter, which rules out L both alone and inside XL.
    EXPECT_FALSE(CRomeNumberHelper().ToNumber(u"L"));
    EXPECT_FALSE(CRomeNumberHelper().ToNumber(u"XL"));
    EXPECT_FALSE(CRomeNumberHelper{.letterCase = RomeCase::Capital}.ToNumber(u"xiv"));
    EXPECT_FALSE(CRomeNumberHelper{.letterCase = RomeCase::Small}.ToNumber(u"XIV"));
    EXPECT_EQ(CRomeNumberHelper{.letterCase = RomeCase::Mixed}.ToNumber(u"XiV").value().value, 14);
}

} // namespace
} // namespace Lumora
