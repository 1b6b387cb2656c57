#include "host/ocr/InputError.h"
#include "host/ocr/scan/ImageDecoders.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include <jerror.h>

namespace Host {

namespace {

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
    std::jmp_buf failure{};

    /// An error comes back by a long jump, so a step must hold nothing that has a destructor.
    template<class Step>
    void Run(Step step)
    {
        if (setjmp(failure) != 0) {
            throw CInputError("the image is damaged");
        }
        step();
    }

    static void Fail(j_common_ptr jpeg) { std::longjmp(static_cast<CJpegReader*>(jpeg->client_data)->failure, 1); }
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
}

CScan CJpegReader::Read(std::string_view bytes, Tsl::CSize expectedSize)
{
    Run([&] {
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg, TRUE);
    });
    CheckImageSize({static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)}, expectedSize);
    if (jpeg.out_color_space != JCS_GRAYSCALE && jpeg.out_color_space != JCS_RGB) {
        throw CInputError("a JPEG image must be grey or RGB");
    }
    CScan scan(expectedSize);
    Run([this] { jpeg_start_decompress(&jpeg); });

    std::vector<JSAMPLE> row(std::size_t{jpeg.output_width} * jpeg.output_components);
    JSAMPROW rowStart = row.data();
    for (int y = 0; y < expectedSize.height; ++y) {
        Run([&] { jpeg_read_scanlines(&jpeg, &rowStart, 1); });
        scan.SetRow(y, row);
    }
    return scan;
}

} // namespace

CScan DecodeJpeg(std::string_view bytes, Tsl::CSize expectedSize)
{
    return CJpegReader().Read(bytes, expectedSize);
}

} // namespace Host
