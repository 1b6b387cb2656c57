#include "fonts/legacy/OldStyleStorages.h"

#include "tessil/Archive.h"

#include <bit>

// The meaning of the old fields no longer matters, only their sizes. So the version numbers below stand as they are:
// each function is the layout of one record through all its versions, and starts by naming the last of them.

namespace Lumora {

namespace {

using Tsl::CArchive;
using SkipFunction = void (*)(CArchive&);

constexpr int ValueBytes = sizeof(std::int32_t);
constexpr int CharacterBytes = sizeof(char16_t);

void SkipValues(CArchive& archive, int count)
{
    archive.ReadBytes(count * ValueBytes);
}

void SkipUnicodeSet(CArchive& archive)
{
    constexpr int PageBytes = 128;
    const auto usedPages = archive.Read<std::uint64_t>();
    archive.ReadBytes(std::popcount(usedPages) * PageBytes);
}

void SkipMap(CArchive& archive, int keyBytes, SkipFunction skipItem)
{
    for (int left = archive.SerializeCount(0); left > 0; --left) {
        archive.ReadBytes(keyBytes);
        skipItem(archive);
    }
}

void SkipArray(CArchive& archive, SkipFunction skipItem)
{
    SkipMap(archive, 0, skipItem);
}

// The size, then each filled slot's position and item, then the size again. An empty one is stored the same way.
void SkipPointerArray(CArchive& archive, SkipFunction skipItem)
{
    int size = 0;
    archive.Serialize(size);
    for (int previous = -1, position = 0;; previous = position) {
        archive.Serialize(position);
        archive.Check(position > previous && position <= size);
        if (position == size) {
            return;
        }
        skipItem(archive);
    }
}

void SkipStatisticsEntry(CArchive& archive, int version)
{
    if (archive.ReadSmallValue() == 0) {
        return;
    }
    SkipValues(archive, 1);
    for (int i = 0; i < 2; ++i) {
        if (version < 1) {
            archive.ReadSmallValue();
        }
        SkipValues(archive, 1);
    }
}

void SkipStatisticsPairs(CArchive& archive, int count)
{
    for (int i = 0; i < count; ++i) {
        const int version = archive.SerializeVersion(2);
        SkipStatisticsEntry(archive, version);
        if (version >= 2) {
            SkipStatisticsEntry(archive, version);
        }
    }
}

void SkipWideBlock(CArchive& archive)
{
    const int version = archive.SerializeVersion(1);
    SkipStatisticsPairs(archive, version >= 1 ? 11 : 7);
}

void SkipMeasureBlock(CArchive& archive)
{
    const int version = archive.SerializeVersion(8);
    SkipStatisticsPairs(archive, version <= 3 ? 7 : 4);
    if (version >= 1) {
        SkipValues(archive, 1);
    }
    if (version >= 2) {
        SkipStatisticsPairs(archive, 5);
    }
    if (version >= 3) {
        SkipStatisticsPairs(archive, version <= 5 ? 3 : 2);
    }
    if (version >= 4) {
        SkipStatisticsPairs(archive, version >= 7 ? 10 : 6);
    }
    if (version >= 8) {
        SkipValues(archive, 2 * 13);
    }
    if (version == 3 || version >= 5) {
        SkipStatisticsPairs(archive, 1);
    }
}

void SkipStyleBlock(CArchive& archive)
{
    const int version = archive.SerializeVersion(4);
    SkipStatisticsPairs(archive, version >= 1 ? 8 : 6);
    if (version >= 2) {
        SkipValues(archive, version >= 3 ? 3 : 1);
    }
    if (version >= 4) {
        SkipStatisticsPairs(archive, 2);
    }
}

void SkipStyleStatistics(CArchive& archive)
{
    const int version = archive.SerializeVersion(3);
    if (version >= 3) {
        SkipValues(archive, 1);
    } else if (version == 2) {
        archive.ReadSmallValue();
    } else {
        SkipMeasureBlock(archive);
    }
    SkipStyleBlock(archive);
    if (version == 1) {
        SkipWideBlock(archive);
    }
}

void SkipPdfStyle(CArchive& archive)
{
    const int version = archive.SerializeVersion(2);
    if (const bool isEmpty = archive.ReadBool(); isEmpty) {
        return;
    }
    archive.Read<std::string>();
    if (version >= 1) {
        archive.Read<std::string>();
    }
    SkipValues(archive, 1);
    archive.ReadSmallValue();
    archive.ReadSmallValue();
    if (version >= 2) {
        SkipValues(archive, 1);
    }
}

void SkipInBlockStyle(CArchive& archive)
{
    const int version = archive.SerializeVersion(1);
    SkipValues(archive, version >= 1 ? 3 : 2);
    if (version == 0) {
        archive.ReadSmallValue();
    }
}

void SkipCharacterSets(CArchive& archive)
{
    const int version = archive.SerializeVersion(1);
    SkipValues(archive, 1);
    SkipMap(archive, version >= 1 ? CharacterBytes : ValueBytes, SkipUnicodeSet);
}

void SkipEarlyFontStyleBody(CArchive& archive, int version)
{
    if (version >= 6) {
        SkipUnicodeSet(archive);
    }
    SkipMap(archive, CharacterBytes, SkipStyleStatistics);
    if (version <= 1) {
        archive.ReadBytes(5);
    }
    if (version >= 1) {
        SkipValues(archive, 2);
    }
    if (version >= 3) {
        SkipPdfStyle(archive);
    }
    if (version >= 4) {
        SkipValues(archive, 1);
    }
}

void SkipFontStyle(CArchive& archive)
{
    const int version = archive.SerializeVersion(11);
    if (version >= 11) {
        SkipValues(archive, 1);
    }
    if (version >= 8) {
        archive.ReadSmallValue();
    }
    if (version <= 9) {
        SkipEarlyFontStyleBody(archive, version);
        return;
    }
    SkipCharacterSets(archive);
    SkipMap(archive, 2 * CharacterBytes, SkipStyleStatistics);
    SkipValues(archive, 2);
    SkipMap(archive, ValueBytes, SkipPdfStyle);
    SkipValues(archive, 1);
}

} // namespace

void COldPdfFontStylesStorage::Serialize(CArchive& archive)
{
    archive.SerializeVersion(0);
    SkipPointerArray(archive, SkipPdfStyle);
}

void COldSerializedFontStylesCollection::Serialize(CArchive& archive)
{
    archive.SerializeVersion(2);
    SkipPointerArray(archive, SkipFontStyle);
    SkipArray(archive, SkipInBlockStyle);
}

void COldLumoraInBlockStyles::Serialize(CArchive& archive)
{
    const int version = archive.SerializeVersion(1);
    SkipArray(archive, SkipInBlockStyle);
    if (version >= 1) {
        SkipMap(archive, ValueBytes, SkipPdfStyle);
    }
}

} // namespace Lumora
