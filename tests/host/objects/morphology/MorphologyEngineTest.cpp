/*
 * Writes small affix and word files into a temporary folder and checks which words and languages
 * an engine built on them knows, and that it cannot be built without a dictionary. The last test
 * relies on an English dictionary installed on the machine.
 */
#include "host/objects/morphology/MorphologyEngine.h"
#include "glotta/Languages.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

using Glotta::Languages::GetId;

namespace {

class MorphologyEngine : public testing::Test {
protected:
    void Install(const std::string& name, const char* affixes, const char* words) const
    {
        dictionaries.Write(name + ".aff", affixes);
        dictionaries.Write(name + ".dic", words);
    }

    TestSupport::CTemporaryFolder dictionaries;
    // Initialized from the member above, so the two must stay in this order.
    const std::string folder = dictionaries.PathOf("");
};

} // namespace

TEST_F(MorphologyEngine, KnowsTheWordFormsOfEachLanguageInItsOwnEncoding)
{
    // The rule S appends an s, so café/S also admits cafés.
    Install("en_GB", "SET UTF-8\nSFX S Y 1\nSFX S 0 s .\n", "1\ncafé/S\n");
    Install("de_DE", "SET ISO8859-1\n", "1\nTr\xE4ger\n");
    const Host::CMorphologyEngine engine(std::vector{folder});

    const auto english = engine.FindModel(GetId(u"English"));
    EXPECT_TRUE(english->IsKnownWord(u"Cafés"));
    EXPECT_FALSE(english->IsKnownWord(u"Träger"));
    const auto german = engine.FindModel(GetId(u"German"));
    EXPECT_TRUE(german->IsKnownWord(u"Träger"));
    // ISO 8859-1 has no ж, so the word must be unknown and not match with that letter dropped.
    EXPECT_FALSE(german->IsKnownWord(u"Trägerж"));
    EXPECT_FALSE(engine.FindModel(GetId(u"French")));
    EXPECT_FALSE(engine.FindModel(Glotta::NoLanguage));
}

TEST_F(MorphologyEngine, CannotBeCreatedWithoutADictionary)
{
    EXPECT_THROW(Host::CMorphologyEngine(std::vector{folder, folder + "/missing"}), Tsl::CException);
}

TEST_F(MorphologyEngine, FindsTheSystemsDictionary)
{
    const auto english = Host::CMorphologyEngine().FindModel(Glotta::Languages::English);
    EXPECT_TRUE(english->IsKnownWord(u"international"));
    EXPECT_FALSE(english->IsKnownWord(u"selfmade"));
}
