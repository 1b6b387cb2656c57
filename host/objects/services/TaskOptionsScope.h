#pragma once

#include "hostapi/services/TaskOptionsHost.h"
#include "tessil/Registry.h"

#include <map>
#include <string>

namespace Host {

/// Offers task options to the library for as long as it lives; without one the library looks in the settings.
/// There is one at a time, and no page is analysed while it is made or destroyed.
class CTaskOptionsScope {
public:
    using Options = std::map<std::u16string, std::u16string, std::less<>>;

    explicit CTaskOptionsScope(Options options, std::u16string_view className = Rk::ITaskOptionsHost::ClassName);
    ~CTaskOptionsScope();

private:
    Tsl::CPtrOwner<Tsl::CClassRegistration> registration;
};

} // namespace Host
