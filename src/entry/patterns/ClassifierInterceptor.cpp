/*
 * Keeps a stack of interceptors for each thread, linked through `previous`, and supplies default
 * answers to the questions that an interceptor need not handle itself.
 */
#include "entry/patterns/ClassifierInterceptor.h"

#include "entry/patterns/ClassifiedParts.h"

namespace Lumora {

namespace {

thread_local CClassifierInterceptor* currentInterceptor = nullptr;

} // namespace

CClassifierInterceptor::CClassifierInterceptor() : previous(std::exchange(currentInterceptor, this)) {}

CClassifierInterceptor::~CClassifierInterceptor()
{
    // Brings back the interceptor that was current at construction, so nested ones must be
    // destroyed in reverse order, on the thread that made them.
    currentInterceptor = previous;
}

std::optional<Kelpa::CClassificationResult>
CClassifierInterceptor::OnClassifyParts(const CPatternsClassifier& classifier, std::span<const float> features,
                                        const IClassifiedParts& /*parts*/)
{
    // A default rectangle stands in for the single place that such a question lacks.
    return OnClassify(classifier, features, Tsl::CRect());
}

std::optional<std::vector<float>>
CClassifierInterceptor::OnClassifySequence(std::u16string_view /*modelName*/,
                                           std::span<const Tsl::CUnicodeString> /*featureNames*/,
                                           std::span<const float> /*features*/, const IClassifiedParts& /*parts*/)
{
    return std::nullopt;
}

CClassifierInterceptor* CClassifierInterceptor::Current()
{
    return currentInterceptor;
}

} // namespace Lumora
