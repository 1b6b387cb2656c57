/*
 * Checks the lookups between names, ids and codes of languages and the properties attached to an
 * id. For something unknown, FindId and FindByCode return an empty optional, while GetId throws.
 */
#include "glotta/Languages.h"

#include "tessil/Errors.h"

#include <gtest/gtest.h>

namespace Glotta::Languages {
namespace {

TEST(Languages, NamesAndIdsMatchBothWays)
{
    EXPECT_EQ(GetId(u"English"), 1033);
    // An int can pass 0xFFFF and so end the loop, which a 16-bit counter never could.
    for (int value = 0; value <= 0xFFFF; value++) {
        const auto id = static_cast<LanguageId>(value);
        if (IsValidId(id)) {
            // Two ids with the same name would fail here, as the name leads back to only one of
            // them.
            EXPECT_EQ(GetId(GetProperties(id).name), id);
        }
    }
    EXPECT_EQ(FindId(u"Klingon"), std::nullopt);
    EXPECT_THROW(GetId(u"Klingon"), Tsl::CInternalError);
}

TEST(Languages, TheLackOfALanguageIsNoLanguageOfAnyKind)
{
    for (const LanguageId id : {UnsetLanguage, NoLanguage}) {
        EXPECT_FALSE(IsValidId(id));
        // Not even a variant of itself, unlike what comparing the two ids would suggest.
        EXPECT_FALSE(IsVariantOf(id, id));
        EXPECT_FALSE(GetProperties(id).isRightToLeft);
    }
}

TEST(Languages, VariantsShareTheirPrimaryLanguage)
{
    for (const LanguageId id : {Chinese, ChinesePRC, ChineseHongKong, ChineseMacau, ChineseSingapore}) {
        EXPECT_TRUE(IsVariantOf(id, ChineseTaiwan)) << id;
        EXPECT_TRUE(IsCjk(id)) << id;
    }
    EXPECT_FALSE(IsVariantOf(Japanese, ChineseTaiwan));
    EXPECT_FALSE(IsCjk(Thai));
}

TEST(Languages, KnowsTheDirectionOfWriting)
{
    for (const LanguageId id : {Arabic, Farsi, Hebrew, GetId(u"Urdu")}) {
        EXPECT_TRUE(GetProperties(id).isRightToLeft) << id;
    }
    EXPECT_FALSE(GetProperties(Thai).isRightToLeft);
}

TEST(Languages, FindsTheMostSpecificLanguageOfACode)
{
    // Case does not matter, and both the hyphen and the underscore separate parts. A part that
    // leads to no language of its own is passed over, so "en-GB" gives English, while "pt_BR" has
    // its own entry.
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"en", u"English"},
        {"ENG", u"English"},
        {"en-GB", u"English"},
        {"ger", u"German"},
        {"deu_latf", u"German"},
        {"pt", u"Portuguese"},
        {"pt_BR", u"PortugueseBrazil"},
        {"zh", u"Chinese"},
        {"chi_sim_vert", u"ChinesePRC"},
        {"zh-Hant-TW", u"ChineseTaiwan"},
        {"zh-Hant-HK", u"ChineseHongKong"},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(FindByCode(code), GetId(name)) << code;
    }
    for (const std::string_view code : {"", "-", "-en", "osd", "e"}) {
        EXPECT_EQ(FindByCode(code), std::nullopt) << code;
    }
}

} // namespace
} // namespace Glotta::Languages
