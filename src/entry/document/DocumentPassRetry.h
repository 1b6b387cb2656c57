#pragma once

#include "lumora/LumoraParams.h"

#include <functional>

namespace Lumora {

class CLumoraProgressMonitor;

/// Runs a document pass, and when it fails, runs it once more without the logical structure, if the parameters allow
/// that and the host has not asked to stop. The second run gets a copy of the parameters, which takes the place of
/// `params`; the host's own object is never changed. Every other failure, and any failure of the second run, reaches
/// the caller unchanged.
void RunWithRetry(Tsl::CPtr<const ILumoraParams>& params, const CLumoraProgressMonitor& monitor,
                  const std::function<void()>& pass);

} // namespace Lumora
