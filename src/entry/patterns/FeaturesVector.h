#pragma once

#include "tessil/UnicodeString.h"

#include <optional>

namespace Lumora {

/// What a model gets for a feature that has no value.
constexpr int NoFeatureValue = -1;

/// Takes features as `features.Add(u"Name", value)` and appends either the names or the values to a list. The same
/// code thus gives both, so they cannot drift apart; while values are collected, no name is ever built.
class CFeatureWriter {
public:
    explicit CFeatureWriter(Tsl::CArray<float>& values) : values(&values) {}
    explicit CFeatureWriter(Tsl::CArray<Tsl::CUnicodeString>& names) : names(&names) {}

    /// Counts and measures are taken as they are, `bool` as 0 or 1.
    template<class Number>
    requires std::is_arithmetic_v<Number>
    void Add(std::u16string_view name, Number value) const
    {
        if (values != nullptr) {
            values->Add(static_cast<float>(value));
        } else {
            AddName(name);
        }
    }

    template<class Number>
    void Add(std::u16string_view name, std::optional<Number> value) const
    {
        Add(name, value ? static_cast<float>(*value) : NoFeatureValue);
    }

    /// A writer into the same list, for a nested group of features. Prefixes and suffixes follow those given earlier.
    CFeatureWriter WithPrefix(std::u16string_view groupPrefix) const;
    CFeatureWriter WithSuffix(std::u16string_view groupSuffix) const;

private:
    Tsl::CArray<float>* values = nullptr;
    Tsl::CArray<Tsl::CUnicodeString>* names = nullptr;
    Tsl::CUnicodeString prefix;
    Tsl::CUnicodeString suffix;

    void AddName(std::u16string_view name) const;
};

/// Something that a trained model can judge: a fixed list of named numbers.
class CFeaturesVector {
public:
    virtual ~CFeaturesVector() = default;

    /// Adds the same names in the same order whatever the object holds, even when it is default-constructed.
    /// A nested vector is written with `inner.WriteFeatures(features.WithPrefix(u"Inner_"))`.
    virtual void WriteFeatures(const CFeatureWriter& features) const = 0;

    /// Both append to the list.
    void GetFeatureNames(Tsl::CArray<Tsl::CUnicodeString>& names, std::u16string_view prefix = {}) const;
    void GetFeatureValues(Tsl::CArray<float>& values) const;
};

} // namespace Lumora
