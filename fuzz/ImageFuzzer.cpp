// An input is an image file of any format that a page may have, after five bytes: the width and the height that the
// page expects, each in two bytes with the low one first, and the index of the picture in a TIFF file.

#include "fuzz/Fuzzer.h"
#include "host/ocr/InputError.h"
#include "host/ocr/scan/Scan.h"

#include <string_view>

namespace {

constexpr std::size_t PrefixSize = 5;
// Large enough for every kind of damage, small enough that each input is quick.
constexpr int MaxSide = 2048;

int ReadSide(const std::uint8_t* bytes)
{
    return 1 + (bytes[0] | bytes[1] << 8) % MaxSide;
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < PrefixSize) {
        return 0;
    }
    const Tsl::CSize expectedSize(ReadSide(data), ReadSide(data + 2));
    const std::string_view image(reinterpret_cast<const char*>(data) + PrefixSize, size - PrefixSize);
    try {
        const Host::CScan scan = Host::CScan::Decode(image, data[4], expectedSize);
        TSL_ASSERT(scan.Size() == expectedSize);
    } catch (const Host::CInputError&) {
        // Refused, as it may be.
    }
    return 0;
}
