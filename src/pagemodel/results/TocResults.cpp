/*
 * Stores contents entries and their targets with a page and reads them back. `CStoredTocRecords`
 * passes both kinds through packed lists, which call the two free list functions, so the same
 * record layout serves the packed form and the archive. Lines and the other facts of one batch are
 * not stored, and a record must have dropped them before it is set or stored.
 */
#include "pagemodel/results/TocResults.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

constexpr int AreaRecordVersion = 0;
// The item's current version; from it on an item keeps its shorter titles, and one of version 0 reads with none.
constexpr int ShorterTitlesVersion = 1;

} // namespace

// Leaves `lineCount` at 0, so that `IsCurrent` turns false and the storing assertion in
// `Serialize` holds.
void CTocItem::ClearTransient()
{
    firstLine = nullptr;
    lineCount = 0;
    pageNumberStart = 0;
    pageNumberEnd = 0;
}

void CTocItem::Serialize(Tsl::CArchive& archive)
{
    TSL_ASSERT(archive.IsLoading() || (lineCount == 0 && pageNumberStart == pageNumberEnd));
    const int version = archive.SerializeVersion(ShorterTitlesVersion);
    archive.Serialize(title);
    archive.Serialize(pageNumber);
    archive.SerializeSmallValue(pageNumberFormat);
    archive.Check(pageNumberFormat >= TocPageNumberFormat::Decimal &&
                  pageNumberFormat <= TocPageNumberFormat::LowerRoman);
    archive.Serialize(label);
    archive.Serialize(pageId);
    // A version 0 record ends at the page id, so reading titles there would take bytes that belong
    // to whatever follows.
    if (version >= ShorterTitlesVersion) {
        archive.Serialize(shorterTitles);
    } else {
        shorterTitles.DeleteAll();
    }
}

void CTocArea::Serialize(Tsl::CArchive& archive)
{
    TSL_ASSERT(archive.IsLoading() || lines.IsEmpty());
    archive.SerializeVersion(AreaRecordVersion);
    archive.Serialize(text);
    archive.Serialize(level);
    archive.Serialize(label);
    archive.Serialize(pageId);
}

void SerializeTocItems(Tsl::CArchive& archive, Tsl::CArray<CTocItem>& items)
{
    archive.Serialize(items);
}

void SerializeTocAreas(Tsl::CArchive& archive, Tsl::CArray<CTocArea>& areas)
{
    archive.Serialize(areas);
}

Tsl::CArray<CTocItem> CStoredTocRecords::GetItems() const
{
    return items.Get();
}

Tsl::CArray<CTocArea> CStoredTocRecords::GetAreas() const
{
    return areas.Get();
}

void CStoredTocRecords::SetItems(const Tsl::CArray<CTocItem>& newItems)
{
    items.Set(newItems);
}

void CStoredTocRecords::SetAreas(const Tsl::CArray<CTocArea>& newAreas)
{
    areas.Set(newAreas);
}

void CStoredTocRecords::Serialize(Tsl::CArchive& archive)
{
    // Nothing marks where the entries end, so storing and loading must both take them first.
    items.Serialize(archive);
    areas.Serialize(archive);
}

} // namespace Lumora
