#pragma once

#include "entry/patterns/FeaturesVector.h"
#include "kelpa/Model.h"
#include "lumora/ModelPatterns.h"
#include "tessil/Geometry.h"

#include <optional>

namespace Lumora {

class IClassifiedParts;
class IPatternsCollection;

/// The class that a model of a yes-or-no question answers yes with.
constexpr int PositiveClass = 1;

/// One model of a collection, fitted to the caller's list of features: features that the model does not know are
/// dropped, and inputs that the caller lacks get `NoFeatureValue`. Once loaded, threads may share it.
class CPatternsClassifier {
public:
    /// A name that the collection lacks is not an error until the first classification.
    void Load(IPatternsCollection& collection, std::u16string_view name, Tsl::CArray<Tsl::CUnicodeString> callerNames);
    /// Takes the feature names from a vector of the class that will be classified.
    void Load(IPatternsCollection& collection, std::u16string_view name, const CFeaturesVector& sample,
              std::u16string_view prefix = {});

    const Tsl::CUnicodeString& ModelName() const { return modelName; }
    const Tsl::CArray<Tsl::CUnicodeString>& FeatureNames() const { return featureNames; }
    /// Whether the caller's features include every input of the model.
    bool HasAllInputs() const { return !featuresMap.indexes.Has(Tsl::NotFound); }
    /// Whether the collection held a model of the name.
    bool HasModel() const { return patterns != nullptr && patterns->GetModel() != nullptr; }

    /// The values follow the names given to `Load`. `place` is where the judged thing lies, in image pixels; only a
    /// `CClassifierInterceptor` looks at it.
    Kelpa::CClassificationResult Classify(std::span<const float> features, const Tsl::CRect& place = {}) const;
    Kelpa::CClassificationResult Classify(const CFeaturesVector& features, const Tsl::CRect& place = {}) const;
    /// For a question about several things of the document, which only a `CClassifierInterceptor` looks at.
    Kelpa::CClassificationResult Classify(std::span<const float> features, const IClassifiedParts& parts) const;
    Kelpa::CClassificationResult Classify(const CFeaturesVector& features, const IClassifiedParts& parts) const;
    /// The class that `Classify` prefers, which the model often tells without walking all its trees.
    int PreferredClass(std::span<const float> features, const IClassifiedParts& parts) const;

    /// The model itself, for a caller that asks it for more than an answer; null when there is none.
    const Kelpa::IModel* Model() const { return patterns != nullptr ? patterns->GetModel() : nullptr; }
    /// The values as the model is handed them, in its own order of inputs.
    Kelpa::CFloatVector ModelInputs(std::span<const float> features) const;

private:
    Tsl::CUnicodeString modelName;
    Tsl::CArray<Tsl::CUnicodeString> featureNames;
    Tsl::CPtr<IModelPatterns> patterns;
    CFeaturesMap featuresMap;

    std::optional<Kelpa::CClassificationResult> InterceptParts(std::span<const float> features,
                                                               const IClassifiedParts& parts) const;
    Kelpa::CClassificationResult ClassifyByModel(std::span<const float> features) const;
    /// Hands the model its inputs in its own order.
    template<class Ask>
    auto AskModel(std::span<const float> features, Ask ask) const;
    Kelpa::CFloatVector ValuesOf(const CFeaturesVector& features) const;
};

} // namespace Lumora
