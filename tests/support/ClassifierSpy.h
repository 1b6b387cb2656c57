/*
 * Turns the feature vectors of classifiers into maps from name to value, matches such maps, and
 * records each question put to a classifier. The spy asks its own function for an answer after
 * recording the question.
 */
#pragma once

#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/FeaturesVector.h"
#include "entry/patterns/PatternsClassifier.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>

namespace Lumora {

using CNamedFeatures = std::map<std::string, float>;

// Pairs the two spans by index, so `values` must be at least as long as `names`. Of two equal
// names the later value stays.
inline CNamedFeatures NameFeatures(std::span<const Tsl::CUnicodeString> names, std::span<const float> values)
{
    CNamedFeatures features;
    for (std::size_t index = 0; index < names.size(); ++index) {
        features[Tsl::ToUtf8(names[index])] = values[index];
    }
    return features;
}

/// The features that a function writes.
inline CNamedFeatures NameFeatures(const std::function<void(const CFeatureWriter&)>& write)
{
    // The function runs twice, once to collect names and once to collect values, so it must write
    // the same features in the same order both times.
    Tsl::CArray<Tsl::CUnicodeString> names;
    Tsl::CArray<float> values;
    write(CFeatureWriter(names));
    write(CFeatureWriter(values));
    return NameFeatures(names, values);
}

/// Matches features among which are these.
inline testing::Matcher<const CNamedFeatures&> HasFeatures(const std::map<std::string, double>& expected)
{
    std::vector<testing::Matcher<const CNamedFeatures&>> matchers;
    for (const auto& [name, value] : expected) {
        // The name is copied into the lambda because the matcher outlives the loop and the map.
        // Expected names must be present, since `at` throws for a missing one.
        const auto valueOf = [name = name](const CNamedFeatures& features) { return features.at(name); };
        matchers.push_back(testing::ResultOf(name, valueOf, testing::FloatEq(static_cast<float>(value))));
    }
    return testing::AllOfArray(matchers);
}

/// Notes what the models are asked on this thread, and may answer in their place.
class CClassifierSpy final : public CClassifierInterceptor {
public:
    struct CQuestion {
        std::string model;
        CNamedFeatures features;
        Tsl::CRect place;
        bool hasAllInputs = false;
    };

    std::vector<CQuestion> questions;
    /// Gives the probability of class 1. Without it, the models answer.
    std::function<double(const CQuestion&)> answer;

    std::optional<Kelpa::CClassificationResult>
    OnClassify(const CPatternsClassifier& classifier, std::span<const float> features, const Tsl::CRect& place) override
    {
        // The question is stored first, since the answering function receives a reference to this
        // stored entry.
        questions.push_back({Tsl::ToUtf8(classifier.ModelName()), NameFeatures(classifier.FeatureNames(), features),
                             place, classifier.HasAllInputs()});
        return answer ? std::optional(Kelpa::CClassificationResult(answer(questions.back()))) : std::nullopt;
    }
};

} // namespace Lumora
