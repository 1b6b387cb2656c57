#include "host/ocr/InputError.h"
#include "host/ocr/scan/ImageDecoders.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include <jerror.h>

namespace Host {

namespace {

// A progressive file has a few dozen scans at most, and each one passes over the whole image again.
constexpr int MaxScanCount = 100;
// Enough for the coefficients of a progressive image in four channels, which the decoder holds whole.
constexpr std::size_t MaxBytesPerPixel = 8;
constexpr std::size_t MaxFixedBytes = 16'000'000;

// In place. The files hold each ink inverted, as the share of light that it lets through.
std::span<const JSAMPLE> ConvertCmykToRgb(std::span<JSAMPLE> row)
{
    constexpr std::size_t InkCount = 4;
    std::size_t length = 0;
    for (std::size_t pixel = 0; pixel < row.size(); pixel += InkCount) {
        const std::size_t black = pixel + InkCount - 1;
        for (std::size_t ink = pixel; ink < black; ++ink) {
            row[length++] = static_cast<JSAMPLE>(row[ink] * row[black] / MAXJSAMPLE);
        }
    }
    return row.first(length);
}

class CJpegReader {
public:
    CJpegReader();
    CJpegReader(const CJpegReader&) = delete;
    CJpegReader& operator=(const CJpegReader&) = delete;
    ~CJpegReader() { jpeg_destroy_decompress(&jpeg); }

    CScan Read(std::string_view bytes, Tsl::CSize expectedSize);

private:
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failure{};
    const char* failureReason = "the image is damaged";

    // An error comes back by a long jump, so a step must hold nothing that has a destructor.
    template<class Step>
    void Run(Step step)
    {
        if (setjmp(failure) != 0) {
            throw CInputError(failureReason);
        }
        step();
    }

    static void Fail(j_common_ptr jpeg) { std::longjmp(static_cast<CJpegReader*>(jpeg->client_data)->failure, 1); }
    static void CountScans(j_common_ptr common);
};

CJpegReader::CJpegReader()
{
    jpeg.client_data = this;
    jpeg.err = jpeg_std_error(&errors);
    errors.error_exit = Fail;
    errors.emit_message = [](j_common_ptr common, int /*level*/) {
        // The decoder would make up the missing pixels and go on.
        if (common->err->msg_code == JWRN_JPEG_EOF || common->err->msg_code == JWRN_HIT_MARKER) {
            Fail(common);
        }
    };
    progress.progress_monitor = CountScans;
}

void CJpegReader::CountScans(j_common_ptr common)
{
    auto* jpeg = reinterpret_cast<j_decompress_ptr>(common);
    if (jpeg->input_scan_number > MaxScanCount) {
        static_cast<CJpegReader*>(jpeg->client_data)->failureReason = "the image has too many scans";
        Fail(common);
    }
}

CScan CJpegReader::Read(std::string_view bytes, Tsl::CSize expectedSize)
{
    Run([&] {
        jpeg_create_decompress(&jpeg);
        jpeg.progress = &progress;
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg, TRUE);
    });
    CheckImageSize({static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)}, expectedSize);
    const bool isCmyk = jpeg.out_color_space == JCS_CMYK;
    if (jpeg.out_color_space != JCS_GRAYSCALE && jpeg.out_color_space != JCS_RGB && !isCmyk) {
        throw CInputError("a JPEG image must be grey, RGB or CMYK");
    }
    CScan scan(expectedSize);
    // Beyond this the decoder would need a file to hold its work in, which it has not, and so it fails.
    jpeg.mem->max_memory_to_use =
        static_cast<long>(MaxFixedBytes + MaxBytesPerPixel * jpeg.image_width * jpeg.image_height);
    Run([this] { jpeg_start_decompress(&jpeg); });

    std::vector<JSAMPLE> row(std::size_t{jpeg.output_width} * jpeg.output_components);
    JSAMPROW rowStart = row.data();
    for (int y = 0; y < expectedSize.height; ++y) {
        Run([&] { jpeg_read_scanlines(&jpeg, &rowStart, 1); });
        scan.SetRow(y, isCmyk ? ConvertCmykToRgb(row) : row);
    }
    return scan;
}

} // namespace

CScan DecodeJpeg(std::string_view bytes, Tsl::CSize expectedSize)
{
    return CJpegReader().Read(bytes, expectedSize);
}

} // namespace Host
