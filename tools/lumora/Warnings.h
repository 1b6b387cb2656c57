#pragma once

#include "tools/lumora/Runner.h"

#include <mutex>
#include <string>
#include <vector>

namespace Host {
class CHocrFile;
}

namespace Runner {

/// Tells the user where the result comes out worse than it could, one line on standard error for each place; or, if
/// they asked for strictness, makes the first such place an error. Any thread may report.
class CWarnings {
public:
    CWarnings(const CConsole& console, bool isStrict) : console(console), isStrict(isStrict) {}

    /// The subject is what the reason is about, such as a page's file. Throws when strict.
    void Report(const std::string& subject, const std::string& reason) const;

private:
    const CConsole& console;
    bool isStrict;
    mutable std::mutex mutex;
};

/// Why the library will do less with a page than it could: its image is missing, or a language has no dictionary.
std::vector<std::string> FindPageShortcomings(const Host::CHocrFile& file, int index);

/// Lines of the settings files that nothing reads or that do not parse, each with its file and line. The library must
/// be loaded, since its readers of settings make themselves known then.
void ReportUnusableSettings(const CWarnings& warnings);

} // namespace Runner
