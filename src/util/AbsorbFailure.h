#pragma once

#include "tessil/Errors.h"

#include <optional>
#include <type_traits>

namespace Lumora {

/// Runs a step whose failure the analysis survives: optional host services, damaged stored data. A foundation
/// exception ends the step, and gives nullopt (or false for a step without a result). An internal error is a fault
/// of this library and always goes on to the caller, as does running out of memory.
template<class Step>
auto AbsorbFailure(Step step)
{
    using CResult = std::invoke_result_t<Step>;
    try {
        if constexpr (std::is_void_v<CResult>) {
            step();
            return true;
        } else {
            return std::optional<CResult>(step());
        }
    } catch (const Tsl::CInternalError&) {
        throw;
    } catch (const Tsl::CException&) {
        if constexpr (std::is_void_v<CResult>) {
            return false;
        } else {
            return std::optional<CResult>();
        }
    }
}

/// The same for a step that may also run out of memory without harm to what it has not touched, because it
/// builds its result apart and hands it over only once it is complete.
template<class Step>
auto AbsorbFailureOrExhaustion(Step step)
{
    using CAbsorbed = decltype(AbsorbFailure(step));
    try {
        return AbsorbFailure(step);
    } catch (const Tsl::CMemoryException&) {
        return CAbsorbed{};
    }
}

} // namespace Lumora
