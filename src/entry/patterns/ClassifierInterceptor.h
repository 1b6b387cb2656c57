#pragma once

#include "kelpa/Model.h"
#include "tessil/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Tsl {
class CUnicodeString;
}

namespace Lumora {

class CPatternsClassifier;
class IClassifiedParts;

/// The trainer's way into the pipeline. For as long as it lives, an interceptor sees every vector that is classified
/// on the thread that made it, and may answer in the model's place, even where the model does not exist yet.
class CClassifierInterceptor {
public:
    CClassifierInterceptor(const CClassifierInterceptor&) = delete;
    CClassifierInterceptor& operator=(const CClassifierInterceptor&) = delete;
    virtual ~CClassifierInterceptor();

    /// The calling thread's newest interceptor, or null.
    static CClassifierInterceptor* Current();

    /// The values follow `classifier.FeatureNames()`. Returning nothing leaves the decision to the model.
    virtual std::optional<Kelpa::CClassificationResult>
    OnClassify(const CPatternsClassifier& classifier, std::span<const float> features, const Tsl::CRect& place) = 0;
    /// A question about several things of the document at once. An interceptor that knows only single places is asked
    /// as if the question had none.
    virtual std::optional<Kelpa::CClassificationResult> OnClassifyParts(const CPatternsClassifier& classifier,
                                                                        std::span<const float> features,
                                                                        const IClassifiedParts& parts);
    /// A sequence put to the recurrent network of that name: the values of each item follow `featureNames`, the items
    /// one after the other, and part i is item i. An answer gives a probability for each item; returning nothing
    /// leaves the outputs to the network.
    virtual std::optional<std::vector<float>> OnClassifySequence(std::u16string_view modelName,
                                                                 std::span<const Tsl::CUnicodeString> featureNames,
                                                                 std::span<const float> features,
                                                                 const IClassifiedParts& parts);

protected:
    CClassifierInterceptor();

private:
    CClassifierInterceptor* previous;
};

} // namespace Lumora
