#include "tools/lumora/PageFile.h"

#include "tools/lumora/CommandLine.h"

#include <iostream>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace Runner {

std::shared_ptr<const Host::CHocrFile> OpenPageFile(const std::string& path)
{
    if (path != StandardInputName) {
        return std::make_shared<Host::CHocrFile>(path);
    }
    // The files are read on several threads, and standard input may be named more than once.
    static std::mutex inputMutex;
    const std::scoped_lock lock(inputMutex);
    std::string hocr(std::istreambuf_iterator<char>(std::cin), {});
    if (std::cin.bad()) {
        throw std::runtime_error("standard input cannot be read");
    }
    return std::make_shared<Host::CHocrFile>(hocr, ".");
}

} // namespace Runner
