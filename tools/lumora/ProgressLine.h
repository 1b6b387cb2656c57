#pragma once

#include "hostapi/services/ProgressCallback.h"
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

/// Shows how far the document operation has come, in per cent, on one line of a terminal, and wipes it when it goes.
class CDocumentProgressLine final : public DocumentProcessing::IProgressCallback {
public:
    explicit CDocumentProgressLine(const CConsole& console) : console(console) {}
    CDocumentProgressLine(const CDocumentProgressLine&) = delete;
    CDocumentProgressLine& operator=(const CDocumentProgressLine&) = delete;
    ~CDocumentProgressLine() override;

    bool OnProgress(int position) override;

private:
    const CConsole& console;
    bool isShown = false;
};

} // namespace Runner
