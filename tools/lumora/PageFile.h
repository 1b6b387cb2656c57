#pragma once

#include "host/ocr/HocrReader.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Runner {

/// One of the runner's page files; "-" is standard input, whose images lie in the working folder. The file is parsed
/// once to look at it, and again when its pages are read; that parse is held only until each of its pages has been
/// read, so that the files of a long document do not all stay in memory. Standard input cannot be read again, so its
/// parse is kept. Safe on several threads.
class CPageFile {
public:
    explicit CPageFile(std::string path) : path(std::move(path)) {}

    const std::string& Path() const { return path; }
    /// Parses the file and shows it to `look`.
    void Survey(const std::function<void(const Host::CHocrFile&)>& look);
    /// Each page of the file once; the last one lets the parse go.
    Host::COcrPage ReadPage(int index);

private:
    const std::string path;
    std::mutex mutex;
    std::shared_ptr<const Host::CHocrFile> held;
    int unreadPageCount = 0;

    std::shared_ptr<const Host::CHocrFile> Parse() const;
    bool IsStandardInput() const;
};

} // namespace Runner
