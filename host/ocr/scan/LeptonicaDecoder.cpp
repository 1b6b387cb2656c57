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

CPix Check(PIX* pix)
{
    if (pix == nullptr) {
        throw CInputError("the image is damaged or of an unknown format");
    }
    return CPix(pix);
}

CPix ReadPix(std::string_view bytes, int index)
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
    return Check(L_FORMAT_IS_TIFF(format) ? pixReadMemTiff(data, bytes.size(), index) : pixReadMem(data, bytes.size()));
}

} // namespace

CScan DecodeOtherImage(std::string_view bytes, int index, Tsl::CSize expectedSize)
{
    CPix pix = ReadPix(bytes, index);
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
