#include "pagemodel/results/PdfOutline.h"

#include "tessil/Archive.h"

namespace Lumora {

namespace {

constexpr int ItemVersion = 0;

// A version, an empty title, the level, the destination, the similarity and the matched flag.
constexpr int MinStoredItemBytes = 1 + 1 + 4 + 8 + 4 + 1;

} // namespace

CPdfOutlineItem CPdfOutlineItem::StoredCopy() const
{
    CPdfOutlineItem copy;
    copy.title = title;
    copy.level = level;
    copy.destination = destination;
    copy.similarity = similarity;
    copy.isMatched = isMatched;
    return copy;
}

void CPdfOutlineItem::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(ItemVersion);
    archive.Serialize(title);
    archive.Serialize(level);
    archive.Serialize(destination.x);
    archive.Serialize(destination.y);
    archive.Serialize(similarity);
    archive.Serialize(isMatched);
}

void SerializePdfOutline(Tsl::CArchive& archive, Tsl::CArray<CPdfOutlineItem>& items)
{
    const int count = archive.SerializeCount(items.Size(), MinStoredItemBytes);
    if (archive.IsStoring()) {
        for (CPdfOutlineItem& item : items) {
            item.Serialize(archive);
        }
        return;
    }
    items.DeleteAll();
    for (int i = 0; i < count; ++i) {
        items.AddNew().Serialize(archive);
    }
}

} // namespace Lumora
