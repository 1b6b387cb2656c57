#pragma once

#include "tessil/Archive.h"
#include "tessil/Array.h"
#include "tessil/Errors.h"
#include "util/ZeroPacking.h"

#include <cstdint>

namespace Lumora {

/// A list of records that a page's storage keeps, held as the bytes that `SerializeList` stores it as, packed without
/// most of their zeros. A long document keeps such lists for every page, and so they take about a third of the room of
/// the records with their strings and lists, in one block; the analysis that reads them does so once a batch.
template<class Record, void (*SerializeList)(Tsl::CArchive&, Tsl::CArray<Record>&)>
class CStoredRecordList {
public:
    bool IsEmpty() const { return bytes.IsEmpty(); }

    /// New records read from the stored form.
    Tsl::CArray<Record> Get() const
    {
        Tsl::CArray<Record> records;
        if (!bytes.IsEmpty()) {
            const Tsl::CMemoryFile file{.bytes = UnpackZeroBytes(bytes.Span())};
            Tsl::CArchive archive = Tsl::CArchive::ForLoading(file);
            SerializeList(archive, records);
            TSL_ASSERT(archive.BytesLeft() == 0);
        }
        return records;
    }

    void Set(const Tsl::CArray<Record>& records) { bytes = Pack(records); }

    /// As `SerializeList` does. Reading goes through the records, so that only what they accept is kept.
    void Serialize(Tsl::CArchive& archive)
    {
        if (archive.IsLoading()) {
            Tsl::CArray<Record> records;
            SerializeList(archive, records);
            bytes = Pack(records);
        } else if (bytes.IsEmpty()) {
            Tsl::CArray<Record> none;
            SerializeList(archive, none);
        } else {
            archive.WriteBytes(UnpackZeroBytes(bytes.Span()).Span());
        }
    }

private:
    // Packed; empty for no record.
    Tsl::CArray<std::uint8_t> bytes;

    static Tsl::CArray<std::uint8_t> Pack(const Tsl::CArray<Record>& records)
    {
        if (records.IsEmpty()) {
            return {};
        }
        Tsl::CMemoryFile file;
        Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
        // Storing only reads the records.
        SerializeList(archive, const_cast<Tsl::CArray<Record>&>(records));
        return PackZeroBytes(file.bytes.Span());
    }
};

} // namespace Lumora
