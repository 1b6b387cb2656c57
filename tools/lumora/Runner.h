#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Runner {

enum class ExitStatus { Done = 0, Failed = 1, WrongUsage = 2 };

struct CConsole {
    std::ostream& output;
    std::ostream& errors;
    /// Progress is shown among the errors, but only to a person.
    bool isTerminal = false;
};

/// The whole program. The arguments do not include its name.
ExitStatus Run(std::vector<std::string> arguments, const CConsole& console);

} // namespace Runner
