#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Host {

/// A page image in grey, with its colours as well when it has any. Its rows are set once each, from the top.
class CScan {
public:
    explicit CScan(Tsl::CSize size);

    /// Reads picture `index` of a TIFF file, or the only picture of any other. A picture that is missing, damaged or
    /// not of the expected size is a CInputError.
    static CScan Decode(std::string_view bytes, int index, Tsl::CSize expectedSize);

    /// One byte to a pixel, or three for red, green and blue.
    void SetRow(int y, std::span<const std::uint8_t> row);

    Tsl::CSize Size() const { return size; }
    bool HasColor() const { return colors != nullptr; }

    /// The rows follow each other without a gap.
    const std::uint8_t* Grays() const { return grays.get(); }
    std::ptrdiff_t IndexOf(int x, int y) const { return static_cast<std::ptrdiff_t>(y) * size.width + x; }
    Image::CColor ColorAt(std::ptrdiff_t index) const;

private:
    Tsl::CSize size;
    std::unique_ptr<std::uint8_t[]> grays;
    /// Made at the first pixel that is not grey: most files with three channels never have one.
    std::unique_ptr<std::uint8_t[]> colors;

    void SetGrayRow(int y, const std::uint8_t* row);
    void SetColorRow(int y, const std::uint8_t* pixels);
    void CopyGraysToColors(std::ptrdiff_t begin, std::ptrdiff_t end);
};

/// Throws the CInputError for an image that does not belong to its page.
void CheckImageSize(Tsl::CSize size, Tsl::CSize expectedSize);

} // namespace Host
