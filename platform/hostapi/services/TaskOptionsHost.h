#pragma once

#include "tessil/Object.h"
#include "tessil/UnicodeString.h"

#include <string_view>

namespace Rk {

/// Tuning values of the host's task, as texts.
class ITaskOptions : public virtual Tsl::IObject {
public:
    /// Empty when the option is not set.
    virtual Tsl::CUnicodeString GetOption(std::u16string_view name) const = 0;
};

/// The way into the host's task framework. Where neither name is registered, options come from the settings.
class ITaskOptionsHost : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Rk.TaskOptionsHost";
    /// What older hosts register it as.
    static constexpr std::u16string_view LegacyClassName = u"Rk.TaskProcessorHost";

    virtual Tsl::CPtr<ITaskOptions> GetTaskOptions() const = 0;
};

} // namespace Rk
