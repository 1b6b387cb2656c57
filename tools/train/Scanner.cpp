/*
 * Renders a printed page to an image file, has Tesseract recognise it and returns the first page
 * read from the hOCR. The hOCR is kept in the cache folder under a hash of the image's bytes, so
 * an identical image is recognised only once.
 */
#include "tools/train/Scanner.h"

#include "host/ocr/HocrReader.h"
#include "tessil/MemoryFile.h"
#include "tools/typeset/page/PageImage.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Train {

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    const Tsl::CMemoryFile file = Tsl::ReadFile(path.u16string());
    return {file.bytes.begin(), file.bytes.end()};
}

// Runs a program of the search path without its output, and tells whether it succeeded.
bool RunQuietly(std::vector<std::string> command)
{
    // The spawn call wants mutable pointers ended by a null; they point into `command`, which
    // lives until the function returns.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // The child is waited for only if it started. Status 0 means a normal exit with code 0; exit
    // code 1 or death by a signal gives another value.
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

void RunTesseract(const fs::path& image, int resolution, const fs::path& hocr)
{
    // Its own threads only get in the way when many pages are read at once.
    const fs::path stem = fs::path(image).replace_extension();
    // For `thread-7.pnm` the stem is `thread-7`, to which Tesseract adds `.hocr`. The rename
    // follows only on success, so a failed run leaves no cache entry.
    if (!RunQuietly({"env", "OMP_THREAD_LIMIT=1", "tesseract", image, stem, "--dpi", std::to_string(resolution), "-c",
                     "hocr_char_boxes=1", "hocr"})) {
        throw std::runtime_error("tesseract is not installed, or cannot read " + image.string());
    }
    fs::rename(fs::path(image).replace_extension(".hocr"), hocr);
}

} // namespace

Host::COcrPage Scan(const Typeset::CPrintedPage& page, PageImage imageUse, const fs::path& cacheFolder)
{
    // The thread's id keeps threads that share the folder from overwriting each other's image.
    const fs::path imagePath = fs::absolute(cacheFolder) / ("thread-" + std::to_string(gettid()) + ".pnm");
    Typeset::WritePageImage(page, imagePath);
    const std::string image = ReadBytes(imagePath);
    const fs::path hocrPath = cacheFolder / (std::to_string(std::hash<std::string>()(image)) + ".hocr");
    if (!fs::exists(hocrPath)) {
        RunTesseract(imagePath, page.resolution, hocrPath);
    }
    fs::remove(imagePath);
    // `at` throws if the hOCR holds no page.
    return Host::ReadHocr(ReadBytes(hocrPath), imageUse == PageImage::Given ? image : std::string_view()).at(0);
}

} // namespace Train
