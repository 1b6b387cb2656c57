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
    /// Whether a degraded result is an error.
    bool isStrict = false;
};

/// The name of standard input among the pages.
inline constexpr std::string_view StandardInputName = "-";

/// Gives an exit status when there is nothing more to do, because help or a complaint has been printed.
std::variant<COptions, ExitStatus> ParseCommandLine(std::vector<std::string> arguments, const CConsole& console);

} // namespace Runner
