#pragma once

#include "tessil/Array.h"
#include "tessil/UnicodeString.h"

#include <array>
#include <string_view>

namespace Lumora {

class CFSCluster;

/// What the monospace models see of a font-style cluster: its style and counts, the statistics of its letter heights
/// and strokes, and, carrying most of the signal, the steps between the centres of its letters against their height
/// and width. Lengths are those of the cluster, in 1/7200 inch.
class CMonospaceFeaturesCalculator {
public:
    static constexpr int FeatureCount = 37;

    /// The names of the features, in the order of their values.
    static const std::array<std::u16string_view, FeatureCount>& FeatureNames();
    static Tsl::CArray<Tsl::CUnicodeString> FeatureNameList();

    /// Appends the features of a cluster that has symbols.
    static void Calculate(const CFSCluster& cluster, Tsl::CArray<float>& features);

private:
    /// What a feature of the steps is without any step.
    static constexpr float NoStep = -1.0F;

    static void AddStyleAndCounts(const CFSCluster& cluster, Tsl::CArray<float>& features);
    static void AddStatistics(const CFSCluster& cluster, Tsl::CArray<float>& features);
    static void AddGeometry(const CFSCluster& cluster, Tsl::CArray<float>& features);
};

} // namespace Lumora
