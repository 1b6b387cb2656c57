#include "host/objects/archive/DocumentArchive.h"
#include "host/json/PageJson.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "tessil/PropertySet.h"
#include "tessil/SettingsStore.h"
#include "tests/support/PageDescription.h"
#include "tests/support/PageEdits.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/system/LibraryTest.h"
#include "tests/system/oddpages/OddDocuments.h"

namespace Lumora {
namespace {

using TestSupport::DescribePage;
using TestSupport::FirstDifference;

constexpr int StepsPerPage = 60;
constexpr double ChanceOfEdit = 0.7;

class DocumentArchive : public CLibraryTest {
protected:
    DocumentArchive() { Tsl::ResetSettings(); }
    ~DocumentArchive() override { Tsl::ResetSettings(); }

    // The pages of a generated document with tables, analysed and put away, as a host does before the document
    // operation.
    Tsl::CPtr<Host::CDocument> DocumentOf(const Tsl::CPtr<Host::IPageStore>& store, const char* oddityName) const
    {
        const auto oddity = std::ranges::find(AllOddities(), std::string_view(oddityName), &COddity::name);
        TSL_ASSERT(oddity != AllOddities().end());
        auto document = Tsl::MakeObject<Host::CDocument>(store);
        for (const COddPage& page : GenerateOddDocument(*oddity, 1)) {
            document->GetStructure().UnloadPage(document->AddPage(Analyse(page.Build())));
        }
        return document;
    }

    static std::string JsonOf(Host::CDocument& document)
    {
        std::string json;
        for (int index = 0; index < document.GetPageCount(); ++index) {
            Host::CDocumentPage& page = document.GetPage(index);
            document.GetStructure().LoadPage(page);
            json += Host::FormatJson(Host::PageToJson(page.GetContent(), index));
            document.GetStructure().UnloadPage(page);
        }
        return json;
    }
};

// The same edits go to the pages of two documents, one that keeps its unloaded pages as they are and one that
// archives them; pages are loaded and unloaded in random order, and each page must read as its twin.
TEST_F(DocumentArchive, KeepsEveryPageAsItWasThroughRandomEditsLoadsAndUnloads)
{
    const auto kept = DocumentOf(Tsl::MakeObject<Host::CPageStoreInMemory>(), "Tables");
    const auto archived = DocumentOf(Tsl::MakeObject<Host::CArchivingPageStore>(), "Tables");
    Typeset::CRandom choices(11);
    std::vector<Typeset::CRandom> edits;
    for (int i = 0; i < kept->GetPageCount(); ++i) {
        edits.push_back(choices.Fork());
    }
    for (int step = 0; step < StepsPerPage * kept->GetPageCount(); ++step) {
        const int index = choices.Between(0, kept->GetPageCount() - 1);
        Host::CDocumentPage& twin = kept->GetPage(index);
        Host::CDocumentPage& page = archived->GetPage(index);
        kept->GetStructure().LoadPage(twin);
        archived->GetStructure().LoadPage(page);
        if (choices.Chance(ChanceOfEdit)) {
            Typeset::CRandom forTwin = edits[index];
            TestSupport::EditAtRandom(twin.EditContent(), forTwin);
            TestSupport::EditAtRandom(page.EditContent(), edits[index]);
        } else {
            ASSERT_EQ(FirstDifference(DescribePage(twin.GetContent(), false), DescribePage(page.GetContent(), false)),
                      "")
                << "page " << index << ", step " << step;
        }
        if (choices.Chance(0.5)) {
            ASSERT_TRUE(archived->GetStructure().UnloadPage(page));
            EXPECT_FALSE(page.IsLoaded());
        }
    }
}

// With one page loaded at a time, every page goes to its archive after its brief page and comes back for its
// write-out, in files as in memory.
TEST_F(DocumentArchive, GiveTheSameOutputAsPagesKeptInMemory)
{
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"LoadedPagesCountLimit", u"1");
    const TestSupport::CTemporaryFolder folder;
    const auto inMemory = DocumentOf(Tsl::MakeObject<Host::CPageStoreInMemory>(), "TextLayer");
    const auto archived = DocumentOf(Tsl::MakeObject<Host::CArchivingPageStore>(), "TextLayer");
    const auto inFiles =
        DocumentOf(Tsl::MakeObject<Host::CArchivingPageStore>(Tsl::FromUtf8(folder.PathOf(""))), "TextLayer");
    for (const auto& document : {inMemory, archived, inFiles}) {
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    }
    const std::string expected = JsonOf(*inMemory);
    EXPECT_EQ(JsonOf(*archived), expected);
    EXPECT_EQ(JsonOf(*inFiles), expected);
}

// Run under the address sanitizer, this shows that nothing leaks.
TEST_F(DocumentArchive, FreesPagesThatAreStillLoadedOrArchivedWhenTheDocumentGoes)
{
    const auto document = DocumentOf(Tsl::MakeObject<Host::CArchivingPageStore>(), "Insets");
    document->GetStructure().LoadPage(document->GetPage(0));
    document->GetStructure().LoadPage(document->GetPage(3));
    EXPECT_TRUE(document->GetPage(3).IsLoaded());
    EXPECT_FALSE(document->GetPage(1).IsLoaded());
}

// A second document operation on the loaded document gives what it gives on the document that was saved, before and
// after a page of both is changed.
TEST_F(DocumentArchive, ASavedAndLoadedDocumentGivesTheSameOutputByteForByte)
{
    const auto original = DocumentOf(Tsl::MakeObject<Host::CArchivingPageStore>(), "Leaders");
    library.ProcessDocument(*original, *params, nullptr, fonts.Get());
    const Tsl::CMemoryFile saved = Host::StoreDocument(*original);
    const auto loaded = Host::LoadDocument(saved, Tsl::MakeObject<Host::CArchivingPageStore>());

    EXPECT_EQ(JsonOf(*loaded), JsonOf(*original));
    EXPECT_EQ(loaded->GetPageIds(), original->GetPageIds());
    EXPECT_EQ(loaded->GetChangedPageIds(), original->GetChangedPageIds());
    EXPECT_EQ(loaded->GetNamedObjects().GetNames(), original->GetNamedObjects().GetNames());
    EXPECT_EQ(Host::StoreDocument(*loaded).bytes, saved.bytes);

    for (const auto& document : {original, loaded}) {
        document->MovePage(0, 3);
        Host::CDocumentPage& page = document->GetPage(5);
        document->GetStructure().LoadPage(page);
        Typeset::CRandom random(5);
        TestSupport::EditAtRandom(page.EditContent(), random);
        document->GetStructure().UnloadPage(page);
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    }
    EXPECT_EQ(JsonOf(*loaded), JsonOf(*original));

    // The identities are out of order now, and each page still gets its own back.
    const auto reloaded =
        Host::LoadDocument(Host::StoreDocument(*loaded), Tsl::MakeObject<Host::CArchivingPageStore>());
    ASSERT_EQ(reloaded->GetPageIds(), loaded->GetPageIds());
    for (int index = 0; index < reloaded->GetPageCount(); ++index) {
        EXPECT_EQ(reloaded->FindPage(reloaded->GetPageIds()[index]), &reloaded->GetPage(index));
    }
}

// A document stored before documents kept their lists loads without lists, and is stored again in the current form.
TEST_F(DocumentArchive, LoadsADocumentOfTheFirstVersionWithoutLists)
{
    Tsl::CMemoryFile old = Tsl::ReadFile(u"fuzz/seeds/objects/document-first-version");
    ASSERT_GT(old.bytes.Size(), 2);
    old.bytes.DeleteAt(0);
    ASSERT_EQ(old.bytes[0], 0);
    const auto loaded = Host::LoadDocument(old, Tsl::MakeObject<Host::CPageStoreInMemory>());
    EXPECT_TRUE(loaded->GetStructure().GetLists().GetLists().empty());
    const Tsl::CMemoryFile again = Host::StoreDocument(*loaded);
    EXPECT_NE(again.bytes[0], 0);
    EXPECT_EQ(JsonOf(*Host::LoadDocument(again, Tsl::MakeObject<Host::CPageStoreInMemory>())), JsonOf(*loaded));
}

TEST_F(DocumentArchive, ADamagedDocumentIsRefusedWithoutAnyOtherError)
{
    const auto original = DocumentOf(Tsl::MakeObject<Host::CPageStoreInMemory>(), "Insets");
    library.ProcessDocument(*original, *params, nullptr, fonts.Get());
    const Tsl::CMemoryFile saved = Host::StoreDocument(*original);
    Typeset::CRandom random(9);
    for (int attempt = 0; attempt < 100; ++attempt) {
        Tsl::CMemoryFile damaged = saved;
        if (attempt % 2 == 0) {
            damaged.bytes.SetSize(random.Between(0, saved.bytes.Size() - 1));
        } else {
            damaged.bytes[random.Between(0, saved.bytes.Size() - 1)] = static_cast<std::uint8_t>(random.Next());
        }
        try {
            Host::LoadDocument(damaged, Tsl::MakeObject<Host::CArchivingPageStore>());
        } catch (const Tsl::CCheckException& error) {
            EXPECT_TRUE(error.Is(Tsl::ERR_BAD_ARCHIVE) || error.Is(Tsl::ERR_BAD_ARCHIVE_VERSION)) << error.what();
        }
    }
}

} // namespace
} // namespace Lumora
