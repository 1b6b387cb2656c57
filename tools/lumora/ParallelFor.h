#pragma once

#include <functional>

namespace Runner {

/// The cores that the process may run on, at least 1.
int CoreCount();

/// Calls work(0) to work(count - 1) on up to `jobCount` threads. After a failure no more are started, and the error of
/// the lowest index is thrown: the same one that a single thread would have met.
void ParallelFor(int count, int jobCount, const std::function<void(int)>& work);

} // namespace Runner
