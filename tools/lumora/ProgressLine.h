#pragma once

#include "tools/lumora/Runner.h"

#include <mutex>

namespace Runner {

/// Counts finished pages on one line of a terminal, and wipes that line when it goes. Any thread may report.
class CProgressLine {
public:
    CProgressLine(const CConsole& console, int pageCount) : console(console), pageCount(pageCount) {}
    CProgressLine(const CProgressLine&) = delete;
    CProgressLine& operator=(const CProgressLine&) = delete;
    ~CProgressLine();

    void OnPageDone();

private:
    const CConsole& console;
    int pageCount;
    std::mutex mutex;
    int doneCount = 0;
};

} // namespace Runner
