#include "pagemodel/results/TocResults.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

constexpr int RecordVersion = 0;

// A version, two empty strings, two 32-bit values and a small value.
constexpr int MinStoredItemBytes = 1 + 2 + 2 * 4 + 1;
// A version, two empty strings and two 32-bit values.
constexpr int MinStoredAreaBytes = 1 + 2 + 2 * 4;

template<class Record>
void SerializeRecords(Tsl::CArchive& archive, Tsl::CArray<Record>& records, int minRecordBytes)
{
    const int count = archive.SerializeCount(records.Size(), minRecordBytes);
    if (archive.IsLoading()) {
        records.DeleteAll();
        for (int i = 0; i < count; ++i) {
            records.AddNew().Serialize(archive);
        }
        return;
    }
    for (Record& record : records) {
        record.Serialize(archive);
    }
}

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
    archive.SerializeVersion(RecordVersion);
    archive.Serialize(title);
    archive.Serialize(pageNumber);
    archive.SerializeSmallValue(pageNumberFormat);
    archive.Check(pageNumberFormat >= TocPageNumberFormat::Decimal &&
                  pageNumberFormat <= TocPageNumberFormat::LowerRoman);
    archive.Serialize(label);
    archive.Serialize(pageId);
}

void CTocArea::Serialize(Tsl::CArchive& archive)
{
    TSL_ASSERT(archive.IsLoading() || lines.IsEmpty());
    archive.SerializeVersion(RecordVersion);
    archive.Serialize(text);
    archive.Serialize(level);
    archive.Serialize(label);
    archive.Serialize(pageId);
}

void SerializeTocItems(Tsl::CArchive& archive, Tsl::CArray<CTocItem>& items)
{
    SerializeRecords(archive, items, MinStoredItemBytes);
}

void SerializeTocAreas(Tsl::CArchive& archive, Tsl::CArray<CTocArea>& areas)
{
    SerializeRecords(archive, areas, MinStoredAreaBytes);
}

} // namespace Lumora
