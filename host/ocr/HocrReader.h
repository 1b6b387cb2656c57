#pragma once

#include "host/ocr/OcrPage.h"
#include "host/ocr/hocr/HocrPage.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

// From hOCR to described pages, which BuildHostPage takes on. Bad input is a CInputError.

namespace Host {

/// All pages of a document in memory. The image file's bytes, unless empty, serve every page.
std::vector<COcrPage> ReadHocr(std::string_view hocr, std::string_view image = {});

/// An hOCR file that has been parsed. Its pages are fitted one at a time, on any threads, so that only the images
/// being worked on are in memory.
class CHocrFile {
public:
    explicit CHocrFile(const std::filesystem::path& path);
    /// Bytes that have been read already, from a pipe say, with the folder that the images lie in.
    CHocrFile(std::string_view hocr, std::filesystem::path imageFolder);

    int PageCount() const { return static_cast<int>(pages.size()); }
    /// As the file describes it.
    const CHocrPage& Page(int index) const { return pages.at(index); }
    /// The page's image beside the hOCR file; nothing when the page names none or there is no such file.
    std::optional<std::filesystem::path> FindImage(int index) const;

    /// Uses the page's image if a file of that name lies beside the hOCR file.
    COcrPage ReadPage(int index) const;

private:
    std::filesystem::path folder;
    std::vector<CHocrPage> pages;
    /// One TIFF file may hold a whole book, and must not be read again for each page.
    mutable std::mutex mutex;
    mutable std::string lastImageName;
    mutable std::shared_ptr<const std::string> lastImage;

    std::shared_ptr<const std::string> ReadImage(const std::string& name) const;
};

} // namespace Host
