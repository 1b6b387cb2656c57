#include "host/objects/archive/ArchivingPageStore.h"

#include "host/objects/Page.h"
#include "tests/support/HeapBytes.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace Host {
namespace {

using DocumentProcessing::PageId;
using TestSupport::BytesOnHeap;

// A page that tells itself apart by its number of text blocks.
Tsl::CPtr<CPage> PageOfBlocks(int count)
{
    auto page = Tsl::MakeObject<CPage>(Tsl::CSize{1000, 1400}, 300);
    for (int i = 0; i < count; ++i) {
        page->AddText({100, 100 + 20 * i, 900, 110 + 20 * i});
    }
    return page;
}

int BlockCount(const CPage& page)
{
    return static_cast<int>(page.ListBlocks().size());
}

TEST(ArchivingPageStore, FindsEachPageByItsIdentityWhateverTheOrderInWhichPagesComeAndGo)
{
    for (const bool onDisk : {false, true}) {
        const Tsl::CPtr<CArchivingPageStore> store =
            onDisk ? CArchivingPageStore::InTemporaryFolder() : Tsl::MakeObject<CArchivingPageStore>();
        for (const PageId id : {5, 2, 9, 7, 1}) {
            store->Keep(id, PageOfBlocks(id));
        }
        // Kept again, restored and kept unchanged, forgotten, and taken as bytes.
        store->Keep(2, PageOfBlocks(3));
        store->KeepUnchanged(7, store->Restore(7));
        store->Forget(9);
        store->Forget(4);
        store->PutArchive(4, *store->GetArchive(5));

        EXPECT_FALSE(store->GetArchive(9).has_value()) << onDisk;
        const std::vector<std::pair<PageId, int>> expected = {{1, 1}, {2, 3}, {4, 5}, {5, 5}, {7, 7}};
        for (const auto& [id, count] : expected) {
            ASSERT_TRUE(store->GetArchive(id).has_value()) << onDisk << " " << id;
            EXPECT_EQ(BlockCount(*store->Restore(id)), count) << onDisk << " " << id;
        }
    }
}

// The runner keeps every page of a long document in files, so what stays in memory for a page is its entry.
TEST(ArchivingPageStore, KeepsLittleMoreThanAFewPointersForAPageWhoseArchiveIsInAFile)
{
    constexpr int PageCount = 2000;
    constexpr std::size_t MaxBytes = 96;
    const auto store = CArchivingPageStore::InTemporaryFolder();
    store->Keep(0, PageOfBlocks(0));
    const std::size_t before = BytesOnHeap();
    for (int id = 1; id <= PageCount; ++id) {
        store->Keep(id, PageOfBlocks(0));
    }
    const std::size_t bytes = (BytesOnHeap() - before) / PageCount;
    EXPECT_LE(bytes, MaxBytes);
    RecordProperty("bytes", std::to_string(bytes));
}

} // namespace
} // namespace Host
