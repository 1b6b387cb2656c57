/*
 * Encodes small pictures in memory with Leptonica, libpng and libjpeg and checks what
 * CScan::Decode and DecodePlainPng make of them. Most tests start from one painted sheet with two
 * marked pixels, which must come back at the same places through IndexOf and ColorAt. Damaged
 * files and files of another size than the page must end in CInputError. The later tests build
 * large files, or files that claim to be large, and decode them inside RunWithinLimits, whose
 * result is an empty string on success and the error's text otherwise, so that memory and time are
 * tested too.
 */
#include "host/ocr/scan/Scan.h"

#include "host/ocr/InputError.h"
#include "host/ocr/scan/ImageDecoders.h"
#include "tests/support/ResourceLimits.h"

#include <gmock/gmock.h>
#include <leptonica/allheaders.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include <jpeglib.h>

namespace Host {
namespace {

using namespace testing;
using TestSupport::RunWithinLimits;

// The sides differ, so a decoder that swaps width and height is caught. The last pixel is (39,
// 29).
constexpr Tsl::CSize Size(40, 30);
constexpr Image::CColor Red(200, 0, 0);

// White, with a black pixel at (5, 3) and, further down, one of the given colour at (7, 20).
PIX* Paint(Image::CColor color)
{
    // The caller owns the result and has to release it with pixDestroy, as Encode does.
    PIX* pix = pixCreate(Size.width, Size.height, 32);
    // pixCreate clears the image to zero, which is black at this depth, so the sheet has to be
    // made white before the marks are set.
    pixSetAll(pix);
    pixSetRGBPixel(pix, 5, 3, 0, 0, 0);
    pixSetRGBPixel(pix, 7, 20, color.Red(), color.Green(), color.Blue());
    return pix;
}

// The given function borrows the painted picture and must return a reference of its own, because
// both pointers are destroyed here. The default, pixClone, only raises the reference count, and
// the two pixDestroy calls then drop one reference each.
std::string Encode(Image::CColor color, int format, const std::function<PIX*(PIX*)>& convert = pixClone)
{
    PIX* painted = Paint(color);
    PIX* converted = convert(painted);
    l_uint8* data = nullptr;
    std::size_t size = 0;
    pixWriteMem(&data, &size, converted, format);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // Leptonica allocated this buffer, so its own function frees it, once the bytes are copied.
    lept_free(data);
    pixDestroy(&converted);
    pixDestroy(&painted);
    return bytes;
}

// Few shades, so that predictions often tie; every fourth row repeats the one above.
std::vector<png_byte> MakeNoise(int channels)
{
    constexpr png_byte Shades[] = {0, 1, 2, 3, 128, 253, 254, 255};
    const int rowSize = channels * Size.width;
    // The default seed gives the same noise on each call, so a failure can be repeated.
    std::minstd_rand random;
    std::vector<png_byte> bytes;
    for (int i = 0; i < rowSize * Size.height; ++i) {
        // Rows 3, 7, 11 and so on are the copies. The first of them has rows above it, so the
        // index never goes below zero: with one channel, bytes 120 to 159 repeat bytes 80 to 119.
        bytes.push_back(i / rowSize % 4 == 3 ? bytes[i - rowSize] : Shades[random() % std::size(Shades)]);
    }
    return bytes;
}

std::string EncodePng(const std::vector<png_byte>& pixels, int channels, int filters,
                      const png_color_16* transparent = nullptr)
{
    // A compression buffer this small makes libpng split the image data over many IDAT chunks, so
    // the decoder has to join them.
    constexpr int ChunkSize = 100;
    const auto append = [](png_structp png, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(data, data + size);
    };
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Without a flush function libpng would use its default, which takes the io pointer for a
    // FILE, while here it is a string.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_compression_buffer_size(png, ChunkSize);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_set_IHDR(png, info, Size.width, Size.height, 8, channels == 1 ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // The tRNS chunk goes out with png_write_info, so it has to be set before that call.
    if (transparent != nullptr) {
        png_set_tRNS(png, info, nullptr, 0, transparent);
    }
    png_write_info(png, info);
    for (int y = 0; y < Size.height; ++y) {
        png_write_row(png, &pixels[y * Size.width * channels]);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::vector<png_byte> PixelsOf(const CScan& scan, int channels)
{
    std::vector<png_byte> bytes;
    for (int index = 0; index < Size.width * Size.height; ++index) {
        const Image::CColor color = scan.ColorAt(index);
        const int values[] = {color.Red(), color.Green(), color.Blue()};
        // With one channel only the red value is kept, which is the shade of a grey pixel; with
        // three, all values are compared.
        bytes.insert(bytes.end(), values, values + channels);
    }
    return bytes;
}

TEST(Scan, DecodesPlainPngWithEveryFilter)
{
    for (const int channels : {1, 3}) {
        const std::vector<png_byte> pixels = MakeNoise(channels);
        // A single flag makes libpng use that filter throughout, while PNG_ALL_FILTERS lets it
        // choose row by row, so one file can mix them.
        for (const int filters :
             {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
            const std::optional<CScan> scan = DecodePlainPng(EncodePng(pixels, channels, filters), Size);
            // An assertion, not an expectation, as the next line dereferences the optional.
            ASSERT_TRUE(scan) << channels << ' ' << filters;
            EXPECT_EQ(PixelsOf(*scan, channels), pixels) << channels << ' ' << filters;
        }
    }
}

// DecodePlainPng declines a file by returning an empty optional; it is not expected to throw.
TEST(Scan, DoesNotTakeAPngWithATransparentColourOrAnyWrongByteForPlain)
{
    const png_color_16 black{};
    EXPECT_FALSE(DecodePlainPng(EncodePng(MakeNoise(1), 1, PNG_FILTER_NONE, &black), Size));

    const std::string sound = EncodePng(MakeNoise(1), 1, PNG_FILTER_NONE);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        std::string damaged = sound;
        // Adding one changes the byte whatever its value, since 0xFF wraps to 0. The loop reaches
        // the signature, the lengths, the types, the data and the checksums alike.
        ++damaged[i];
        EXPECT_FALSE(DecodePlainPng(damaged, Size)) << i;
    }
}

TEST(Scan, DecodesEveryDepthAndTellsColourFromGray)
{
    // Shades below the threshold of 128 become 1 bits, which Leptonica takes as black.
    const auto toBits = [](PIX* pix) { return pixConvertTo1(pix, 128); };
    const auto toGray = [](PIX* pix) { return pixConvertTo8(pix, 0); };
    const auto toPalette = [](PIX* pix) { return pixConvertRGBToColormap(pix, 0); };
    for (const int format : {IFF_PNG, IFF_TIFF, IFF_PNM}) {
        // The same grey comes once with 8 bits and once as RGB. HasColor must be false for both,
        // so it has to go by the pixels and not by the colour type of the file.
        const std::pair<std::string, Image::CColor> images[] = {
            {Encode(Image::BlackColor, format, toBits), Image::BlackColor},
            {Encode({90, 90, 90}, format, toGray), {90, 90, 90}},
            {Encode({90, 90, 90}, format), {90, 90, 90}},
            {Encode(Red, format, toPalette), Red},
            {Encode(Red, format), Red}};
        for (const auto& [bytes, color] : images) {
            const CScan scan = CScan::Decode(bytes, 0, Size);
            EXPECT_EQ(scan.HasColor(), color == Red) << format;
            EXPECT_EQ(scan.ColorAt(scan.IndexOf(7, 20)), color) << format;
            EXPECT_EQ(scan.ColorAt(scan.IndexOf(5, 3)), Image::BlackColor) << format;
            EXPECT_EQ(scan.ColorAt(scan.IndexOf(39, 29)), Image::WhiteColor) << format;
        }
    }
}

TEST(Scan, DecodesJpeg)
{
    const CScan scan = CScan::Decode(Encode(Red, IFF_JFIF_JPEG), 0, Size);
    // JPEG is lossy, so only bounds can be checked. The black dot blurs into the white around it,
    // while the far corner lies in a block without marks and stays almost white.
    EXPECT_LT(scan.Grays()[scan.IndexOf(5, 3)], 100);
    EXPECT_GT(scan.Grays()[scan.IndexOf(39, 29)], 245);
}

TEST(Scan, DecodesTheInksOfACmykJpeg)
{
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    // One pixel and its tables fit in this buffer, so libjpeg need not allocate a larger one,
    // which would then have to be freed.
    std::array<unsigned char, 4096> file{};
    unsigned char* start = file.data();
    unsigned long size = file.size();
    jpeg_mem_dest(&jpeg, &start, &size);
    jpeg.image_width = jpeg.image_height = 1;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_CMYK;
    // The defaults, among them the colour space stored in the file, are derived from
    // in_color_space, so that has to be set first.
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    // The inks are stored inverted, so 255 means no ink. Red is 255 * 200 / 255 = 200, while green
    // and blue are 0 * 200 / 255 = 0, which gives the colour Red.
    JSAMPLE invertedInks[] = {255, 0, 0, 200};
    JSAMPROW row = invertedInks;
    jpeg_write_scanlines(&jpeg, &row, 1);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    EXPECT_EQ(CScan::Decode({reinterpret_cast<const char*>(start), size}, 0, {1, 1}).ColorAt(0), Red);
}

TEST(Scan, ShowsWhitePaperThroughTransparentPixels)
{
    const CScan scan = CScan::Decode(Encode(Red, IFF_PNG,
                                            [](PIX* pix) {
                                                // Leptonica writes the alpha channel to a PNG only
                                                // when the picture has four samples per pixel.
                                                pixSetSpp(pix, 4);
                                                pixSetComponentArbitrary(pix, L_ALPHA_CHANNEL, 0);
                                                // The picture is changed in place, so Encode gets a
                                                // second reference to it to destroy.
                                                return pixClone(pix);
                                            }),
                                     0, Size);
    EXPECT_EQ(scan.ColorAt(scan.IndexOf(5, 3)), Image::WhiteColor);
}

TEST(Scan, RefusesDamagedImagesAndThoseOfAnotherSizeWithoutPrinting)
{
    // The image libraries can print their own complaints to stderr; the capture shows whether any
    // gets through.
    internal::CaptureStderr();
    for (const int format : {IFF_PNG, IFF_TIFF, IFF_JFIF_JPEG}) {
        const std::string bytes = Encode(Red, format);
        // The page is one row higher than the image, the smallest difference there can be.
        const auto decodeOtherSize = [&] { CScan::Decode(bytes, 0, {40, 31}); };
        EXPECT_THAT(decodeOtherSize, ThrowsMessage<CInputError>(HasSubstr("40 by 30")));
        // An empty file, a short stump and half a file. In a PNG, 20 bytes end inside the header
        // chunk, just after the width.
        for (const std::size_t length : {std::size_t{0}, std::size_t{20}, bytes.size() / 2}) {
            EXPECT_THROW(CScan::Decode(bytes.substr(0, length), 0, Size), CInputError) << format << ' ' << length;
        }
    }
    EXPECT_EQ(internal::GetCapturedStderr(), "");
}

// Grey noise in blocks of 8 pixels, which no coder can squeeze away; the file may have the scans of several.
std::string EncodeJpeg(Tsl::CSize size, bool isProgressive, int components = 1)
{
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* start = nullptr;
    unsigned long length = 0;
    // Given a null buffer, libjpeg allocates one with malloc and replaces it as the file grows.
    // The final address and length are in these variables only after jpeg_finish_compress, and the
    // buffer is freed here.
    jpeg_mem_dest(&jpeg, &start, &length);
    jpeg.image_width = size.width;
    jpeg.image_height = size.height;
    jpeg.input_components = components;
    jpeg.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&jpeg);
    if (isProgressive) {
        jpeg_simple_progression(&jpeg);
    }
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(std::size_t{jpeg.image_width} * components);
    std::minstd_rand random;
    for (int y = 0; y < size.height; ++y) {
        // Rows 0 to 7 share one line of noise, rows 8 to 15 the next, so each block varies only
        // from left to right.
        if (y % 8 == 0) {
            std::ranges::generate(row, [&] { return static_cast<JSAMPLE>(random() % 256); });
        }
        JSAMPROW rowStart = row.data();
        jpeg_write_scanlines(&jpeg, &rowStart, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(start), length);
    std::free(start);
    return bytes;
}

std::string EncodeInterlacedPng(Tsl::CSize size)
{
    const auto append = [](png_structp png, png_bytep data, std::size_t length) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(data, data + length);
    };
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, size.width, size.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    std::vector<png_byte> pixels(std::size_t{3} * size.width * size.height, 255);
    // Clears the green of the first pixel, which turns it magenta; the rest of the image is white,
    // so colour hangs on this pixel alone.
    pixels[1] = 0;
    std::vector<png_bytep> rows;
    for (int y = 0; y < size.height; ++y) {
        rows.push_back(&pixels[std::size_t{3} * size.width * y]);
    }
    // libpng keeps these pointers and reads the rows once for each interlacing pass, so the pixels
    // and the rows must outlive png_write_png.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// What docs/recognition.md promises of any image that a page may have.
TEST(Scan, ReadsAColourImageOfAnyFormatWithinTheStatedMemory)
{
    constexpr std::size_t BytesPerPixel = 12;
    constexpr std::size_t FixedBytes = 64'000'000;
    constexpr Tsl::CSize Large(3000, 2000);
    PIX* pix = pixCreate(Large.width, Large.height, 32);
    pixSetAll(pix);
    pixSetRGBPixel(pix, 5, 3, 200, 0, 0);
    const auto encode = [&](int format) {
        l_uint8* data = nullptr;
        std::size_t length = 0;
        pixWriteMem(&data, &length, pix, format);
        std::string bytes(reinterpret_cast<const char*>(data), length);
        lept_free(data);
        return bytes;
    };
    // Interlaced PNG and progressive JPEG spread the image over several passes, so a decoder
    // cannot finish it row by row and has to hold more of it at once.
    const std::pair<std::string, std::string> images[] = {
        {"PNG", encode(IFF_PNG)},       {"interlaced PNG", EncodeInterlacedPng(Large)},
        {"TIFF", encode(IFF_TIFF_ZIP)}, {"BMP", encode(IFF_BMP)},
        {"PNM", encode(IFF_PNM)},       {"progressive JPEG", EncodeJpeg(Large, true, 3)},
    };
    pixDestroy(&pix);
    // The leading size_t makes the whole product unsigned and wide. Here it is 6,000,000 pixels,
    // which allows 12 * 6,000,000 + 64,000,000 = 136,000,000 bytes.
    const std::size_t pixelCount = std::size_t{1} * Large.width * Large.height;
    for (const auto& [format, bytes] : images) {
        const auto decode = [&] {
            // A lost colour is thrown as an error, so that it too shows up as a text that is not
            // empty.
            if (!CScan::Decode(bytes, 0, Large).HasColor()) {
                throw std::runtime_error("the colour is lost");
            }
        };
        EXPECT_EQ(RunWithinLimits(decode, {.bytes = BytesPerPixel * pixelCount + FixedBytes, .seconds = 5}), "")
            << format;
    }
}

// An uncompressed grey TIFF file whose only strip is cut off after a few bytes.
std::string MakeTruncatedTiff(Tsl::CSize size)
{
    // Little-endian byte order, the TIFF mark and the offset 8 of the directory. The explicit
    // length is needed because the text contains zero bytes.
    std::string bytes("II*\0\x08\0\0\0", 8);
    const auto put = [&](std::uint32_t number, int length) {
        for (int i = 0; i < length; ++i) {
            // Writes the lowest byte first: 273, which is 0x0111, becomes 0x11 0x01.
            bytes += static_cast<char>(number >> (8 * i) & 0xFF);
        }
    };
    constexpr int Short = 3;
    constexpr int Long = 4;
    // TIFF wants the entries in ascending order of their tags. The directory ends at 8 + 2 + 9 *
    // 12 + 4 = 122, before the strip at offset 200.
    const std::array<std::array<std::uint32_t, 3>, 9> entries = {
        {{256, Long, std::uint32_t(size.width)},
         {257, Long, std::uint32_t(size.height)},
         {258, Short, 8},
         {259, Short, 1},
         {262, Short, 1},
         {273, Long, 200},
         {277, Short, 1},
         {278, Long, std::uint32_t(size.height)},
         {279, Long, std::uint32_t(size.width * size.height)}}};
    put(entries.size(), 2);
    for (const auto& [tag, type, value] : entries) {
        put(tag, 2);
        put(type, 2);
        put(1, 4);
        // A Short fills only the first two of the four value bytes, and with the low byte first
        // that is where its number lands.
        put(value, 4);
    }
    put(0, 4);
    // Leaves 56 bytes of the strip, although the directory claims the full image.
    bytes.resize(256, '\0');
    return bytes;
}

TEST(Scan, ReadsTheSizeOfAnImageBeforeMakingRoomForIt)
{
    // The header claims 900,000,000 pixels of one byte, far above the limit of 64,000,000 bytes,
    // so the size has to be refused before any buffer is made for it.
    const auto decode = [] { CScan::Decode(MakeTruncatedTiff({30000, 30000}), 0, Size); };
    EXPECT_THAT(RunWithinLimits(decode, {.bytes = 64'000'000, .seconds = 1}),
                HasSubstr("30000 by 30000 pixels, but its page is 40 by 30"));
}

TEST(Scan, RefusesAGifWhosePicturesDoNotFitOnThePageBeforeMakingRoomForThem)
{
    // Found by the fuzzer: a picture of 22,856 by 64,883 pixels on a screen of 24 by 16.
    const std::string vast("GIF87a\x18\x00\x10\x00\x91\x00\x00\xFF\xFF\xFF\x00\x00\x00\xC8\x00\x00\x00\x00\x00"
                           "\x2C\x00\x00\x00\x70\x48\x59\x73\xFD\x18\x00\x10\x00\x00\x02\x17\x84\x8F\xA9\xCB"
                           "\xED\x0F\xA3\x9C\x26\xD8\x8B\xF3\xA5\xBC\xFB\xCF\x09\xE0\x48\x96\x26\x58\x00\x00\x3B",
                           66);
    // The page equals the screen of the GIF, so comparing those two finds nothing wrong. Only the
    // size of the picture itself, almost 1.5 billion pixels, gives the file away.
    const auto decode = [&] { CScan::Decode(vast, 0, {24, 16}); };
    EXPECT_THAT(RunWithinLimits(decode, {.bytes = 64'000'000, .seconds = 1}), HasSubstr("do not fit on the page"));

    const std::string sound = Encode(Red, IFF_GIF, [](PIX* pix) { return pixConvertRGBToColormap(pix, 0); });
    EXPECT_EQ(CScan::Decode(sound, 0, Size).ColorAt(CScan(Size).IndexOf(7, 20)), Red);
    // Drops the trailer byte and appends everything from the image separator, a comma, onwards.
    // The file then holds two full pictures, each of which fits, on a page with room for one.
    std::string twice = sound.substr(0, sound.size() - 1) + sound.substr(sound.find(','));
    EXPECT_THAT([&] { CScan::Decode(twice, 0, Size); }, ThrowsMessage<CInputError>(HasSubstr("do not fit")));
}

TEST(Scan, RefusesAPngChunkLongerThanTheFileBeforeMakingRoomForIt)
{
    const std::string sound = EncodePng(MakeNoise(1), 1, PNG_FILTER_NONE);
    // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13 and checksum 4.
    constexpr std::size_t AfterHeader = 8 + 25;
    for (const std::string_view type : {"tEXt", "zTXt", "iTXt", "IDAT"}) {
        std::string damaged = sound.substr(0, AfterHeader);
        // The length is 0x7FFFFFFF, the largest that PNG allows, with only 100 bytes behind it.
        damaged += std::string("\x7F\xFF\xFF\xFF", 4).append(type).append(100, 'x');
        const auto decode = [&] { CScan::Decode(damaged, 0, Size); };
        EXPECT_THAT(RunWithinLimits(decode, {.bytes = 64'000'000, .seconds = 1}),
                    HasSubstr("a chunk is longer than the file"))
            << type;
    }
}

TEST(Scan, RefusesAJpegWithMoreScansThanAnyRealImage)
{
    constexpr Tsl::CSize Large(1024, 1024);
    constexpr int ExtraScanCount = 20'000;
    const std::string sound = EncodeJpeg(Large, true);
    // The first scan, with the tables that it is coded with. It sets the coefficients that it carries, whatever they
    // were, so it can be read again and again.
    const std::size_t firstScan = sound.find("\xFF\xDA");
    const std::size_t tables = sound.rfind("\xFF\xC4", firstScan);
    // The scan ends at the next table or the next scan, whichever comes first; a marker that is
    // not found gives npos and loses to the other. Coded data cannot be mistaken for a marker, as
    // JPEG puts a zero after each 0xFF in it.
    const std::size_t next = std::min(sound.find("\xFF\xC4", firstScan), sound.find("\xFF\xDA", firstScan + 2));
    // The last two bytes are the end marker, which has to stay behind the added scans.
    const std::size_t end = sound.size() - 2;
    std::string damaged = sound.substr(0, end);
    for (int i = 0; i < ExtraScanCount; ++i) {
        damaged += sound.substr(tables, next - tables);
    }
    damaged += sound.substr(end);

    // The undamaged file must pass under the same limits, so an ordinary progressive image is not
    // refused along with the other.
    EXPECT_EQ(RunWithinLimits([&] { CScan::Decode(sound, 0, Large); }, {.bytes = 100'000'000, .seconds = 2}), "");
    EXPECT_EQ(RunWithinLimits([&] { CScan::Decode(damaged, 0, Large); }, {.bytes = 100'000'000, .seconds = 2}),
              "the image has too many scans");
}

} // namespace
} // namespace Host
