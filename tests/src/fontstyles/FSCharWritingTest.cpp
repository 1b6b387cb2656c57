/*
 * Checks which writing a single character is assigned to, from one table of codes and expected
 * answers.
 */
#include "fontstyles/text/FSCharWriting.h"

#include <gtest/gtest.h>

#include <utility>

namespace Lumora {
namespace {

TEST(FSCharWriting, EachCharacterBelongsToTheWritingOfItsBlock)
{
    // The block alone does not decide: the comma shares one with the letter a, yet has no writing,
    // while the digit 7 counts as European. Cyrillic is European too, kana and Hangul go with the
    // ideographs, and Arabic presentation forms with Arabic. Devanagari is Undefined, like the
    // dash.
    const std::pair<char16_t, FSWriting> cases[] = {
        {u'a', FSWriting::European},     {u'7', FSWriting::European},     {0x00E9, FSWriting::European},
        {0x0416, FSWriting::European},   {u',', FSWriting::Undefined},    {u' ', FSWriting::Undefined},
        {0x0000, FSWriting::Undefined},  {0x0531, FSWriting::Armenian},   {0x05D0, FSWriting::Hebrew},
        {0x0627, FSWriting::Arabic},     {0xFB56, FSWriting::Arabic},     {0xFEFB, FSWriting::Arabic},
        {0x0E01, FSWriting::Thai},       {0x10D0, FSWriting::Georgian},   {0x4E00, FSWriting::Hieroglyph},
        {0x3042, FSWriting::Hieroglyph}, {0xAFE8, FSWriting::Hieroglyph}, {0x2013, FSWriting::Undefined},
        {0x0905, FSWriting::Undefined}};
    for (const auto& [code, writing] : cases) {
        EXPECT_EQ(GetCharWriting(code), writing) << int{code};
    }
}

} // namespace
} // namespace Lumora
