#pragma once

#include "tessil/Archive.h"
#include "tessil/MemoryFile.h"
#include "tools/train/Recipes.h"

#include <filesystem>
#include <map>

namespace Train {

/// The trainer hands its models and samples from one process to the next in files of records by recipe: their count,
/// then each recipe's name and its record. `serializeRecord(archive, record)` stores or loads one record, as the
/// archive does.
template<class TRecord, class TSerializeRecord>
void StoreByRecipe(const std::map<std::u16string_view, TRecord>& records, const std::filesystem::path& path,
                   TSerializeRecord serializeRecord)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    archive.SerializeCount(static_cast<int>(records.size()));
    for (const auto& [name, record] : records) {
        Tsl::CUnicodeString storedName(name);
        archive.Serialize(storedName);
        // Storing changes nothing, but shares its non-const operations with loading; a record may be too large to copy.
        serializeRecord(archive, const_cast<TRecord&>(record));
    }
    Tsl::WriteFile(path.u16string(), file.bytes);
}

/// A name that is no recipe's raises the recipes' error.
template<class TRecord, class TSerializeRecord>
std::map<std::u16string_view, TRecord> LoadByRecipe(const std::filesystem::path& path, TSerializeRecord serializeRecord)
{
    const Tsl::CMemoryFile file = Tsl::ReadFile(path.u16string());
    Tsl::CArchive archive = Tsl::CArchive::ForLoading(file);
    std::map<std::u16string_view, TRecord> records;
    const int count = archive.SerializeCount(0);
    for (int index = 0; index < count; ++index) {
        Tsl::CUnicodeString name;
        archive.Serialize(name);
        TRecord record;
        serializeRecord(archive, record);
        records[GetRecipe(name).name] = std::move(record);
    }
    return records;
}

} // namespace Train
