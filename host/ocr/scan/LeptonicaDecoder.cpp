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
