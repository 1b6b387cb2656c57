#include "entry/patterns/MathEngine.h"

#include "kelpa/MathEngine.h"

#include <mutex>

namespace Lumora {

namespace {

// Neither needs a destructor, so they still work while the module's statics are being destroyed.
constinit std::mutex engineMutex;
constinit Kelpa::IMathEngine* ownedEngine = nullptr;

} // namespace

const Kelpa::IMathEngine& GetMathEngine()
{
    const std::scoped_lock lock(engineMutex);
    if (ownedEngine == nullptr) {
        ownedEngine = Kelpa::CreateCpuMathEngine().Detach();
        TSL_ASSERT(ownedEngine != nullptr);
    }
    return *ownedEngine;
}

void ReleaseMathEngine()
{
    const std::scoped_lock lock(engineMutex);
    Tsl::CPtrOwner<Kelpa::IMathEngine>(std::exchange(ownedEngine, nullptr)).Reset();
}

} // namespace Lumora
