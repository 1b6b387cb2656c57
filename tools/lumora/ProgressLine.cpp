#include "tools/lumora/ProgressLine.h"

#include <ostream>

namespace Runner {

CProgressLine::~CProgressLine()
{
    constexpr std::string_view WipeLine = "\r\033[K";
    if (doneCount > 0) {
        console.errors << WipeLine << std::flush;
    }
}

void CProgressLine::OnPageDone()
{
    if (console.isTerminal) {
        const std::scoped_lock lock(mutex);
        console.errors << "\rPage " << ++doneCount << " of " << pageCount << std::flush;
    }
}

} // namespace Runner
