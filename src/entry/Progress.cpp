/*
 * Maps a step's own 0 to 100 onto its share of the whole call and reports it to the host. Ranges
 * do the arithmetic, while the monitor they point to keeps the position and the stop flag.
 */
#include "entry/Progress.h"

#include "hostapi/services/ProgressCallback.h"
#include "tessil/Rational.h"

#include <algorithm>
#include <utility>

namespace Lumora {

CLumoraProgressRange CLumoraProgressRange::TakeSubRange(int numerator, int denominator)
{
    TSL_ASSERT(numerator >= 0 && numerator <= denominator);
    TSL_ASSERT(start <= end);
    // A quarter of 20 to 60 puts the boundary at 30: the caller gets 20 to 30 and this range keeps
    // 30 to 60.
    const int boundary = start + static_cast<int>(Tsl::rational(numerator, denominator).MultiplyRound(end - start));
    return {*monitor, std::exchange(start, boundary), boundary};
}

bool CLumoraProgressRange::SetProgress(int percent) const
{
    TSL_ASSERT(percent >= 0 && percent <= CLumoraProgressMonitor::Complete);
    return monitor->AdvanceTo(start + Tsl::MulDiv(end - start, percent, CLumoraProgressMonitor::Complete));
}

bool CLumoraProgressMonitor::AdvanceTo(int newPosition)
{
    position = std::max(position, newPosition);
    if (callback != nullptr && !callback->OnProgress(position)) {
        // Never reset, so every later report returns false too, whatever the host then answers.
        isStopped = true;
    }
    return !isStopped;
}

} // namespace Lumora
