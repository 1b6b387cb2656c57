/*
 * Runs the pass under a catch-all handler and decides from the flags and the stop state whether a
 * failure is rethrown or answered with one more run.
 */
#include "entry/document/DocumentPassRetry.h"

#include "entry/Progress.h"
#include "entry/params/LumoraParams.h"

namespace Lumora {

namespace {

bool CanRetry(const ILumoraParams& params, const CLumoraProgressMonitor& monitor)
{
    return params.HasFlag(QF_AllowRetryWithoutLogicalStructure) && !monitor.IsStopped() &&
           params.HasFlag(QF_NeedDetectLogicalStructure);
}

} // namespace

void RunWithRetry(Tsl::CPtr<const ILumoraParams>& params, const CLumoraProgressMonitor& monitor,
                  const std::function<void()>& pass)
{
    try {
        pass();
        return;
    } catch (...) {
        if (!CanRetry(*params, monitor)) {
            throw;
        }
    }
    const Tsl::CPtr<ILumoraParams> withoutStructure = CloneLumoraParams(*params);
    withoutStructure->SetFlags(QF_NeedDetectLogicalStructure, {});
    // Must come before the second call: `pass` takes no arguments and sees the new parameters only
    // through this reference.
    params = withoutStructure;
    pass();
}

} // namespace Lumora
