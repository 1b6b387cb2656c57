#pragma once

#include "tools/lumora/CommandLine.h"

#include <string>

namespace Runner {

/// Loads the library, gives it every page of the files, and returns the result as JSON text. The message of an error
/// begins with the name of the file that caused it.
std::string AnalyseDocument(const COptions& options, const CConsole& console);

} // namespace Runner
