#include "host/ocr/scan/Scan.h"

#include "host/ocr/InputError.h"

#include <gmock/gmock.h>
#include <leptonica/allheaders.h>

namespace Host {
namespace {

using namespace testing;

constexpr Tsl::CSize Size(40, 30);
constexpr Image::CColor Red(200, 0, 0);

/// White, with a black pixel at (5, 3) and, further down, one of the given colour at (7, 20).
PIX* Paint(Image::CColor color)
{
    PIX* pix = pixCreate(Size.width, Size.height, 32);
    pixSetAll(pix);
    pixSetRGBPixel(pix, 5, 3, 0, 0, 0);
    pixSetRGBPixel(pix, 7, 20, color.Red(), color.Green(), color.Blue());
    return pix;
}

std::string Encode(Image::CColor color, int format, const std::function<PIX*(PIX*)>& convert = pixClone)
{
    PIX* painted = Paint(color);
    PIX* converted = convert(painted);
    l_uint8* data = nullptr;
    std::size_t size = 0;
    pixWriteMem(&data, &size, converted, format);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    lept_free(data);
    pixDestroy(&converted);
    pixDestroy(&painted);
    return bytes;
}

TEST(Scan, DecodesEveryDepthAndTellsColourFromGrey)
{
    const auto toBits = [](PIX* pix) { return pixConvertTo1(pix, 128); };
    const auto toGrey = [](PIX* pix) { return pixConvertTo8(pix, 0); };
    const auto toPalette = [](PIX* pix) { return pixConvertRGBToColormap(pix, 0); };
    for (const int format : {IFF_PNG, IFF_TIFF, IFF_PNM}) {
        const std::pair<std::string, Image::CColor> images[] = {
            {Encode(Image::BlackColor, format, toBits), Image::BlackColor},
            {Encode({90, 90, 90}, format, toGrey), {90, 90, 90}},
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
    EXPECT_LT(scan.Greys()[scan.IndexOf(5, 3)], 100);
    EXPECT_GT(scan.Greys()[scan.IndexOf(39, 29)], 245);
}

TEST(Scan, ShowsWhitePaperThroughTransparentPixels)
{
    const CScan scan = CScan::Decode(Encode(Red, IFF_PNG,
                                            [](PIX* pix) {
                                                pixSetSpp(pix, 4);
                                                pixSetComponentArbitrary(pix, L_ALPHA_CHANNEL, 0);
                                                return pixClone(pix);
                                            }),
                                     0, Size);
    EXPECT_EQ(scan.ColorAt(scan.IndexOf(5, 3)), Image::WhiteColor);
}

TEST(Scan, RefusesDamagedImagesAndThoseOfAnotherSizeWithoutPrinting)
{
    internal::CaptureStderr();
    for (const int format : {IFF_PNG, IFF_TIFF, IFF_JFIF_JPEG}) {
        const std::string bytes = Encode(Red, format);
        const auto decodeOtherSize = [&] { CScan::Decode(bytes, 0, {40, 31}); };
        EXPECT_THAT(decodeOtherSize, ThrowsMessage<CInputError>(HasSubstr("40 by 30")));
        for (const std::size_t length : {std::size_t{0}, std::size_t{20}, bytes.size() / 2}) {
            EXPECT_THROW(CScan::Decode(bytes.substr(0, length), 0, Size), CInputError) << format << ' ' << length;
        }
    }
    EXPECT_EQ(internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace Host
