/*
 * Reduces outline items to their stored fields and passes those same fields through an archive.
 */
#include "pagemodel/results/PdfOutline.h"

#include "tessil/Archive.h"

namespace Lumora {

namespace {

constexpr int ItemVersion = 0;

} // namespace

CPdfOutlineItem CPdfOutlineItem::StoredCopy() const
{
    // The bold and italic flags also stay at their defaults, so the copy carries just what
    // Serialize handles.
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
    // The order of these calls is the stored layout; changing it breaks reading of existing data.
    archive.Serialize(title);
    archive.Serialize(level);
    archive.Serialize(destination.x);
    archive.Serialize(destination.y);
    archive.Serialize(similarity);
    archive.Serialize(isMatched);
}

void SerializePdfOutline(Tsl::CArchive& archive, Tsl::CArray<CPdfOutlineItem>& items)
{
    archive.Serialize(items);
}

} // namespace Lumora
