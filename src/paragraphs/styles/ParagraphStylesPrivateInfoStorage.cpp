#include "paragraphs/styles/ParagraphStylesPrivateInfoStorage.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

constexpr int CurrentVersion = 0;

} // namespace

void CParagraphStylesPrivateInfoStorage::Add(const CParagraphStylePrivateInfo& record)
{
    TSL_ASSERT(record.HasId());
    records.Add(Tsl::MakeOwner<CParagraphStylePrivateInfo>(record));
}

void CParagraphStylesPrivateInfoStorage::KeepPages(const Tsl::CHashTable<int>& keptPageIds)
{
    for (CParagraphStylePrivateInfo* record : records) {
        record->KeepPages(keptPageIds);
    }
}

void CParagraphStylesPrivateInfoStorage::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(CurrentVersion);
    if (archive.IsStoring()) {
        Store(archive);
    } else {
        Load(archive);
    }
}

// Every record is written under its index, and the count again marks the end.
void CParagraphStylesPrivateInfoStorage::Store(Tsl::CArchive& archive)
{
    int count = records.Size();
    archive.Write(count);
    for (int index = 0; index < count; ++index) {
        archive.Write(index);
        records[index]->Serialize(archive);
    }
    archive.Write(count);
}

// Indices must grow up to the count, which ends the list; records without identifier are read and dropped. The
// count sizes nothing: each record is read from the bytes that are there.
void CParagraphStylesPrivateInfoStorage::Load(Tsl::CArchive& archive)
{
    records.DeleteAll();
    const int count = archive.Read<int>();
    archive.Check(count >= 0);
    int nextIndex = 0;
    for (;;) {
        const int index = archive.Read<int>();
        archive.Check(index >= nextIndex && index <= count);
        if (index == count) {
            return;
        }
        auto record = Tsl::MakeOwner<CParagraphStylePrivateInfo>();
        record->Serialize(archive);
        if (record->HasId()) {
            records.Add(std::move(record));
        }
        nextIndex = index + 1;
    }
}

} // namespace Lumora
