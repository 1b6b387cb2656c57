#include "entry/document/PagesLoader.h"

#include "entry/params/LumoraParams.h"
#include "tessil/SettingsStore.h"
#include "tests/src/entry/document/CountedPages.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using testing::Each;
using testing::ElementsAre;

void SetDebugOption(std::u16string_view name, std::u16string_view value)
{
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", name, value);
}

class PagesLoader : public testing::Test {
protected:
    PagesLoader() { Tsl::ResetSettings(); }
    ~PagesLoader() override { Tsl::ResetSettings(); }

    // Pages of one block each; the ones listed do not take part.
    void AddPages(int count, std::vector<int> excluded = {})
    {
        for (int index = 0; index < count; ++index) {
            const bool takesPart = std::ranges::find(excluded, index) == excluded.end();
            structure->pages.push_back(Tsl::MakeObject<CCountedPage>(index, 1, takesPart));
        }
    }

    std::vector<PageState> States(const CPagesLoader& loader) const
    {
        std::vector<PageState> states;
        for (int index = 0; index < loader.PageCount(); ++index) {
            states.push_back(loader.State(index));
        }
        return states;
    }

    std::vector<bool> Loaded() const
    {
        std::vector<bool> loaded;
        for (const auto& page : structure->pages) {
            loaded.push_back(page->IsLoaded());
        }
        return loaded;
    }

    const Tsl::CPtr<CPagesOnly> structure = Tsl::MakeObject<CPagesOnly>();
    const Tsl::CPtr<CLumoraParams> params = Tsl::MakeObject<CLumoraParams>();
};

TEST_F(PagesLoader, WalksAPageThroughItsStatesAndWeighsItWhenLoaded)
{
    structure->pages.push_back(Tsl::MakeObject<CCountedPage>(0, 3, true));
    CPagesLoader loader(*structure, *params);
    EXPECT_EQ(loader.Weight(0), CPagesLoader::NotWeighed);
    loader.AdvancePage(0, PageState::Loaded);
    EXPECT_EQ(loader.Weight(0), 300);
    loader.AdvancePage(0, PageState::BriefPageBuilt);
    EXPECT_TRUE(structure->pages[0]->IsLoaded());
    loader.AdvancePage(0, PageState::OpenedForWriteOut);
    loader.AdvancePage(0, PageState::Written);
    EXPECT_FALSE(structure->pages[0]->IsLoaded());
    EXPECT_THAT(structure->pages[0]->writeOuts, ElementsAre("begin", "end"));
    EXPECT_THROW(loader.AdvancePage(0, PageState::BriefPageBuilt), Tsl::CInternalError);
    EXPECT_THAT(States(loader), ElementsAre(PageState::Done));
    EXPECT_THROW(loader.AdvancePage(0, PageState::Done), Tsl::CInternalError);
}

TEST_F(PagesLoader, NeverLoadsAnExcludedPage)
{
    AddPages(3, {1});
    CPagesLoader loader(*structure, *params);
    EXPECT_THAT(States(loader), ElementsAre(PageState::Pending, PageState::Excluded, PageState::Pending));
    EXPECT_THROW(loader.AdvancePage(1, PageState::Loaded), Tsl::CInternalError);
    loader.AdvancePage(0, PageState::Loaded);
    loader.ReleaseAll();
    EXPECT_THAT(States(loader), ElementsAre(PageState::Done, PageState::Excluded, PageState::Done));
    loader.ReleaseAll();
    EXPECT_THAT(States(loader), ElementsAre(PageState::Done, PageState::Excluded, PageState::Done));
    EXPECT_THAT(Loaded(), Each(false));
    EXPECT_EQ(structure->pages[1]->loadCount, 0);
}

TEST_F(PagesLoader, KeepsPagesLoadedOnlyWhileTheWholeDocumentFits)
{
    struct CCase {
        int pageCount;
        int pagePoolSize;
        bool staysLoaded;
    };
    for (const CCase& testCase : {CCase{5, 32, true}, CCase{60, 32, false}, CCase{2, 0, false}}) {
        structure->pages.clear();
        AddPages(testCase.pageCount);
        params->SetPagePoolSize(testCase.pagePoolSize);
        CPagesLoader loader(*structure, *params);
        for (int index = 0; index < testCase.pageCount; ++index) {
            loader.AdvancePage(index, PageState::Loaded);
            loader.AdvancePage(index, PageState::BriefPageBuilt);
        }
        EXPECT_THAT(Loaded(), Each(testCase.staysLoaded)) << testCase.pageCount;
    }
}

TEST_F(PagesLoader, TakesItsLimitsFromTheParameters)
{
    AddPages(2);
    CPagesLoader loader(*structure, *params);
    EXPECT_FALSE(loader.IsLoadedPoolFull(31, 0));
    EXPECT_TRUE(loader.IsLoadedPoolFull(32, 0));
    EXPECT_TRUE(loader.IsLoadedPoolFull(0, 200000));
    params->SetPagePoolSize(100);
    EXPECT_TRUE(loader.IsLoadedPoolFull(50, 0));
    params->SetFlag(QF_SaveMemory);
    EXPECT_TRUE(loader.IsLoadedPoolFull(10, 0));
    EXPECT_TRUE(loader.IsLoadedPoolFull(0, 50000));
    EXPECT_FALSE(loader.IsBriefPoolFull());
}

TEST_F(PagesLoader, LetsAtLeastOnePageThroughWhateverTheSettingsSay)
{
    SetDebugOption(u"LoadedPagesCountLimit", u"0");
    SetDebugOption(u"BriefPagesCountLimit", u"1");
    AddPages(2);
    CPagesLoader loader(*structure, *params);
    EXPECT_FALSE(loader.IsLoadedPoolFull(0, 0));
    EXPECT_TRUE(loader.IsLoadedPoolFull(1, 0));
    EXPECT_FALSE(loader.IsBriefPoolFull());
    loader.AdvancePage(0, PageState::Loaded);
    EXPECT_TRUE(loader.IsBriefPoolFull());
}

TEST_F(PagesLoader, CountsTheWeightOfTheBatchAgainstItsLimit)
{
    SetDebugOption(u"BriefPagesWeightLimit", u"150");
    AddPages(2);
    CPagesLoader loader(*structure, *params);
    loader.AdvancePage(0, PageState::Loaded);
    EXPECT_FALSE(loader.IsBriefPoolFull());
    loader.AdvancePage(1, PageState::Loaded);
    EXPECT_TRUE(loader.IsBriefPoolFull());
}

TEST_F(PagesLoader, OnlyWarnsWhenItCannotReleaseThePagesAtTheEnd)
{
    static std::string warnings;
    warnings.clear();
    Tsl::SetMessageHandler([](Tsl::MessageKind, std::string_view text) noexcept { warnings += text; });
    AddPages(2);
    {
        CPagesLoader loader(*structure, *params);
        loader.AdvancePage(0, PageState::Loaded);
        structure->unloadFails = true;
    }
    Tsl::SetMessageHandler(nullptr);
    EXPECT_THAT(warnings, testing::HasSubstr("the disk is full"));
}

} // namespace
} // namespace Lumora
