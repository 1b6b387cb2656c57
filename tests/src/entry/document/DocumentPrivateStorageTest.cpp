#include "entry/document/DocumentPrivateStorage.h"

#include "entry/params/LumoraParams.h"
#include "hostapi/document/Document.h"
#include "tessil/PropertySetImpl.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class CListedPages final : public DocumentProcessing::IDocument {
public:
    Tsl::CArray<DocumentProcessing::PageId> pageIds;
    Tsl::CArray<DocumentProcessing::PageId> changedPageIds;
    const Tsl::CPtr<Tsl::CPropertySetImpl> namedObjects = Tsl::MakeObject<Tsl::CPropertySetImpl>();

    Tsl::IPropertySet& GetNamedObjects() const override { return *namedObjects; }
    Tsl::CArray<DocumentProcessing::PageId> GetPageIds() const override { return pageIds; }
    Tsl::CArray<DocumentProcessing::PageId> GetChangedPageIds() const override { return changedPageIds; }
};

std::vector<int> KeysOf(const Tsl::CHashTable<int>& set)
{
    return {set.begin(), set.end()};
}

TEST(DocumentPrivateStorage, MakesItsObjectsOnceAndFindsThemAgain)
{
    const auto document = Tsl::MakeObject<CListedPages>();
    CPagesPrivateStorage* pages = nullptr;
    {
        CDocumentPrivateStorage storage(*document);
        storage.Load();
        pages = &storage.Pages();
    }
    EXPECT_THAT(document->namedObjects->GetNames(),
                ElementsAre(u"Lumora.FSClusters.v3", u"Lumora.FSPdfFontStyles", u"Lumora.ParagraphStylesPrivateInfo",
                            u"Lumora.PagesPrivateStorage"));
    CDocumentPrivateStorage again(*document);
    again.Load();
    EXPECT_EQ(&again.Pages(), pages);
}

TEST(DocumentPrivateStorage, RefusesAnObjectOfAnotherClassUnderItsName)
{
    const auto document = Tsl::MakeObject<CListedPages>();
    document->namedObjects->SetValue(u"Lumora.PagesPrivateStorage", Tsl::MakeObject<CLumoraParams>());
    CDocumentPrivateStorage storage(*document);
    EXPECT_THROW(storage.Load(), Tsl::CException);
}

TEST(DocumentPrivateStorage, KeepsThePagesThatDidNotChange)
{
    const auto document = Tsl::MakeObject<CListedPages>();
    document->pageIds = {7, 3, 9};
    document->changedPageIds = {3};
    CDocumentPrivateStorage storage(*document);
    const CDocumentPrivateStorage::CPageIds ids = storage.CollectPageIds();
    EXPECT_THAT(ids.all, ElementsAre(7, 3, 9));
    EXPECT_THAT(KeysOf(ids.kept), UnorderedElementsAre(7, 9));
    EXPECT_THAT(KeysOf(ids.changed), ElementsAre(3));

    document->changedPageIds = {4};
    EXPECT_THROW(storage.CollectPageIds(), Tsl::CInternalError);
}

TEST(DocumentPrivateStorage, GivesEveryPageARecordThatStartsEmptyWhenThePageChanged)
{
    const auto document = Tsl::MakeObject<CListedPages>();
    document->pageIds = {7, 3};
    CDocumentPrivateStorage storage(*document);
    storage.Load();
    storage.PruneFontStyleClusters(*Tsl::MakeObject<CLumoraParams>());
    storage.Pages().Page(0)->bodyTextValue = 1;
    storage.Pages().Page(1)->bodyTextValue = 2;

    document->pageIds = {3, 7, 5};
    document->changedPageIds = {7};
    storage.PruneFontStyleClusters(*Tsl::MakeObject<CLumoraParams>());
    ASSERT_EQ(storage.Pages().Size(), 3);
    EXPECT_EQ(storage.Pages().Page(0)->bodyTextValue, 2U);
    EXPECT_EQ(storage.Pages().Page(1)->bodyTextValue, 0U);
    EXPECT_EQ(storage.Pages().Page(2)->PageId(), 5);
}

TEST(DocumentPrivateStorage, KeepsTheFontStyleClustersOfUnchangedPagesWhenClustering)
{
    const auto document = Tsl::MakeObject<CListedPages>();
    document->pageIds = {7, 3};
    CDocumentPrivateStorage storage(*document);
    storage.Load();
    const auto store = [&] {
        storage.FontStyleClusters().DeleteAll();
        for (const int page : {7, 3}) {
            CFSSerializedCluster& cluster = storage.FontStyleClusters().Clusters().AddNew();
            cluster.id = static_cast<std::uint32_t>(page);
            cluster.pageSymbolCounts.Set(static_cast<std::uint32_t>(page), 4);
        }
        storage.PdfFontStyles().DeleteAll();
        storage.PdfFontStyles().Add({});
    };
    const auto params = Tsl::MakeObject<CLumoraParams>();

    store();
    document->changedPageIds = {3};
    storage.PruneFontStyleClusters(*params);
    ASSERT_EQ(storage.FontStyleClusters().Clusters().Size(), 1);
    EXPECT_EQ(storage.FontStyleClusters().Clusters()[0]->id, 7U);
    EXPECT_EQ(storage.PdfFontStyles().Styles().Size(), 1);

    store();
    document->changedPageIds = {3, 7};
    storage.PruneFontStyleClusters(*params);
    EXPECT_TRUE(storage.FontStyleClusters().Clusters().IsEmpty());
    EXPECT_TRUE(storage.PdfFontStyles().Styles().IsEmpty());

    store();
    params->SetFontDetectionMode(FontDetectionMode::Fast);
    storage.PruneFontStyleClusters(*params);
    EXPECT_EQ(storage.FontStyleClusters().Clusters().Size(), 2);
    EXPECT_EQ(storage.PdfFontStyles().Styles().Size(), 1);
}

} // namespace
} // namespace Lumora
