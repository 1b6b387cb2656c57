#pragma once

#include "tessil/UnicodeString.h"

#include <vector>

namespace Train {

/// The labelled feature vectors of one model.
struct CSamples {
    Tsl::CArray<Tsl::CUnicodeString> featureNames;
    /// One vector after the other.
    std::vector<float> values;
    /// The class of each vector, 0 or 1.
    std::vector<float> labels;

    int Count() const { return static_cast<int>(labels.size()); }

    void Add(std::span<const float> features, bool label)
    {
        values.insert(values.end(), features.begin(), features.end());
        labels.push_back(label ? 1 : 0);
    }

    void Append(const CSamples& other)
    {
        featureNames = other.featureNames;
        values.insert(values.end(), other.values.begin(), other.values.end());
        labels.insert(labels.end(), other.labels.begin(), other.labels.end());
    }
};

} // namespace Train
