#include "host/ocr/InputError.h"
#include "host/ocr/scan/ImageDecoders.h"

#include <png.h>

#include <algorithm>
#include <new>
#include <vector>

namespace Host {

namespace {

// libpng allocates for a chunk as soon as it has read the chunk's length, which may be anything up to 2 GB.
void CheckChunkLengths(std::string_view bytes)
{
    constexpr std::size_t SignatureSize = 8;
    constexpr std::size_t NumberSize = 4;
    constexpr std::size_t FrameSize = 3 * NumberSize; // The length and the type before the data, the checksum after.
    std::string_view unread = bytes.substr(std::min(SignatureSize, bytes.size()));
    while (unread.size() >= FrameSize) {
        std::size_t length = 0;
        for (const unsigned char byte : unread.substr(0, NumberSize)) {
            length = length << 8 | byte;
        }
        if (unread.size() - FrameSize < length) {
            throw CInputError("the image is damaged: a chunk is longer than the file");
        }
        if (unread.substr(NumberSize, NumberSize) == "IEND") {
            return;
        }
        unread.remove_prefix(FrameSize + length);
    }
}

class CPngReader {
public:
    explicit CPngReader(std::string_view bytes);
    CPngReader(const CPngReader&) = delete;
    CPngReader& operator=(const CPngReader&) = delete;
    ~CPngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    CScan Read(Tsl::CSize expectedSize);

private:
    std::string_view unread;
    png_structp png = nullptr;
    png_infop info = nullptr;

    // libpng reports an error by a long jump, so a step must hold nothing that has a destructor.
    template<class Step>
    void Run(Step step)
    {
        if (setjmp(png_jmpbuf(png)) != 0) {
            throw CInputError("the image is damaged");
        }
        step();
    }

    void AskForOpaqueBytes();
    static void Feed(png_structp png, png_bytep buffer, std::size_t size);
};

CPngReader::CPngReader(std::string_view bytes) : unread(bytes)
{
    const auto jumpSilently = [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); };
    const auto ignore = [](png_structp, png_const_charp) {};
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpSilently, ignore);
    info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw std::bad_alloc();
    }
    png_set_read_fn(png, &unread, Feed);
    // Each chunk has a checksum of its own; the second one, over the unpacked bytes, would only cost time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
}

CScan CPngReader::Read(Tsl::CSize expectedSize)
{
    Run([this] { png_read_info(png, info); });
    CheckImageSize(
        {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))},
        expectedSize);
    CScan scan(expectedSize);
    int passCount = 1;
    Run([&] {
        passCount = png_set_interlace_handling(png);
        AskForOpaqueBytes();
    });

    // Each pass of an interlaced image adds to all its rows; any other image needs only one row at a time.
    const std::size_t rowSize = png_get_rowbytes(png, info);
    const std::size_t rowStep = passCount > 1 ? rowSize : 0;
    std::vector<png_byte> rows(rowSize + rowStep * (expectedSize.height - 1));
    for (int pass = 1; pass <= passCount; ++pass) {
        for (int y = 0; y < expectedSize.height; ++y) {
            const std::span<png_byte> row(&rows[rowStep * y], rowSize);
            Run([&] { png_read_row(png, row.data(), nullptr); });
            if (pass == passCount) {
                scan.SetRow(y, row);
            }
        }
    }
    return scan;
}

void CPngReader::AskForOpaqueBytes()
{
    png_set_expand(png);
    png_set_strip_16(png);
    const png_uint_16 full = png_get_bit_depth(png, info) == 16 ? 0xFFFF : 0xFF;
    const png_color_16 white = {.red = full, .green = full, .blue = full, .gray = full};
    png_set_background(png, &white, PNG_BACKGROUND_GAMMA_SCREEN, 0, 1);
    png_read_update_info(png, info);
}

void CPngReader::Feed(png_structp png, png_bytep buffer, std::size_t size)
{
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (size > unread.size()) {
        png_error(png, "truncated");
    }
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(buffer), size));
}

} // namespace

CScan DecodePng(std::string_view bytes, Tsl::CSize expectedSize)
{
    CheckChunkLengths(bytes);
    return CPngReader(bytes).Read(expectedSize);
}

} // namespace Host
