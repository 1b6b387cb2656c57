/*
 * Checks the lookups by font name: the mask of writing systems, the row of a known font and the
 * normalised form of a name.
 */
#include "fonts/families/FSFontNames.h"
#include "fonts/families/FSFontWritingSystems.h"
#include "fonts/families/FSKnownFonts.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

TEST(FSFontWritingSystems, AreThoseOfTheFamilyOrOfTheRegionNamedOrOfTheFamilyExtended)
{
    // A longer name does not simply take the mask of the family it begins with: Arial Narrow has
    // that of Arial, but ArialHK gets 0, like a name that is not known.
    const std::pair<std::u16string_view, std::uint32_t> cases[] = {
        {u"Arial", 151},
        {u"Arial Narrow", 151},
        {u"Yu Gothic UI Semibold", FontWritingSystem::Japanese},
        {u"Source Han Sans KR", FontWritingSystem::Korean},
        {u"NotoSansCJKjp-Regular", FontWritingSystem::Japanese},
        {u"ArialHK", 0},
        {u"Segoe UI Semibold", 0x800000bf},
        {u"Symbol", 0x40000000},
        {u"Unheard Of", 0},
    };
    for (const auto& [name, mask] : cases) {
        EXPECT_EQ(GetFontWritingSystems(name), mask) << Tsl::ToUtf8(name);
    }
}

TEST(FSKnownFonts, AreFoundByTheirNormalisedNamesTheLastRowHolding)
{
    for (const std::u16string_view name : {u"Eucrosia UPC", u"EucrosiaUPC", u"eucrosia-upc"}) {
        const CFSKnownFont* font = FindKnownFont(name);
        // Stops the test before the pointer is used, as the lookup returns null for an unknown
        // name.
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->name, u"Eucrosia UPC");
        EXPECT_EQ(font->flags, KnownFontFlag::Serif);
        EXPECT_EQ(font->xHeight, 0);
    }
    // The row keeps its own spelling, whatever spelling was asked for.
    EXPECT_EQ(FindKnownFont(u"TimesNewRoman")->name, u"Times New Roman");
    EXPECT_EQ(FindKnownFont(u"Courier New")->flags, KnownFontFlag::Serif | KnownFontFlag::FixedPitch);
    EXPECT_EQ(FindKnownFont(u"Arial")->xHeight, 518);
    EXPECT_EQ(FindKnownFont(u"Unheard Of"), nullptr);
}

TEST(FSFontNames, DropBlanksHyphensAndCommasAndCase)
{
    EXPECT_EQ(NormalizeFontName(u"Times New-Roman,Bold"), u"timesnewromanbold");
}

} // namespace
} // namespace Lumora
