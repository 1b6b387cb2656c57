#include "host/ocr/scan/ImageDecoders.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace Host {

namespace {

using CBytes = std::span<const std::uint8_t>;

constexpr std::size_t NumberSize = 4;

std::uint32_t ReadNumber(std::string_view bytes)
{
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(0, NumberSize)) {
        number = number << 8 | byte;
    }
    return number;
}

struct CChunk {
    std::string_view type;
    std::string_view data;
};

// Nothing when the chunk is cut short or fails its checksum.
std::optional<CChunk> TakeChunk(std::string_view& unread)
{
    constexpr std::size_t FrameSize = 3 * NumberSize; // The length and the type before the data, the checksum after.
    const std::size_t length = ReadNumber(unread);
    if (unread.size() < FrameSize || unread.size() - FrameSize < length) {
        return std::nullopt;
    }
    const std::string_view summed = unread.substr(NumberSize, NumberSize + length);
    const std::uint32_t checksum = ReadNumber(unread.substr(NumberSize + summed.size()));
    unread.remove_prefix(FrameSize + length);
    if (crc32_gzip_refl(0, reinterpret_cast<const unsigned char*>(summed.data()), summed.size()) != checksum) {
        return std::nullopt;
    }
    return CChunk{summed.substr(0, NumberSize), summed.substr(NumberSize)};
}

// The bytes to a pixel, if the header is that of a plain image of this size.
std::optional<int> ReadPixelSize(const CChunk& header, Tsl::CSize size)
{
    // The bit depth, the colour type, and the methods of compression, filtering and interlacing.
    constexpr std::string_view GrayFormat("\x08\0\0\0\0", 5);
    constexpr std::string_view RgbFormat("\x08\x02\0\0\0", 5);
    if (header.type != "IHDR" || header.data.size() != 2 * NumberSize + GrayFormat.size() ||
        std::cmp_not_equal(ReadNumber(header.data), size.width) ||
        std::cmp_not_equal(ReadNumber(header.data.substr(NumberSize)), size.height)) {
        return std::nullopt;
    }
    if (header.data.ends_with(GrayFormat)) {
        return 1;
    }
    return header.data.ends_with(RgbFormat) ? std::optional(3) : std::nullopt;
}

// The compressed rows; empty when the file is damaged or makes a colour transparent.
std::string JoinImageChunks(std::string_view unread)
{
    std::string packed;
    packed.reserve(unread.size());
    for (auto chunk = TakeChunk(unread); chunk && chunk->type != "tRNS"; chunk = TakeChunk(unread)) {
        if (chunk->type == "IEND") {
            return packed;
        }
        if (chunk->type == "IDAT") {
            packed += chunk->data;
        }
    }
    return {};
}

int PredictPaeth(int left, int up, int upLeft)
{
    // The usual case on paper, and one in which a byte need not wait for the one before it.
    if (left == upLeft) {
        return up;
    }
    const int fromLeft = std::abs(up - upLeft);
    const int fromUp = std::abs(left - upLeft);
    const int fromUpLeft = std::abs(left + up - 2 * upLeft);
    if (fromLeft <= fromUp && fromLeft <= fromUpLeft) {
        return left;
    }
    return fromUp <= fromUpLeft ? up : upLeft;
}

// Unpacks the rows in turn. Each is stored as its differences from a prediction, which its first byte names.
class CRowReader {
public:
    CRowReader(std::string packedRows, int width, int pixelSize);

    // False when the data is damaged or has run out.
    bool ReadNextRow();
    CBytes Row() const { return CBytes(row).subspan(pixelSize); }

private:
    enum class Filter : std::uint8_t { None, Sub, Up, Average, Paeth };

    std::string packed;
    const std::unique_ptr<inflate_state> stream = std::make_unique<inflate_state>();
    std::size_t pixelSize;
    std::vector<std::uint8_t> filtered;
    // Both begin with a pixel of zeros, which stands to the left of the image.
    std::vector<std::uint8_t> row;
    std::vector<std::uint8_t> above;

    CBytes Differences() const { return CBytes(filtered).subspan(1); }
    bool HasDifferences() const;
    template<class Predict>
    void AddDifferencesTo(Predict predict);
};

CRowReader::CRowReader(std::string packedRows, int width, int pixelSize)
    : packed(std::move(packedRows)),
      pixelSize(pixelSize),
      filtered(1 + width * this->pixelSize),
      row((1 + width) * this->pixelSize),
      above(row.size())
{
    // The chunks have checksums of their own, so the wrapping of the stream is of no use.
    constexpr std::size_t WrapperHeaderSize = 2;
    packed.erase(0, WrapperHeaderSize);
    isal_inflate_init(stream.get());
    stream->next_in = reinterpret_cast<std::uint8_t*>(packed.data());
    stream->avail_in = std::min<std::size_t>(packed.size(), std::numeric_limits<std::uint32_t>::max());
}

bool CRowReader::ReadNextRow()
{
    stream->next_out = filtered.data();
    stream->avail_out = filtered.size();
    if (isal_inflate(stream.get()) != ISAL_DECOMP_OK || stream->avail_out != 0) {
        return false;
    }
    switch (static_cast<Filter>(filtered.front())) {
    case Filter::None:
        std::ranges::copy(Differences(), &row[pixelSize]);
        return true;
    case Filter::Sub:
        AddDifferencesTo([](int left, int, int) { return left; });
        return true;
    case Filter::Up:
        // Most rows of a page are blank, and so repeat the one above.
        if (HasDifferences()) {
            AddDifferencesTo([](int, int up, int) { return up; });
        }
        return true;
    case Filter::Average:
        AddDifferencesTo([](int left, int up, int) { return (left + up) / 2; });
        return true;
    case Filter::Paeth:
        AddDifferencesTo([](int left, int up, int upLeft) { return PredictPaeth(left, up, upLeft); });
        return true;
    }
    return false;
}

bool CRowReader::HasDifferences() const
{
    const CBytes differences = Differences();
    return differences.front() != 0 || !std::equal(differences.begin() + 1, differences.end(), differences.begin());
}

template<class Predict>
void CRowReader::AddDifferencesTo(Predict predict)
{
    row.swap(above);
    const std::size_t step = pixelSize;
    std::uint8_t* left = row.data();
    const std::uint8_t* upLeft = above.data();
    for (const std::uint8_t difference : Differences()) {
        left[step] = static_cast<std::uint8_t>(predict(*left, upLeft[step], *upLeft) + difference);
        ++left;
        ++upLeft;
    }
}

} // namespace

std::optional<CScan> DecodePlainPng(std::string_view bytes, Tsl::CSize expectedSize)
{
    constexpr std::string_view Signature = "\x89PNG\r\n\x1A\n";
    if (!bytes.starts_with(Signature)) {
        return std::nullopt;
    }
    bytes.remove_prefix(Signature.size());
    const std::optional<CChunk> header = TakeChunk(bytes);
    const std::optional<int> pixelSize = header ? ReadPixelSize(*header, expectedSize) : std::nullopt;
    if (!pixelSize) {
        return std::nullopt;
    }

    CScan scan(expectedSize);
    CRowReader reader(JoinImageChunks(bytes), expectedSize.width, *pixelSize);
    for (int y = 0; y < expectedSize.height; ++y) {
        if (!reader.ReadNextRow()) {
            return std::nullopt;
        }
        scan.SetRow(y, reader.Row());
    }
    return scan;
}

} // namespace Host
