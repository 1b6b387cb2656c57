/*
 * Parses a page file under the file's own lock and counts down its unread pages to know when the
 * parse can go. Survey must come before ReadPage, because it sets that count.
 */
#include "tools/lumora/PageFile.h"

#include "tools/lumora/CommandLine.h"

#include <iostream>
#include <iterator>
#include <stdexcept>

namespace Runner {

void CPageFile::Survey(const std::function<void(const Host::CHocrFile&)>& look)
{
    const std::scoped_lock lock(mutex);
    // This pointer keeps the parse alive while `look` runs; unless it is also held, it goes on
    // return.
    const std::shared_ptr<const Host::CHocrFile> file = held != nullptr ? held : Parse();
    unreadPageCount = file->PageCount();
    if (IsStandardInput()) {
        held = file;
    }
    look(*file);
}

Host::COcrPage CPageFile::ReadPage(int index)
{
    const std::scoped_lock lock(mutex);
    if (held == nullptr) {
        held = Parse();
    }
    Host::COcrPage page = held->ReadPage(index);
    // With three pages the count goes 2, 1, 0, and the third read drops the parse. A read that
    // throws is not counted.
    if (--unreadPageCount <= 0 && !IsStandardInput()) {
        held = nullptr;
    }
    return page;
}

std::shared_ptr<const Host::CHocrFile> CPageFile::Parse() const
{
    if (!IsStandardInput()) {
        return std::make_shared<Host::CHocrFile>(path);
    }
    // Standard input may be named more than once, and the files are surveyed on several threads.
    static std::mutex inputMutex;
    const std::scoped_lock lock(inputMutex);
    std::string hocr(std::istreambuf_iterator<char>(std::cin), {});
    if (std::cin.bad()) {
        throw std::runtime_error("standard input cannot be read");
    }
    return std::make_shared<Host::CHocrFile>(hocr, ".");
}

bool CPageFile::IsStandardInput() const
{
    return path == StandardInputName;
}

} // namespace Runner
