#pragma once

#include "tools/lumora/CommandLine.h"

#include <iosfwd>

namespace Runner {

/// Loads the library, gives it every page of the files, and writes the result as JSON text to `output`, a page at a
/// time once the document is analysed. The message of an error begins with the name of the file that caused it.
void AnalyseDocument(const COptions& options, const CConsole& console, std::ostream& output);

} // namespace Runner
