/*
 * Collects names or values by running the same WriteFeatures with a writer that holds one list or
 * the other.
 */
#include "entry/patterns/FeaturesVector.h"

namespace Lumora {

CFeatureWriter CFeatureWriter::WithPrefix(std::u16string_view groupPrefix) const
{
    CFeatureWriter group = *this;
    // Only names use the prefix. Nested groups append: "A_" and then "B_" give "A_B_".
    if (names != nullptr) {
        group.prefix += groupPrefix;
    }
    return group;
}

CFeatureWriter CFeatureWriter::WithSuffix(std::u16string_view groupSuffix) const
{
    CFeatureWriter group = *this;
    if (names != nullptr) {
        // Suffixes also append, so the outer group's suffix comes before the inner one's.
        group.suffix += groupSuffix;
    }
    return group;
}

void CFeatureWriter::AddName(std::u16string_view name) const
{
    names->Add(prefix + name + suffix);
}

void CFeaturesVector::GetFeatureNames(Tsl::CArray<Tsl::CUnicodeString>& names, std::u16string_view prefix) const
{
    WriteFeatures(CFeatureWriter(names).WithPrefix(prefix));
}

void CFeaturesVector::GetFeatureValues(Tsl::CArray<float>& values) const
{
    WriteFeatures(CFeatureWriter(values));
}

} // namespace Lumora
