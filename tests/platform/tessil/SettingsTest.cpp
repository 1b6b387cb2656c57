/*
 * Checks how settings are read from ini text, converted to typed values and cached. Loading or
 * setting fills a store of texts that outlives the objects reading it, and the typed setups look
 * their value up there by section and name. Because a value is read once and then kept, tests that
 * change a text have to reset the settings before the change can be seen.
 */
#include "tessil/CacheSetup.h"
#include "tessil/SettingsStore.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Tsl {
namespace {

class SettingsFile : public testing::Test {
protected:
    // The store is shared by the whole process, so each test has to empty it for the next.
    ~SettingsFile() override { ResetSettings(); }

    void LoadIni(std::string_view text) const { LoadSettings(FromUtf8(folder.Write("settings.ini", text))); }

    TestSupport::CTemporaryFolder folder;
};

TEST_F(SettingsFile, ComeFromAnIniFileAndFallBackToTheirDefaults)
{
    // The text mixes a byte order mark, both kinds of line ending and names in another case than
    // the ones asked for. Only the first equals sign separates, so Text is "a = b".
    LoadIni("\uFEFF; a comment\r\n"
            "[A\\B]\r\n"
            "flag = True\r\n"
            "Count=-3\n"
            "Text = a = b\n"
            "Mode = second one\n"
            "\n"
            "[Other]\n"
            "Count = many\n");
    constexpr CSetupEnumItem Modes[] = {{1, u"First"}, {2, u"Second One"}};

    EXPECT_TRUE(CCacheSetup<bool>(u"A\\B", u"Flag").GetValue());
    EXPECT_EQ(CCacheSetup<int>(u"A\\B", u"Count").GetValue(), -3);
    EXPECT_EQ(ToUtf8(CCacheSetup<CUnicodeString>(u"A\\B", u"Text").GetValue()), "a = b");
    EXPECT_EQ(CCacheSetupEnum(u"A\\B", u"Mode", -1, Modes).GetValue(), 2);
    // A text that matches no item gives the default, as does "many" for an int below.
    EXPECT_EQ(CCacheSetupEnum(u"A\\B", u"Text", -1, Modes).GetValue(), -1);
    EXPECT_EQ(CCacheSetup<int>(u"Other", u"Count", 7).GetValue(), 7);
    EXPECT_TRUE(CCacheSetup<bool>(u"Other", u"Missing", true).GetValue());
}

TEST_F(SettingsFile, AMalformedFileIsRefusedWhole)
{
    EXPECT_THAT([&] { LoadIni("[A]\nx = 1\nwhat is this\n"); },
                testing::ThrowsMessage<CFileException>(testing::HasSubstr("settings.ini: line 3")));
    EXPECT_FALSE(GetSettingText(u"A", u"x").has_value());
    EXPECT_THROW(LoadIni("[A]\nx = \xFF\n"), CFileException);
}

TEST_F(SettingsFile, AreReadOnceUntilTheNextReset)
{
    const CCacheSetup<int> setting(u"A", u"x", 1);
    EXPECT_EQ(setting.GetValue(), 1);
    SetSettingText(u"A", u"x", u"2");
    // The first GetValue has fixed the value at 1, so the new text goes unnoticed until the reset.
    EXPECT_EQ(setting.GetValue(), 1);

    ResetSettings();
    SetSettingText(u"A", u"x", u"3");
    EXPECT_EQ(setting.GetValue(), 3);
}

TEST_F(SettingsFile, ListsAreSplitAtUnescapedCommas)
{
    // A backslash escapes a comma or another backslash. In the fourth case the two backslashes
    // stand for one, so the comma after them separates.
    const std::pair<std::u16string_view, CArray<CUnicodeString>> cases[] = {{u"", {}},
                                                                            {u"a,b", {u"a", u"b"}},
                                                                            {uR"(a\,b)", {u"a,b"}},
                                                                            {uR"(a\\,b)", {u"a\\", u"b"}},
                                                                            {u",a", {u"", u"a"}},
                                                                            {u"a,", {u"a", u""}}};
    for (const auto& [text, items] : cases) {
        CCacheSetupArray(u"A", u"List").SetValue(items);
        EXPECT_EQ(ToUtf8(*GetSettingText(u"A", u"List")), ToUtf8(text));
        EXPECT_EQ(CCacheSetupArray(u"A", u"List").GetValue(), items) << ToUtf8(text);
    }
    SetSettingText(u"A", u"List", u"a\\");
    // A backslash with nothing after it makes the list empty; the default is not used, because the
    // setting exists.
    EXPECT_TRUE(CCacheSetupArray(u"A", u"List", {u"default"}).GetValue().IsEmpty());
}

} // namespace
} // namespace Tsl
