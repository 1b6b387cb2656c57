#pragma once

#include "tools/lumora/Runner.h"

#include <variant>

namespace Runner {

/// A path that was not given is empty.
struct COptions {
    std::vector<std::string> pageFiles;
    std::string outputFile;
    std::string settingsFile;
    std::string modelsFolder;
    int jobCount = 1;
};

/// Gives an exit status when there is nothing more to do, because help or a complaint has been printed.
std::variant<COptions, ExitStatus> ParseCommandLine(std::vector<std::string> arguments, const CConsole& console);

} // namespace Runner
