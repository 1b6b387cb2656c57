#include "host/ocr/InputError.h"
#include "host/ocr/scan/ImageDecoders.h"

#include <leptonica/allheaders.h>

#include <mutex>
#include <vector>

namespace Host {

namespace {

struct CPixDeleter {
    void operator()(PIX* pix) const { pixDestroy(&pix); }
};
using CPix = std::unique_ptr<PIX, CPixDeleter>;

constexpr const char* Unreadable = "the image is damaged or of an unknown format";

CPix Check(PIX* pix)
{
    if (pix == nullptr) {
        throw CInputError(Unreadable);
    }
    return CPix(pix);
}

int ReadLittleEndian(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// Skips the blocks of data that follow a GIF extension or image, each led by its length, up to the empty one.
bool SkipSubBlocks(std::string_view bytes, std::size_t& at)
{
    while (at < bytes.size() && bytes[at] != 0) {
        at += 1 + static_cast<unsigned char>(bytes[at]);
    }
    return at++ < bytes.size();
}

// Leptonica reads a whole GIF file even for its size, and makes room for each of its pictures at the size that the
// picture claims. A page's image is one picture, so together they may cover the page once.
void CheckGifPictures(std::string_view bytes, Tsl::CSize expectedSize)
{
    constexpr std::size_t HeaderSize = 13;
    constexpr std::size_t DescriptorSize = 10;
    constexpr unsigned char ColorTableFlag = 0x80;
    constexpr unsigned char Extension = 0x21;
    constexpr unsigned char Picture = 0x2C;
    const auto colorTableSize = [](unsigned char flags) {
        return (flags & ColorTableFlag) != 0 ? std::size_t{3} << ((flags & 7) + 1) : 0;
    };
    if (bytes.size() < HeaderSize) {
        throw CInputError(Unreadable);
    }
    CheckImageSize({ReadLittleEndian(bytes, 6), ReadLittleEndian(bytes, 8)}, expectedSize);
    std::int64_t coveredArea = 0;
    for (std::size_t at = HeaderSize + colorTableSize(bytes[10]); at < bytes.size() && bytes[at] != ';';) {
        const unsigned char kind = bytes[at];
        if (kind == Extension && at + 2 < bytes.size()) {
            at += 2;
        } else if (kind == Picture && at + DescriptorSize < bytes.size()) {
            const int width = ReadLittleEndian(bytes, at + 5);
            const int height = ReadLittleEndian(bytes, at + 7);
            const bool isInside = ReadLittleEndian(bytes, at + 1) + width <= expectedSize.width &&
                                  ReadLittleEndian(bytes, at + 3) + height <= expectedSize.height;
            coveredArea += std::int64_t{width} * height;
            if (!isInside || coveredArea > std::int64_t{expectedSize.width} * expectedSize.height) {
                throw CInputError("the image is damaged: its pictures do not fit on the page");
            }
            at += DescriptorSize + colorTableSize(bytes[at + 9]) + 1; // The LZW code size comes before the data.
        } else {
            throw CInputError(Unreadable);
        }
        if (!SkipSubBlocks(bytes, at)) {
            throw CInputError(Unreadable);
        }
    }
}

// The size comes first, since a small file may claim a vast picture, and Leptonica would make room for all of it.
void CheckHeader(const l_uint8* data, std::size_t size, int format, int index, Tsl::CSize expectedSize)
{
    l_int32 width = 0;
    l_int32 height = 0;
    l_int32 ignored = 0;
    const l_ok failed =
        L_FORMAT_IS_TIFF(format)
            ? readHeaderMemTiff(data, size, index, &width, &height, &ignored, &ignored, &ignored, &ignored, &ignored)
            : pixReadHeaderMem(data, size, &ignored, &width, &height, &ignored, &ignored, &ignored);
    if (failed != 0) {
        throw CInputError(Unreadable);
    }
    CheckImageSize({width, height}, expectedSize);
}

CPix ReadPix(std::string_view bytes, int index, Tsl::CSize expectedSize)
{
    // Leptonica would print its own account of every failure.
    static std::once_flag silenced;
    std::call_once(silenced, [] { leptSetStderrHandler([](const char*) {}); });

    constexpr std::size_t SignatureSize = 12;
    const auto* data = reinterpret_cast<const l_uint8*>(bytes.data());
    int format = IFF_UNKNOWN;
    if (bytes.size() < SignatureSize || findFileFormatBuffer(data, &format) != 0) {
        return Check(nullptr);
    }
    if (format == IFF_GIF) {
        CheckGifPictures(bytes, expectedSize);
    }
    CheckHeader(data, bytes.size(), format, index, expectedSize);
    return Check(L_FORMAT_IS_TIFF(format) ? pixReadMemTiff(data, bytes.size(), index) : pixReadMem(data, bytes.size()));
}

} // namespace

CScan DecodeOtherImage(std::string_view bytes, int index, Tsl::CSize expectedSize)
{
    CPix pix = ReadPix(bytes, index, expectedSize);
    CheckImageSize({pixGetWidth(pix.get()), pixGetHeight(pix.get())}, expectedSize);
    CScan scan(expectedSize);
    pix = Check(pixRemoveAlpha(pix.get()));
    const bool isGray = pixGetDepth(pix.get()) <= 16 && pixGetColormap(pix.get()) == nullptr;
    pix = Check(isGray ? pixConvertTo8(pix.get(), 0) : pixConvertTo32(pix.get()));

    std::vector<std::uint8_t> row;
    for (int y = 0; y < expectedSize.height; ++y) {
        l_uint32* words = pixGetData(pix.get()) + static_cast<std::ptrdiff_t>(y) * pixGetWpl(pix.get());
        row.clear();
        for (int x = 0; x < expectedSize.width; ++x) {
            if (isGray) {
                row.push_back(GET_DATA_BYTE(words, x));
                continue;
            }
            for (const int channel : {COLOR_RED, COLOR_GREEN, COLOR_BLUE}) {
                row.push_back(GET_DATA_BYTE(words + x, channel));
            }
        }
        scan.SetRow(y, row);
    }
    return scan;
}

} // namespace Host
