/*
 * Matches a model's inputs to a caller's features by numeric ids rather than by names.
 * `SetFeatureNames` and `GetFeaturesMap` must derive ids by the same rule, because the model's ids
 * are stored and later compared with freshly computed ones. The resulting map holds, for each
 * model input in turn, the caller's index or `Tsl::NotFound`.
 */
#include "entry/patterns/ModelPatterns.h"

#include "tessil/Archive.h"
#include "tessil/Map.h"

namespace Lumora {

namespace {

constexpr int VersionWithFeatureIds = 1;
constexpr int VersionWithOptionalModel = 2;
constexpr int CurrentVersion = VersionWithOptionalModel;

Tsl::CArray<std::uint32_t> CalcFeatureIds(std::span<const Tsl::CUnicodeString> names)
{
    constexpr std::uint32_t IdsPerHash = 256;
    Tsl::CArray<std::uint32_t> ids;
    Tsl::CHashTable<std::uint32_t> taken;
    for (const Tsl::CUnicodeString& name : names) {
        // Keeps the low 24 bits of the hash above a free low byte: hash 5 gives 1280, and a repeat
        // gets 1281. Order therefore matters among repeats, and different names that agree in
        // those bits count as repeats too.
        std::uint32_t id = name.HashKey() * IdsPerHash;
        while (!taken.Add(id)) {
            ++id;
            TSL_ASSERT(id % IdsPerHash != 0);
        }
        ids.Add(id);
    }
    return ids;
}

} // namespace

void CModelPatterns::SetFeatureNames(std::span<const Tsl::CUnicodeString> names)
{
    featureIds = CalcFeatureIds(names);
}

CFeaturesMap CModelPatterns::GetFeaturesMap(std::span<const Tsl::CUnicodeString> callerNames) const
{
    const Tsl::CArray<std::uint32_t> callerIds = CalcFeatureIds(callerNames);
    CFeaturesMap map{.isIdentity = callerIds == featureIds};
    for (int i = 0; i < featureIds.Size(); ++i) {
        map.indexes.Add(map.isIdentity ? i : callerIds.Find(featureIds[i]));
    }
    return map;
}

void CModelPatterns::Serialize(Tsl::CArchive& archive)
{
    const int version = archive.SerializeVersion(CurrentVersion);
    if (version >= VersionWithOptionalModel) {
        Kelpa::SerializeModel(archive, model);
    } else {
        // Older forms occur only on loading, so this branch may read without a storing
        // counterpart.
        LoadRequiredModel(archive);
    }
    if (version >= VersionWithFeatureIds) {
        archive.Serialize(featureIds);
    } else {
        SetFeatureNames(archive.Read<Tsl::CArray<Tsl::CUnicodeString>>());
    }
}

void CModelPatterns::LoadRequiredModel(Tsl::CArchive& archive)
{
    model = Kelpa::CreateModel(archive.Read<std::string>());
    archive.Check(model != nullptr);
    model->Serialize(archive);
}

} // namespace Lumora
