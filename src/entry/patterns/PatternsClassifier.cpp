/*
 * Answers classification questions with a gradient boost model, after giving the current
 * interceptor, if there is one, the chance to decide instead. `Load` comes first: it fixes the
 * caller's feature names and the map from model inputs to them, and later calls must pass values
 * in that same order. The interceptor sees the values in the caller's order; `AskModel` then
 * rearranges them for the model. `ModelInputs` goes straight to `AskModel` and asks no
 * interceptor.
 */
#include "entry/patterns/PatternsClassifier.h"

#include "entry/patterns/ClassifierInterceptor.h"
#include "lumora/PatternsCollection.h"

namespace Lumora {

namespace {

// More inputs than any shipped model has, so that reordering them needs no allocation.
constexpr int UsualMaxInputCount = 512;

} // namespace

void CPatternsClassifier::Load(IPatternsCollection& collection, std::u16string_view name,
                               Tsl::CArray<Tsl::CUnicodeString> callerNames)
{
    TSL_ASSERT(patterns == nullptr);
    modelName = name;
    featureNames = std::move(callerNames);
    // For an unknown name the collection adds an empty entry, so `patterns` is set even when there
    // is no model. The map below is computed once: feature names given to the entry later do not
    // reach it.
    patterns = &collection.GetModelPatterns(name);
    featuresMap = patterns->GetFeaturesMap(featureNames);
}

void CPatternsClassifier::Load(IPatternsCollection& collection, std::u16string_view name, const CFeaturesVector& sample,
                               std::u16string_view prefix)
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    sample.GetFeatureNames(names, prefix);
    Load(collection, name, std::move(names));
}

template<class Ask>
auto CPatternsClassifier::AskModel(std::span<const float> features, Ask ask) const
{
    // A missing model and a model of another kind both end as null here, so either fails at the
    // first question and not in `Load`.
    const auto* model = dynamic_cast<const Kelpa::IGradientBoostModel*>(patterns->GetModel());
    TSL_ASSERT(model != nullptr);
    if (featuresMap.isIdentity) {
        return ask(*model, features);
    }
    // With map indexes {2, NotFound, 0} and features {a, b, c} the model gets {c, NoFeatureValue,
    // a}; b is dropped. The buffer dies on return, so `ask` must not return anything that refers
    // to its inputs.
    Tsl::CFastArray<float, UsualMaxInputCount> inputs;
    for (const int index : featuresMap.indexes) {
        inputs.Add(index != Tsl::NotFound ? features[index] : NoFeatureValue);
    }
    return ask(*model, inputs.Span());
}

Kelpa::CClassificationResult CPatternsClassifier::Classify(std::span<const float> features,
                                                           const Tsl::CRect& place) const
{
    TSL_ASSERT(patterns != nullptr);
    TSL_ASSERT(features.size() == featureNames.size());
    if (CClassifierInterceptor* interceptor = CClassifierInterceptor::Current()) {
        // Runs before the model is touched, so an interceptor can answer for a model that does not
        // exist. An empty decision falls through to the model.
        if (const auto decision = interceptor->OnClassify(*this, features, place)) {
            return *decision;
        }
    }
    return ClassifyByModel(features);
}

Kelpa::CClassificationResult CPatternsClassifier::Classify(const CFeaturesVector& features,
                                                           const Tsl::CRect& place) const
{
    // The temporary vector lives until the full call ends, so the span made from it stays valid
    // throughout.
    return Classify(ValuesOf(features), place);
}

Kelpa::CClassificationResult CPatternsClassifier::Classify(std::span<const float> features,
                                                           const IClassifiedParts& parts) const
{
    if (const auto decision = InterceptParts(features, parts)) {
        return *decision;
    }
    return ClassifyByModel(features);
}

Kelpa::CClassificationResult CPatternsClassifier::Classify(const CFeaturesVector& features,
                                                           const IClassifiedParts& parts) const
{
    return Classify(ValuesOf(features), parts);
}

int CPatternsClassifier::PreferredClass(std::span<const float> features, const IClassifiedParts& parts) const
{
    if (const auto decision = InterceptParts(features, parts)) {
        return decision->PreferredClass();
    }
    return AskModel(features, [](const Kelpa::IGradientBoostModel& model, std::span<const float> inputs) {
        return model.PreferredClass(inputs);
    });
}

std::optional<Kelpa::CClassificationResult> CPatternsClassifier::InterceptParts(std::span<const float> features,
                                                                                const IClassifiedParts& parts) const
{
    TSL_ASSERT(patterns != nullptr);
    TSL_ASSERT(features.size() == featureNames.size());
    if (CClassifierInterceptor* interceptor = CClassifierInterceptor::Current()) {
        return interceptor->OnClassifyParts(*this, features, parts);
    }
    return std::nullopt;
}

Kelpa::CClassificationResult CPatternsClassifier::ClassifyByModel(std::span<const float> features) const
{
    return AskModel(features, [](const Kelpa::IGradientBoostModel& model, std::span<const float> inputs) {
        return model.Classify(inputs);
    });
}

Kelpa::CFloatVector CPatternsClassifier::ModelInputs(std::span<const float> features) const
{
    TSL_ASSERT(features.size() == featureNames.size());
    return AskModel(features, [](const Kelpa::IGradientBoostModel&, std::span<const float> inputs) {
        // Copies the values, since the span may point into the local buffer of `AskModel`.
        return Kelpa::CFloatVector(inputs);
    });
}

Kelpa::CFloatVector CPatternsClassifier::ValuesOf(const CFeaturesVector& features) const
{
    Kelpa::CFloatVector values;
    values.Grow(featureNames.Size());
    features.GetFeatureValues(values);
    return values;
}

} // namespace Lumora
