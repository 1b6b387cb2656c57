/*
 * Turns hOCR text and page images into fitted pages. The whole document is parsed first; a page is
 * then fitted with its decoded scan if there is an image, and from the hOCR alone if not. ReadHocr
 * does this in one go, while CHocrFile keeps the parsed pages and fits one per call, with the last
 * image file's bytes cached under a mutex.
 */
#include "host/ocr/HocrReader.h"

#include "host/ocr/InputError.h"
#include "host/ocr/fitting/LostBullets.h"
#include "host/ocr/fitting/PageFitter.h"
#include "host/ocr/hocr/HocrParser.h"
#include "host/ocr/scan/Scan.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace Host {

namespace {

// Does not ask for the size first, so that a pipe can be read too.
std::string ReadFile(const std::filesystem::path& path)
{
    const auto close = [](std::FILE* file) { std::fclose(file); };
    // The pointer does not call its deleter on null, so a failed fopen never reaches fclose.
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rb"));
    std::string bytes;
    std::array<char, 65536> buffer;
    while (file != nullptr && std::feof(file.get()) == 0 && std::ferror(file.get()) == 0) {
        bytes.append(buffer.data(), std::fread(buffer.data(), 1, buffer.size(), file.get()));
    }
    if (file == nullptr || std::ferror(file.get()) != 0) {
        throw CInputError("cannot be read: " + std::generic_category().message(errno));
    }
    return bytes;
}

CScan DecodeImage(const std::vector<CHocrPage>& pages, const CHocrPage& page, std::string_view image)
{
    // A lone page with index 7 is tried at 7 first and then at 0; a second failure goes to the
    // caller.
    try {
        return CScan::Decode(image, page.imageIndex, page.size);
    } catch (const CInputError&) {
        // A page that was cut out of a document keeps its number, even if it now has an image file to itself.
        if (pages.size() > 1 || page.imageIndex == 0) {
            throw;
        }
        return CScan::Decode(image, 0, page.size);
    }
}

// Takes the page by value, because bullets are restored into it before the fitting and the parsed
// pages must stay as they were.
COcrPage FitToImage(const std::vector<CHocrPage>& pages, CHocrPage page, std::string_view image)
{
    const CScan scan = DecodeImage(pages, page, image);
    RestoreLostBullets(page, scan);
    return FitPage(page, &scan);
}

} // namespace

std::vector<COcrPage> ReadHocr(std::string_view hocr, std::string_view image)
{
    const std::vector<CHocrPage> pages = ParseHocr(hocr);
    std::vector<COcrPage> fitted;
    fitted.reserve(pages.size());
    for (const CHocrPage& page : pages) {
        fitted.push_back(image.empty() ? FitPage(page, nullptr) : FitToImage(pages, page, image));
    }
    return fitted;
}

CHocrFile::CHocrFile(const std::filesystem::path& path) : folder(path.parent_path()), pages(ParseHocr(ReadFile(path)))
{
}

CHocrFile::CHocrFile(std::string_view hocr, std::filesystem::path imageFolder)
    : folder(std::move(imageFolder)), pages(ParseHocr(hocr))
{
}

std::optional<std::filesystem::path> CHocrFile::FindImage(int index) const
{
    const std::filesystem::path imagePath = folder / pages.at(index).imageName;
    std::error_code ignored;
    // With an error code passed in, a path that cannot be checked counts as no image instead of
    // throwing.
    const bool isThere = !pages.at(index).imageName.empty() && std::filesystem::is_regular_file(imagePath, ignored);
    return isThere ? std::optional(imagePath) : std::nullopt;
}

COcrPage CHocrFile::ReadPage(int index) const
{
    const CHocrPage& page = pages.at(index);
    if (!FindImage(index)) {
        return FitPage(page, nullptr);
    }
    try {
        // The returned pointer keeps the bytes alive until the page is fitted, even if another
        // thread replaces the cached image meanwhile.
        return FitToImage(pages, page, *ReadImage(page.imageName));
    } catch (const CInputError& error) {
        throw CInputError(page.imageName + ": " + error.what());
    }
}

std::shared_ptr<const std::string> CHocrFile::ReadImage(const std::string& name) const
{
    // Held during the read as well, so threads that want the same file wait for one read of it.
    // Decoding and fitting run outside the lock.
    const std::scoped_lock lock(mutex);
    if (lastImage == nullptr || name != lastImageName) {
        lastImage = std::make_shared<std::string>(ReadFile(folder / name));
        lastImageName = name;
    }
    return lastImage;
}

} // namespace Host
