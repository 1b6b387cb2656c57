/*
 * Turns the bytes of an image file into a page's grey pixels, with a second buffer for colours
 * once a row needs it. Decode picks a decoder by the leading bytes; the decoder builds a CScan of
 * the expected size and passes its rows to SetRow, which tells grey from colour by the row's
 * length. From the first coloured row on, both buffers are filled for every row, so they stay in
 * step.
 */
#include "host/ocr/scan/Scan.h"

#include "host/ocr/InputError.h"
#include "host/ocr/scan/ImageDecoders.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <string>

namespace Host {

namespace {

constexpr std::string_view PngSignature = "\x89PNG";
constexpr std::string_view JpegSignature = "\xFF\xD8";

constexpr int Channels = 3;
// Greys take one byte a pixel and colours three more, so a scan at this limit can hold 1.2 GB.
constexpr std::int64_t MaxPixelCount = 300'000'000;

std::string Describe(Tsl::CSize size)
{
    return std::to_string(size.width) + " by " + std::to_string(size.height);
}

// Stores the green channel, and tells whether the other two are the same.
bool TakeGrays(const std::uint8_t* pixels, int count, std::uint8_t* grays)
{
    unsigned differences = 0;
    for (int x = 0; x < count; ++x, pixels += Channels) {
        grays[x] = pixels[1];
        // A differing bit stays set to the end: a pixel of 10, 10, 12 leaves 6 here.
        differences |= (pixels[0] ^ pixels[1]) | (pixels[2] ^ pixels[1]);
    }
    return differences == 0;
}

bool IsUniform(const std::uint8_t* bytes, int count)
{
    // Each byte is compared with the one before it, so the count must be at least 1.
    return std::equal(bytes + 1, bytes + count, bytes);
}

std::uint8_t Luma(const std::uint8_t* pixel)
{
    // The weights add up to 256, so a grey pixel keeps its value; 200, 100, 50 gives 31850 / 256 =
    // 124.
    return static_cast<std::uint8_t>((77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) / 256);
}

} // namespace

CScan::CScan(Tsl::CSize size) : size(size)
{
    if (IndexOf(0, size.height) > MaxPixelCount) {
        throw CInputError("the image is too large");
    }
    grays = std::make_unique_for_overwrite<std::uint8_t[]>(IndexOf(0, size.height));
}

CScan CScan::Decode(std::string_view bytes, int index, Tsl::CSize expectedSize)
{
    if (bytes.starts_with(PngSignature)) {
        // Nothing comes back for a damaged file as well as for an unusual one, so DecodePng then
        // starts again from the first byte.
        std::optional<CScan> scan = DecodePlainPng(bytes, expectedSize);
        return scan ? std::move(*scan) : DecodePng(bytes, expectedSize);
    }
    if (bytes.starts_with(JpegSignature)) {
        return DecodeJpeg(bytes, expectedSize);
    }
    return DecodeOtherImage(bytes, index, expectedSize);
}

void CScan::SetRow(int y, std::span<const std::uint8_t> row)
{
    if (std::ssize(row) == size.width) {
        SetGrayRow(y, row.data());
        return;
    }
    TSL_ASSERT(std::ssize(row) == std::ptrdiff_t{Channels} * size.width);
    SetColorRow(y, row.data());
}

void CScan::SetGrayRow(int y, const std::uint8_t* row)
{
    std::copy_n(row, size.width, &grays[IndexOf(0, y)]);
    if (HasColor()) {
        CopyGraysToColors(IndexOf(0, y), IndexOf(0, y + 1));
    }
}

void CScan::SetColorRow(int y, const std::uint8_t* pixels)
{
    const std::ptrdiff_t start = IndexOf(0, y);
    if (!HasColor()) {
        if (IsUniform(pixels, Channels * size.width)) {
            std::fill_n(&grays[start], size.width, pixels[0]);
            return;
        }
        // When this fails, it has already stored the green channel as greys, which the loop below
        // overwrites.
        if (TakeGrays(pixels, size.width, &grays[start])) {
            return;
        }
        colors = std::make_unique_for_overwrite<std::uint8_t[]>(Channels * IndexOf(0, size.height));
        // Only the rows above are carried over, which is why rows must come from the top.
        CopyGraysToColors(0, start);
    }
    std::copy_n(pixels, Channels * size.width, &colors[Channels * start]);
    for (std::ptrdiff_t x = 0; x < size.width; ++x) {
        grays[start + x] = Luma(pixels + Channels * x);
    }
}

Image::CColor CScan::ColorAt(std::ptrdiff_t index) const
{
    if (!HasColor()) {
        return {grays[index], grays[index], grays[index]};
    }
    const std::uint8_t* pixel = &colors[Channels * index];
    return {pixel[0], pixel[1], pixel[2]};
}

void CScan::CopyGraysToColors(std::ptrdiff_t begin, std::ptrdiff_t end)
{
    for (std::ptrdiff_t index = begin; index < end; ++index) {
        std::fill_n(&colors[Channels * index], Channels, grays[index]);
    }
}

void CheckImageSize(Tsl::CSize size, Tsl::CSize expectedSize)
{
    if (size != expectedSize) {
        throw CInputError("the image is " + Describe(size) + " pixels, but its page is " + Describe(expectedSize));
    }
}

} // namespace Host
