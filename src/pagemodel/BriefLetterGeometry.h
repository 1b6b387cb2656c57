#pragma once

#include "tessil/Flags.h"
#include "tessil/RleArray.h"

#include <array>
#include <bit>
#include <cstdint>

namespace TextLayout {
class ICharParams;
class IParagraph;
} // namespace TextLayout

namespace Lumora {

/// What the recognition knew about one character of a brief text.
enum class BriefLetterFlag : std::uint8_t {
    Recognized = 0x01,
    SharedRect = 0x02,
    /// Unrecognised, inserted by the system, or a blank.
    NotInk = 0x04,
    Rotated = 0x08,
    Combined = 0x10,
    Uncertain = 0x20,
    WordStart = 0x40,
    /// The bottom of the character lies above its baseline.
    AboveBaseline = 0x80
};
TSL_DECLARE_FLAGS(BriefLetterFlag);
using BriefLetterFlags = Tsl::CFlags<BriefLetterFlag>;

/// The first estimate of a letter's type, before fonts are known.
enum class BriefCharFlag : std::uint32_t {
    Italic = 0x1,
    Underline = 0x2,
    StrikeOut = 0x4,
    Subscript = 0x8,
    Superscript = 0x10,
    SmallCapital = 0x20,
    EdgeLetter = 0x40
};
TSL_DECLARE_FLAGS(BriefCharFlag);
using BriefCharFlags = Tsl::CFlags<BriefCharFlag>;

/// A length in one byte with five significant bits: up to 32 exactly, then rounded down, up to 524287.
std::uint8_t EncodeMagnitude(int value);
int DecodeMagnitude(std::uint8_t code);

/// The place and size of one character of a brief text in eight bytes, so that the text keeps one per character
/// without holding host objects. Coordinates are image pixels cut to 16 bits; a character without recognition data
/// has no geometry, only flags.
struct CBriefLetterGeometry {
    /// The left and the bottom edge of the character's rectangle.
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t widthCode = 0;
    std::uint8_t heightCode = 0;
    /// Of the distance between the bottom and the baseline.
    std::uint8_t baselineCode = 0;
    BriefLetterFlags flags;

    int Width() const { return DecodeMagnitude(widthCode); }
    int Height() const { return DecodeMagnitude(heightCode); }

    friend bool operator==(const CBriefLetterGeometry&, const CBriefLetterGeometry&) = default;
};
static_assert(sizeof(CBriefLetterGeometry) == 8);

/// The record of character `index` of a host paragraph. `params` is only a reusable buffer.
CBriefLetterGeometry MakeBriefLetterGeometry(const TextLayout::IParagraph& paragraph, int index,
                                             TextLayout::ICharParams& params);

/// The number of letters of a range, with the number of them that have each of the seven character flags.
struct CBriefFontAttributesSummary {
    static constexpr int AttributeCount = 7;

    int letterCount = 0;
    std::array<int, AttributeCount> attributeCounts{};

    /// Adds the letters [first, first + count) of the flags' runs. The range must lie within the runs.
    void AddLetterRange(const Tsl::CRleArray<BriefCharFlags>& characterFlags, int first, int count);
    /// The letters that have the flag.
    int CountOf(BriefCharFlag flag) const
    {
        return attributeCounts[std::countr_zero(static_cast<std::uint32_t>(flag))];
    }
};

} // namespace Lumora
