#include "entry/patterns/ClassifierInterceptor.h"

#include "entry/patterns/ClassifiedParts.h"

namespace Lumora {

namespace {

thread_local CClassifierInterceptor* currentInterceptor = nullptr;

} // namespace

CClassifierInterceptor::CClassifierInterceptor() : previous(std::exchange(currentInterceptor, this)) {}

CClassifierInterceptor::~CClassifierInterceptor()
{
    currentInterceptor = previous;
}

std::optional<Kelpa::CClassificationResult>
CClassifierInterceptor::OnClassifyParts(const CPatternsClassifier& classifier, std::span<const float> features,
                                        const IClassifiedParts& /*parts*/)
{
    return OnClassify(classifier, features, Tsl::CRect());
}

CClassifierInterceptor* CClassifierInterceptor::Current()
{
    return currentInterceptor;
}

} // namespace Lumora
