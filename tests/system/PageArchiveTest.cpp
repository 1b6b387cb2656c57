#include "host/objects/archive/PageArchive.h"
#include "host/json/PageJson.h"
#include "tests/support/PageDescription.h"
#include "tests/support/PageEdits.h"
#include "tests/system/LibraryTest.h"
#include "tests/system/oddpages/OddDocuments.h"

#include <optional>

namespace Lumora {
namespace {

using TestSupport::DescribePage;
using TestSupport::FirstDifference;

constexpr int StepsPerPage = 120;
constexpr double ChanceOfEdit = 0.8;

// The oddities that reach the most kinds of host objects: tables, insets, text layers, leaders and inline pictures.
constexpr const char* OddityNames[] = {"Tables", "Insets", "TextLayer", "Leaders", "InlinePictures", "DropCapitals"};

std::string JsonOf(const Host::CPage& page)
{
    return Host::FormatJson(Host::PageToJson(page, 0));
}

// A page of a document as a host keeps it: loaded, or stored in a compact archive.
struct CHostPage {
    Tsl::CPtr<Host::CPage> loaded;
    std::optional<Tsl::CMemoryFile> stored;

    Host::CPage& Load()
    {
        if (!loaded) {
            loaded = Host::LoadPage(*stored);
            stored.reset();
        }
        return *loaded;
    }
    void Unload()
    {
        if (loaded) {
            stored = Host::StorePage(*loaded);
            loaded = nullptr;
        }
    }
};

class PageArchive : public CLibraryTest, public testing::WithParamInterface<const char*> {};

// Each analysed page has a twin that stays in memory. The pages are unloaded and loaded in random order, and the
// same random edits go to both twins; every loaded page must read as its twin, field by field, and give its JSON.
TEST_P(PageArchive, KeepsAnalysedPagesOfADocumentAsTheyWereThroughRandomEditsAndReloads)
{
    const auto oddity = std::ranges::find(AllOddities(), std::string_view(GetParam()), &COddity::name);
    ASSERT_NE(oddity, AllOddities().end());
    std::vector<Tsl::CPtr<Host::CPage>> twins;
    std::vector<CHostPage> pages;
    for (const COddPage& oddPage : GenerateOddDocument(*oddity, 0)) {
        twins.push_back(Analyse(oddPage.Build()));
        pages.push_back({Host::LoadPage(Host::StorePage(*twins.back())), std::nullopt});
        ASSERT_EQ(JsonOf(*pages.back().loaded), JsonOf(*twins.back()));
    }

    Typeset::CRandom choices(oddity - AllOddities().begin());
    std::vector<Typeset::CRandom> edits;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        edits.push_back(choices.Fork());
    }
    for (int step = 0; step < StepsPerPage * std::ssize(pages); ++step) {
        const int index = choices.Between(0, static_cast<int>(pages.size()) - 1);
        CHostPage& page = pages[index];
        if (choices.Chance(ChanceOfEdit)) {
            Typeset::CRandom forTwin = edits[index];
            TestSupport::EditAtRandom(*twins[index], forTwin);
            TestSupport::EditAtRandom(page.Load(), edits[index]);
        } else if (page.loaded) {
            page.Unload();
        } else {
            ASSERT_EQ(FirstDifference(DescribePage(*twins[index]), DescribePage(page.Load())), "")
                << "page " << index << ", step " << step;
        }
    }
    for (std::size_t index = 0; index < pages.size(); ++index) {
        pages[index].Unload();
        EXPECT_EQ(FirstDifference(DescribePage(*twins[index]), DescribePage(pages[index].Load())), "");
        EXPECT_EQ(JsonOf(pages[index].Load()), JsonOf(*twins[index]));
    }
}

INSTANTIATE_TEST_SUITE_P(, PageArchive, testing::ValuesIn(OddityNames));

} // namespace
} // namespace Lumora
