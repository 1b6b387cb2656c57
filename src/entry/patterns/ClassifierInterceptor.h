#pragma once

#include "kelpa/Model.h"
#include "tessil/Geometry.h"

#include <optional>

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

protected:
    CClassifierInterceptor();

private:
    CClassifierInterceptor* previous;
};

} // namespace Lumora
