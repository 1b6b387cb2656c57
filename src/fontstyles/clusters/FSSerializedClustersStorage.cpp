#include "fontstyles/clusters/FSSerializedClustersStorage.h"

#include "pagemodel/results/FSClusterFormatting.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <utility>
#include <vector>

namespace Lumora {

namespace {

constexpr int StorageVersion = 0;
constexpr int ClusterVersion = 1;
/// The first version whose character counts have 16-bit keys.
constexpr int ShortCharKeysVersion = 1;
constexpr int RelationVersion = 0;
/// A relation in an archive: a version, two ids, a kind and the two halves of its weight.
constexpr int MinRelationBytes = 1 + 2 * sizeof(std::uint32_t) + 1 + 2 * sizeof(std::int32_t);

/// A 32-bit count, then the pairs by their keys. The order of a hashed map depends on how it grew, and a map that
/// is read back grows otherwise, so only sorted pairs give the same bytes when a loaded document is stored again.
template<class Key>
void SerializeCounts(Tsl::CArchive& archive, Tsl::CMap<Key, std::uint32_t>& counts)
{
    const int count = archive.SerializeCount(counts.Size(), sizeof(Key) + sizeof(std::uint32_t));
    if (archive.IsStoring()) {
        std::vector<std::pair<Key, std::uint32_t>> pairs;
        pairs.reserve(static_cast<std::size_t>(count));
        for (const auto& [key, value] : counts) {
            pairs.emplace_back(key, value);
        }
        std::sort(pairs.begin(), pairs.end());
        TSL_ASSERT(static_cast<int>(pairs.size()) == count);
        for (auto& [key, value] : pairs) {
            archive.Serialize(key);
            archive.Serialize(value);
        }
        return;
    }
    counts.DeleteAll();
    for (int i = 0; i < count; ++i) {
        const auto key = archive.Read<Key>();
        counts.Set(key, archive.Read<std::uint32_t>());
    }
}

/// c x p / q rounded to nearest with halves up, at least 1.
std::uint32_t ScaleToNearest(std::uint32_t count, Tsl::rational share)
{
    return static_cast<std::uint32_t>(std::max<std::int64_t>(1, share.MultiplyRound(count)));
}

/// c x p / q rounded up, at least 1.
std::uint32_t ScaleUp(std::uint32_t count, Tsl::rational share)
{
    const auto q = static_cast<std::uint64_t>(share.Denominator());
    const std::uint64_t scaled = (std::uint64_t{count} * static_cast<std::uint64_t>(share.Numerator()) + q - 1) / q;
    return static_cast<std::uint32_t>(std::max<std::uint64_t>(1, scaled));
}

template<class Key>
std::uint64_t SumOf(const Tsl::CMap<Key, std::uint32_t>& counts)
{
    std::uint64_t sum = 0;
    for (const auto& [key, value] : counts) {
        sum += value;
    }
    return sum;
}

} // namespace

CFSFormatting CFSSerializedCluster::MakeStoredFormatting()
{
    return CFSClusterFormatting::MakeEmptyFormatting();
}

Tsl::rational CFSSerializedCluster::KeepPages(const Tsl::CHashTable<int>& pages)
{
    const std::uint64_t total = SumOf(pageSymbolCounts);
    TSL_ASSERT(total > 0);
    pageSymbolCounts.DeleteIf([&](const auto& entry) { return !pages.Has(static_cast<int>(entry.key)); });
    const std::uint64_t kept = SumOf(pageSymbolCounts);
    const Tsl::rational share(static_cast<std::int64_t>(kept), static_cast<std::int64_t>(total));
    if (share == 0 || share == 1) {
        return share;
    }
    for (auto& [key, value] : pdfStyleCounts) {
        value = ScaleToNearest(value, share);
    }
    for (auto& [key, value] : charCounts) {
        value = ScaleUp(value, share);
    }
    symbolStatistics.Scale(share);
    lineCount = ScaleToNearest(lineCount, share);
    textCount = ScaleToNearest(textCount, share);
    for (std::uint32_t& count : heightClassCounts) {
        count = ScaleToNearest(count, share);
    }
    return share;
}

void CFSSerializedCluster::Serialize(Tsl::CArchive& archive)
{
    const int version = archive.SerializeVersion(ClusterVersion);
    archive.Serialize(id);
    archive.Serialize(styleFlags);
    archive.SerializeSmallValue(writing);
    SerializeCounts(archive, pdfStyleCounts);
    if (version >= ShortCharKeysVersion) {
        SerializeCounts(archive, charCounts);
    } else {
        Tsl::CMap<std::uint32_t, std::uint32_t> wideCounts;
        SerializeCounts(archive, wideCounts);
        charCounts.DeleteAll();
        for (const auto& [key, value] : wideCounts) {
            charCounts.Set(static_cast<char16_t>(key), value);
        }
    }
    archive.SerializeVersion(0);
    symbolStatistics.Serialize(archive);
    auto ambiguous = static_cast<std::uint32_t>(symbolStatistics.GetAmbiguousDigitCount());
    auto small = static_cast<std::uint32_t>(symbolStatistics.GetSmallDigitCount());
    archive.Serialize(ambiguous);
    archive.Serialize(small);
    for (std::uint32_t& count : heightClassCounts) {
        archive.Serialize(count);
    }
    SerializeCounts(archive, pageSymbolCounts);
    archive.Serialize(resolution);
    archive.Serialize(meanBlackArea);
    archive.Serialize(meanBinarizationThreshold);
    archive.Serialize(lineCount);
    archive.Serialize(textCount);
    formatting.Serialize(archive);
    if (archive.IsLoading()) {
        // The writing picks features by its code, pruning divides by the letters of the pages, and a merge takes the
        // resolution of its clusters' pages to be at least one dot an inch.
        archive.Check(writing >= 0 && writing <= MaxWriting && resolution >= 1);
        // Both means are of the single bytes that the host measures for each letter, and the merge multiplies them.
        constexpr int MaxLetterMeasure = std::numeric_limits<std::uint8_t>::max();
        archive.Check(meanBlackArea >= 0 && meanBlackArea <= MaxLetterMeasure && meanBinarizationThreshold >= 0 &&
                      meanBinarizationThreshold <= MaxLetterMeasure);
        archive.Check(ambiguous <= INT_MAX && small <= ambiguous);
        archive.Check(SumOf(pageSymbolCounts) > 0);
        // A cluster counts its letters by code in a signed number, and a merge divides by it.
        const std::uint64_t letters = SumOf(charCounts);
        archive.Check(letters >= 1 && letters <= INT_MAX);
        symbolStatistics.SetDigitCounts(static_cast<int>(ambiguous), static_cast<int>(small));
        symbolStatistics.RebuildCharSets();
    }
}

void CFSSerializedRelation::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(RelationVersion);
    archive.Serialize(clusterA);
    archive.Serialize(clusterB);
    archive.SerializeSmallValue(kind);
    archive.Serialize(weight);
    if (archive.IsLoading()) {
        archive.Check(kind >= 0 && kind < KindCount);
        archive.Check(weight >= 0 && weight <= 1);
    }
}

void CFSSerializedClustersStorage::DeleteAll()
{
    clusters.DeleteAll();
    relations.DeleteAll();
}

void CFSSerializedClustersStorage::KeepPages(const Tsl::CHashTable<int>& pages)
{
    if (pages.IsEmpty()) {
        DeleteAll();
        return;
    }
    Tsl::CMap<std::uint32_t, Tsl::rational> shares;
    for (int index = clusters.Size() - 1; index >= 0; --index) {
        const Tsl::rational share = clusters[index]->KeepPages(pages);
        shares.Set(clusters[index]->id, share);
        if (share == 0) {
            clusters.DeleteAt(index);
        }
    }
    for (int index = relations.Size() - 1; index >= 0; --index) {
        const Tsl::rational* shareA = shares.Find(relations[index].clusterA);
        const Tsl::rational* shareB = shares.Find(relations[index].clusterB);
        TSL_ASSERT(shareA != nullptr && shareB != nullptr);
        if (*shareA == 0 || *shareB == 0) {
            relations.DeleteAt(index);
        }
    }
}

void CFSSerializedClustersStorage::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(StorageVersion);
    SerializeClusters(archive);
    const int count = archive.SerializeCount(relations.Size(), MinRelationBytes);
    if (archive.IsLoading()) {
        relations.DeleteAll();
        relations.SetSize(count);
    }
    for (CFSSerializedRelation& relation : relations) {
        relation.Serialize(archive);
    }
    if (archive.IsLoading()) {
        CheckLoaded(archive);
    }
}

void CFSSerializedClustersStorage::SerializeClusters(Tsl::CArchive& archive)
{
    if (archive.IsStoring()) {
        const int length = clusters.Size();
        archive.Write(length);
        for (int index = 0; index < length; ++index) {
            archive.Write(index);
            clusters[index]->Serialize(archive);
        }
        archive.Write(length);
        return;
    }
    clusters.DeleteAll();
    // The places of the records only mark their order: a hole between them is closed.
    const auto length = archive.Read<std::int32_t>();
    archive.Check(length >= 0);
    for (int previous = -1;;) {
        const auto index = archive.Read<std::int32_t>();
        archive.Check(index > previous && index <= length);
        if (index == length) {
            return;
        }
        clusters.AddNew().Serialize(archive);
        previous = index;
    }
}

void CFSSerializedClustersStorage::CheckLoaded(const Tsl::CArchive& archive) const
{
    Tsl::CHashTable<std::uint32_t> ids;
    for (const CFSSerializedCluster* cluster : clusters) {
        archive.Check(!ids.Has(cluster->id));
        ids.Add(cluster->id);
    }
    for (const CFSSerializedRelation& relation : relations) {
        archive.Check(ids.Has(relation.clusterA) && ids.Has(relation.clusterB));
    }
}

} // namespace Lumora
