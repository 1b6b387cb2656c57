#include "entry/patterns/ClassifierInterceptor.h"

namespace Lumora {

namespace {

thread_local CClassifierInterceptor* currentInterceptor = nullptr;

} // namespace

CClassifierInterceptor::CClassifierInterceptor() : previous(std::exchange(currentInterceptor, this)) {}

CClassifierInterceptor::~CClassifierInterceptor()
{
    currentInterceptor = previous;
}

CClassifierInterceptor* CClassifierInterceptor::Current()
{
    return currentInterceptor;
}

} // namespace Lumora
