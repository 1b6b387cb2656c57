#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Lumora {

/// The number of features that describe a pair of font-style clusters to the merge models.
inline constexpr int FSPairFeatureCount = 124;

/// The features of a pair of clusters, in the order of the feature table.
using CFSPairFeatures = std::array<float, FSPairFeatureCount>;

/// How a merge model reads a pair feature.
enum class FSPairFeatureKind : std::uint32_t { Numeric = 0, Boolean = 2 };

/// One row of the table of pair features: the name by which the models address it, the value it keeps when it
/// cannot be computed, and its kind.
struct CFSPairFeatureInfo {
    std::u16string_view name;
    float defaultValue = 0;
    FSPairFeatureKind kind = FSPairFeatureKind::Numeric;
};

/// The row of a feature; an index outside the table is an internal error.
const CFSPairFeatureInfo& GetPairFeatureInfo(int index);

/// Every feature at its default.
const CFSPairFeatures& DefaultPairFeatures();

} // namespace Lumora
