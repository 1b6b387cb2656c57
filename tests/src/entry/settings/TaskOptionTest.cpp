#include "entry/settings/TaskOptions.h"
#include "host/objects/services/TaskOptionsScope.h"
#include "tessil/SettingsStore.h"
#include "tests/support/Errors.h"

namespace Lumora {
namespace {

class CTaskOptions : public testing::Test {
protected:
    CTaskOptions() { Tsl::ResetSettings(); }
    ~CTaskOptions() override { Tsl::ResetSettings(); }

    static void Store(std::u16string_view name, std::u16string_view text)
    {
        Tsl::SetSettingText(u"Rk\\TaskOptions", name, text);
    }
};

TEST_F(CTaskOptions, ComeFromTheSettingsOnceWhenTheHostHasNoTaskFramework)
{
    Store(u"UseNlpParagraphExtraction", u"true");
    EXPECT_TRUE(TaskOptions::UseNlpParagraphExtraction.Get());
    EXPECT_EQ(TaskOptions::MaxWidthRatio.Get(), 7.0);

    Store(u"MaxWidthRatio", u"2");
    EXPECT_EQ(TaskOptions::MaxWidthRatio.Get(), 7.0);
}

TEST_F(CTaskOptions, ComeOnlyFromTheTaskFrameworkWhenThereIsOne)
{
    Store(u"MaxWidthRatio", u"2");
    Store(u"MinCheckmarkIOU", u"2");
    const Host::CTaskOptionsScope framework(Host::CTaskOptionsScope::Options{{u"MaxWidthRatio", u"3.5"}});
    EXPECT_EQ(TaskOptions::MaxWidthRatio.Get(), 3.5);
    EXPECT_EQ(TaskOptions::MinCheckmarkIOU.Get(), 0.5);
}

TEST_F(CTaskOptions, ComeFromAnOlderHostWithOneTraceForEachOption)
{
    static int traceCount;
    traceCount = 0;
    const Host::CTaskOptionsScope framework({{u"MaxWidthRatio", u"3.5"}}, Rk::ITaskOptionsHost::LegacyClassName);
    const auto oldHandler = Tsl::SetMessageHandler([](Tsl::MessageKind, std::string_view) noexcept { ++traceCount; });
    EXPECT_EQ(TaskOptions::MaxWidthRatio.Get(), 3.5);
    TaskOptions::MaxWidthRatio.Get();
    TaskOptions::IsSpacingEnabled.Get();
    Tsl::SetMessageHandler(oldHandler);
    EXPECT_EQ(traceCount, 2);
}

TEST_F(CTaskOptions, ThatDoNotParseAreErrorsUntilTheyAreMended)
{
    Store(u"MaxWidthRatio", u"wide");
    Store(u"Lumora.IsSpacingEnabled", u"2");
    EXPECT_THAT([] { TaskOptions::IsSpacingEnabled.Get(); },
                TestSupport::Raises(ERR_RK_FRAMEWORK_TASKOPTION_PARSE_ERROR));
    EXPECT_THAT([] { TaskOptions::MaxWidthRatio.Get(); },
                testing::ThrowsMessage<Tsl::CCheckException>(testing::HasSubstr("MaxWidthRatio = wide")));

    Store(u"MaxWidthRatio", u"2");
    EXPECT_EQ(TaskOptions::MaxWidthRatio.Get(), 2.0);
}

} // namespace
} // namespace Lumora
