#include "paragraphs/styles/ParagraphStylePrivateInfo.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"

#include <cstdint>

namespace Lumora {

namespace {

constexpr int CurrentVersion = 0;

// Rounds up for a positive product; a long book has more characters than 32 bits hold after the product.
int Rescale(int value, int keptCount, int oldCount)
{
    const std::int64_t product = std::int64_t{keptCount} * value;
    return static_cast<int>(product > 0 ? (product + oldCount - 1) / oldCount : product / oldCount);
}

} // namespace

void CParagraphStylePrivateInfo::KeepPages(const Tsl::CHashTable<int>& keptPageIds)
{
    const int oldCount = pageIds.Size();
    pageIds.IntersectWith(keptPageIds);
    const int keptCount = pageIds.Size();
    TSL_ASSERT(keptCount <= oldCount);
    if (keptCount == 0) {
        charCount = 0;
        lineCount = 0;
        return;
    }
    TSL_ASSERT(oldCount >= 1);
    charCount = Rescale(charCount, keptCount, oldCount);
    lineCount = Rescale(lineCount, keptCount, oldCount);
}

void CParagraphStylePrivateInfo::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(CurrentVersion);
    // A record without identifier is stored as zeros, which read back as none.
    archive.SerializeVersion(CurrentVersion);
    archive.Serialize(id);
    SerializePageIds(archive);
    archive.Serialize(isSpecial);
    archive.Serialize(charCount);
    archive.Serialize(lineCount);
}

void CParagraphStylePrivateInfo::SerializePageIds(Tsl::CArchive& archive)
{
    const int count = archive.SerializeCount(pageIds.Size(), sizeof(int));
    if (archive.IsStoring()) {
        // The walk of a set depends on how it was filled, so the ids are sorted for a loaded record to be stored the
        // same again.
        Tsl::CArray<int> sorted;
        for (const int pageId : pageIds) {
            sorted.Add(pageId);
        }
        Tsl::QuickSort(sorted);
        for (int pageId : sorted) {
            archive.Serialize(pageId);
        }
        return;
    }
    pageIds.DeleteAll();
    for (int index = 0; index < count; ++index) {
        pageIds.Add(archive.Read<int>());
    }
}

} // namespace Lumora
