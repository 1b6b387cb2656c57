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
                ElementsAre(u"Lumora.FSPdfFontStyles", u"Lumora.PagesPrivateStorage"));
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

} // namespace
} // namespace Lumora
