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

/// Does not ask for the size first, so that a pipe can be read too.
std::string ReadFile(const std::filesystem::path& path)
{
    const auto close = [](std::FILE* file) { std::fclose(file); };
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

COcrPage FitToImage(CHocrPage page, std::string_view image)
{
    const CScan scan = CScan::Decode(image, page.imageIndex, page.size);
    RestoreLostBullets(page, scan);
    return FitPage(page, &scan);
}

} // namespace

std::vector<COcrPage> ReadHocr(std::string_view hocr, std::string_view image)
{
    std::vector<COcrPage> pages;
    for (const CHocrPage& page : ParseHocr(hocr)) {
        pages.push_back(image.empty() ? FitPage(page, nullptr) : FitToImage(page, image));
    }
    return pages;
}

CHocrFile::CHocrFile(const std::filesystem::path& path) : folder(path.parent_path()), pages(ParseHocr(ReadFile(path)))
{
}

COcrPage CHocrFile::ReadPage(int index) const
{
    const CHocrPage& page = pages.at(index);
    const std::filesystem::path imagePath = folder / page.imageName;
    if (std::error_code ignored; !std::filesystem::is_regular_file(imagePath, ignored)) {
        return FitPage(page, nullptr);
    }
    try {
        return FitToImage(page, ReadFile(imagePath));
    } catch (const CInputError& error) {
        throw CInputError(page.imageName + ": " + error.what());
    }
}

} // namespace Host
