#pragma once

#include "tessil/Errors.h"

#include <string_view>

namespace Lumora {

inline constexpr Tsl::CErrorCode ERR_RK_FRAMEWORK_TASKOPTION_PARSE_ERROR{"ERR_RK_FRAMEWORK_TASKOPTION_PARSE_ERROR",
                                                                         "a task option has an unreadable value"};

/// A `bool` or a `double` that can be set from outside: through the host's task framework or, where the host has none,
/// in the settings. It is read once, on first use. Thread-safe, but `Get` takes a lock: keep it out of inner loops.
template<class T>
class CTaskOption {
public:
    /// The name is not copied.
    constexpr CTaskOption(std::u16string_view name, T defaultValue) : name(name), defaultValue(defaultValue) {}

    /// A text that does not parse raises the error above, and is read again by the next call.
    T Get() const;
    /// Makes the option known to the settings store, so that a settings file can be checked before it is read.
    void RegisterReader() const;

private:
    std::u16string_view name;
    T defaultValue;
    mutable T value{};
    mutable int loadedGeneration = 0;

    T Load() const;
};

extern template class CTaskOption<bool>;
extern template class CTaskOption<double>;

} // namespace Lumora
