#pragma once

#include <stdexcept>

namespace Host {

/// Input that cannot be used. The message is one line that gives the reason; whoever knows the file adds its name.
class CInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Host
