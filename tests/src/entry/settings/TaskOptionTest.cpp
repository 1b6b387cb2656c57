/*
 * Checks where the value of a task option comes from: a task framework if there is one, otherwise
 * the settings, and the built-in default when the source in use does not name the option. The
 * tests write settings as text, or open a scope that plays the framework, and then call Get on the
 * global options. Values that cannot be parsed must raise errors that lead the user to the
 * setting.
 */
#include "entry/settings/TaskOptions.h"
#include "host/objects/services/TaskOptionsScope.h"
#include "tessil/SettingsStore.h"
#include "tests/support/Errors.h"
#include "tests/support/TemporaryFolder.h"

namespace Lumora {
namespace {

// Settings are shared by the whole process, so they are cleared on both sides of each test.
class TaskOption : public testing::Test {
protected:
    TaskOption() { Tsl::ResetSettings(); }
    ~TaskOption() override { Tsl::ResetSettings(); }

    static void Store(std::u16string_view name, std::u16string_view text)
    {
        Tsl::SetSettingText(u"Rk\\TaskOptions", name, text);
    }
};

TEST_F(TaskOption, ComeFromTheSettingsOnceWhenTheHostHasNoTaskFramework)
{
    Store(u"UseNlpParagraphExtraction", u"true");
    EXPECT_TRUE(TaskOptions::UseNlpParagraphExtraction.Get());
    EXPECT_EQ(TaskOptions::MaxWidthRatio.Get(), 7.0);

    // The first Get has fixed the value at its default of 7, so a setting stored later goes
    // unnoticed.
    Store(u"MaxWidthRatio", u"2");
    EXPECT_EQ(TaskOptions::MaxWidthRatio.Get(), 7.0);
}

TEST_F(TaskOption, ComeOnlyFromTheTaskFrameworkWhenThereIsOne)
{
    Store(u"MaxWidthRatio", u"2");
    Store(u"MinCheckmarkIOU", u"2");
    const Host::CTaskOptionsScope framework(Host::CTaskOptionsScope::Options{{u"MaxWidthRatio", u"3.5"}});
    EXPECT_EQ(TaskOptions::MaxWidthRatio.Get(), 3.5);
    // The framework does not have this option, and the stored 2 is still not used: the default 0.5
    // applies.
    EXPECT_EQ(TaskOptions::MinCheckmarkIOU.Get(), 0.5);
}

TEST_F(TaskOption, ComeFromAnOlderHostWithOneTraceForEachOption)
{
    // The handler captures nothing, so it can reach the counter only because that is static. A
    // static keeps its value between runs, hence the reset.
    static int traceCount;
    traceCount = 0;
    const Host::CTaskOptionsScope framework({{u"MaxWidthRatio", u"3.5"}}, Rk::ITaskOptionsHost::LegacyClassName);
    const auto oldHandler = Tsl::SetMessageHandler([](Tsl::MessageKind, std::string_view) noexcept { ++traceCount; });
    EXPECT_EQ(TaskOptions::MaxWidthRatio.Get(), 3.5);
    TaskOptions::MaxWidthRatio.Get();
    TaskOptions::IsSpacingEnabled.Get();
    Tsl::SetMessageHandler(oldHandler);
    // Three reads of two options leave two traces, one for each option, even though the framework
    // has no value for the second.
    EXPECT_EQ(traceCount, 2);
}

TEST_F(TaskOption, ThatDoNotParseAreErrorsUntilTheyAreMended)
{
    Store(u"MaxWidthRatio", u"wide");
    Store(u"Lumora.IsSpacingEnabled", u"2");
    EXPECT_THAT([] { TaskOptions::IsSpacingEnabled.Get(); },
                TestSupport::Raises(ERR_RK_FRAMEWORK_TASKOPTION_PARSE_ERROR));
    EXPECT_THAT([] { TaskOptions::MaxWidthRatio.Get(); },
                testing::ThrowsMessage<Tsl::CCheckException>(testing::HasSubstr("MaxWidthRatio = wide")));

    // A failed read is not remembered, so a corrected setting takes effect at the next Get.
    Store(u"MaxWidthRatio", u"2");
    EXPECT_EQ(TaskOptions::MaxWidthRatio.Get(), 2.0);
}

TEST_F(TaskOption, ThatDoNotParseNameTheirSettingsFileAndLine)
{
    const TestSupport::CTemporaryFolder folder;
    const std::string path = folder.Write("lumora.ini", "[Rk\\TaskOptions]\n"
                                                        "MaxWidthRatio = 3\n"
                                                        "MaxVerticalDistanceFactor = 1e999\n"
                                                        "MaxBaseLineDiffFactor = nan\n"
                                                        "MinCheckmarkIOU = inf\n");
    Tsl::LoadSettings(Tsl::FromUtf8(path));
    EXPECT_EQ(TaskOptions::MaxWidthRatio.Get(), 3.0);
    const std::pair<const CTaskOption<double>*, std::string> cases[] = {
        {&TaskOptions::MaxVerticalDistanceFactor, "lumora.ini, line 3: MaxVerticalDistanceFactor = 1e999"},
        {&TaskOptions::MaxBaseLineDiffFactor, "lumora.ini, line 4: MaxBaseLineDiffFactor = nan"},
        {&TaskOptions::MinCheckmarkIOU, "lumora.ini, line 5: MinCheckmarkIOU = inf"}};
    for (const auto& [option, message] : cases) {
        EXPECT_THAT([&] { option->Get(); }, testing::ThrowsMessage<Tsl::CCheckException>(
                                                testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(message))));
    }
    // A value set by code replaces the one from the file, and the message must no longer point to
    // a line there.
    Store(u"MaxVerticalDistanceFactor", u"many");
    EXPECT_THAT([] { TaskOptions::MaxVerticalDistanceFactor.Get(); },
                testing::ThrowsMessage<Tsl::CCheckException>(testing::Not(testing::HasSubstr("line"))));
}

} // namespace
} // namespace Lumora
