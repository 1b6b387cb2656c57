#include "pagemodel/results/TocResults.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

constexpr int AreaRecordVersion = 0;
// The item's current version; from it on an item keeps its shorter titles, and one of version 0 reads with none.
constexpr int ShorterTitlesVersion = 1;

} // namespace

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

namespace {

template<class Record>
Tsl::CArray<Record> Unpack(const Tsl::CArray<std::uint8_t>& bytes,
                           void (*serialize)(Tsl::CArchive&, Tsl::CArray<Record>&))
{
    Tsl::CArray<Record> records;
    if (!bytes.IsEmpty()) {
        const Tsl::CMemoryFile file{.bytes = bytes};
        Tsl::CArchive archive = Tsl::CArchive::ForLoading(file);
        serialize(archive, records);
        TSL_ASSERT(archive.BytesLeft() == 0);
    }
    return records;
}

template<class Record>
Tsl::CArray<std::uint8_t> Pack(const Tsl::CArray<Record>& records,
                               void (*serialize)(Tsl::CArchive&, Tsl::CArray<Record>&))
{
    if (records.IsEmpty()) {
        return {};
    }
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    // Storing only reads the records.
    serialize(archive, const_cast<Tsl::CArray<Record>&>(records));
    file.bytes.SetBufferSize(file.bytes.Size());
    return std::move(file.bytes);
}

template<class Record>
void SerializePacked(Tsl::CArchive& archive, Tsl::CArray<std::uint8_t>& bytes,
                     void (*serialize)(Tsl::CArchive&, Tsl::CArray<Record>&))
{
    if (archive.IsLoading()) {
        Tsl::CArray<Record> records;
        serialize(archive, records);
        bytes = Pack(records, serialize);
    } else if (bytes.IsEmpty()) {
        Tsl::CArray<Record> none;
        serialize(archive, none);
    } else {
        archive.WriteBytes(bytes.Span());
    }
}

} // namespace

Tsl::CArray<CTocItem> CStoredTocRecords::GetItems() const
{
    return Unpack(items, SerializeTocItems);
}

Tsl::CArray<CTocArea> CStoredTocRecords::GetAreas() const
{
    return Unpack(areas, SerializeTocAreas);
}

void CStoredTocRecords::SetItems(const Tsl::CArray<CTocItem>& newItems)
{
    items = Pack(newItems, SerializeTocItems);
}

void CStoredTocRecords::SetAreas(const Tsl::CArray<CTocArea>& newAreas)
{
    areas = Pack(newAreas, SerializeTocAreas);
}

void CStoredTocRecords::Serialize(Tsl::CArchive& archive)
{
    SerializePacked(archive, items, SerializeTocItems);
    SerializePacked(archive, areas, SerializeTocAreas);
}

} // namespace Lumora
