/*
 * Threads draw indices from one shared counter, so a slow item holds up only its own thread. The
 * caller draws too: four jobs start three threads.
 */
#include "tools/lumora/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include <sched.h>

namespace Runner {

// A process that has been bound to some cores, by taskset or a container, should not crowd them.
int CoreCount()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) {
        return std::max(1, CPU_COUNT(&cores));
    }
    // The library may answer 0 when it cannot tell the number.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void ParallelFor(int count, int jobCount, const std::function<void(int)>& work)
{
    std::vector<std::exception_ptr> errors(count);
    std::atomic<int> next = 0;
    const auto takeWork = [&] {
        for (int index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                errors[index] = std::current_exception();
                // Indices are handed out in rising order, so those below a failed one are already
                // taken and still run, which settles the lowest error.
                next = count;
            }
        }
    };

    std::vector<std::jthread> threads;
    for (int job = 1; job < std::min(jobCount, count); ++job) {
        threads.emplace_back(takeWork);
    }
    takeWork();
    // Joins the threads, so that every error is in place before the search below.
    threads.clear();

    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

} // namespace Runner
