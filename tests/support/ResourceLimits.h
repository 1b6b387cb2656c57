#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace TestSupport {

/// What a piece of work may take beyond what the process holds when it starts.
struct CResourceLimits {
    std::size_t bytes = 0;
    /// Of processor time, so that a busy machine does not make a test fail.
    double seconds = 0;
};

/// Does the work in a child process whose address space and processor time are bounded, so that a fault that takes
/// too much cannot take it from the tests. Returns "" when the work returns, the message of what it throws, or "out of
/// memory", "out of time" or the signal that ended it. Sanitizers reserve vast address spaces and run slowly, so under
/// them only the time is bounded, and more loosely.
std::string RunWithinLimits(const std::function<void()>& work, CResourceLimits limits);

} // namespace TestSupport
