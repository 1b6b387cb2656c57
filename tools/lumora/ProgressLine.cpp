/*
 * Draws progress by going back to the start of the line and writing over it. Without a terminal
 * nothing is drawn, and the destructors have nothing to wipe.
 */
#include "tools/lumora/ProgressLine.h"

#include <ostream>

namespace Runner {

namespace {

constexpr std::string_view WipeLine = "\r\033[K";

} // namespace

CProgressLine::~CProgressLine()
{
    if (doneCount > 0) {
        console.errors << WipeLine << std::flush;
    }
}

void CProgressLine::OnPageDone()
{
    if (console.isTerminal) {
        const std::scoped_lock lock(mutex);
        // The lock covers both the count and the write, so the numbers appear in rising order.
        console.errors << "\rPage " << ++doneCount << " of " << pageCount << std::flush;
    }
}

CDocumentProgressLine::~CDocumentProgressLine()
{
    if (isShown) {
        console.errors << WipeLine << std::flush;
    }
}

bool CDocumentProgressLine::OnProgress(int position)
{
    if (console.isTerminal) {
        console.errors << "\rDocument " << position << "%" << std::flush;
        isShown = true;
    }
    return true;
}

} // namespace Runner
