/*
 * Wraps a Leptonica image that is painted pixel by pixel and then changed as a whole. Fill goes
 * through Blend, which clips to the bounds and mixes the colours, while Blur and Binarize each
 * make a new image that Replace puts in the place of the old one.
 */
#include "tools/typeset/page/Canvas.h"

#include "host/ocr/LetterMeasures.h"
#include "tessil/Errors.h"
#include "tessil/UnicodeString.h"

#include <allheaders.h>

namespace Typeset {

namespace {

constexpr int Opaque = 255;
constexpr int GrayDepth = 8;
constexpr int ColorDepth = 32;

void BlendByte(l_uint32* words, int index, int value, int opacity)
{
    // An opacity of 0 keeps the old value and 255 gives exactly the new one. Black at 128 over
    // white gives 255 - 128 = 127.
    const int old = GET_DATA_BYTE(words, index);
    SET_DATA_BYTE(words, index, old + (value - old) * opacity / Opaque);
}

} // namespace

void CCanvas::CRelease::operator()(Pix* image) const
{
    pixDestroy(&image);
}

CCanvas::CCanvas(Tsl::CSize size, int resolution, Palette palette)
    : bounds(Tsl::CRect::FromSize(size)), palette(palette)
{
    Replace(pixCreate(size.width, size.height, palette == Palette::Gray ? GrayDepth : ColorDepth));
    // Replace had no earlier image to copy the resolution from, so it is set here. Setting all
    // bits gives white at both depths.
    pixSetResolution(image.get(), resolution, resolution);
    pixSetAll(image.get());
}

void CCanvas::Fill(const Tsl::CRect& box, Image::CColor color)
{
    for (int y = box.top; y < box.bottom; y++) {
        for (int x = box.left; x < box.right; x++) {
            Blend({x, y}, color, Opaque);
        }
    }
}

void CCanvas::Blend(Tsl::CPoint point, Image::CColor color, int opacity)
{
    if (!bounds.Contains(point)) {
        return;
    }
    l_uint32* row = pixGetData(image.get()) + static_cast<std::ptrdiff_t>(point.y) * pixGetWpl(image.get());
    // A gray pixel is one byte, taken from green; a colour pixel is a whole word, hence the
    // different indexing.
    if (palette == Palette::Gray) {
        BlendByte(row, point.x, color.Green(), opacity);
        return;
    }
    BlendByte(row + point.x, COLOR_RED, color.Red(), opacity);
    BlendByte(row + point.x, COLOR_GREEN, color.Green(), opacity);
    BlendByte(row + point.x, COLOR_BLUE, color.Blue(), opacity);
}

void CCanvas::Blur()
{
    Replace(pixBlockconv(image.get(), 1, 1));
}

void CCanvas::Binarize()
{
    // The pixels shrink to one bit but the palette stays, so Blend would write to the wrong places
    // from here on.
    Replace(pixConvertTo1(image.get(), Host::OwnThreshold));
}

void CCanvas::Write(const std::string& path) const
{
    if (pixWrite(path.c_str(), image.get(), getImpliedFileFormat(path.c_str())) != 0) {
        throw Tsl::CFileException(Tsl::FromUtf8(path), "the image cannot be written");
    }
}

void CCanvas::Replace(Pix* newImage)
{
    TSL_ASSERT(newImage != nullptr);
    if (image != nullptr) {
        // This has to come before the reset, which frees the old image.
        pixCopyResolution(newImage, image.get());
    }
    image.reset(newImage);
}

} // namespace Typeset
