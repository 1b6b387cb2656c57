/*
 * Packs the place, size and recognition flags of a character into a small record, and counts
 * character flags over ranges of letters. MakeBriefLetterGeometry takes the flags from the
 * character parameters or, where recognition data exists, from that data, and passes each length
 * through EncodeMagnitude. DecodeMagnitude reverses the code, with the loss that rounding brings.
 */
#include "pagemodel/BriefLetterGeometry.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

/// Values up to this stand for themselves; larger ones keep five significant bits.
constexpr int ExactMagnitudeLimit = 32;
// The upper four bits of a code hold the exponent, the lower four the mantissa less 16.
constexpr int MantissaBase = 16;
constexpr int LargestExponent = 15;
// The same as the largest regular code, 15 * 16 + 15, so longer values decode as 31 << 14 =
// 507904.
constexpr std::uint8_t UnboundedCode = 255;

bool IsBlank(char16_t code)
{
    return code == u' ' || code == TextLayout::TabChar || code == TextLayout::LineFeedChar ||
           code == TextLayout::LineSeparatorChar;
}

BriefLetterFlags FlagsOfUnrecognized(const TextLayout::ICharParams& params)
{
    using TextLayout::CharFlag;
    BriefLetterFlags flags = BriefLetterFlag::NotInk;
    flags.Set(BriefLetterFlag::Uncertain, params.GetFlags().Has(CharFlag::Uncertain));
    flags.Set(BriefLetterFlag::Rotated, params.GetFlags().Has(CharFlag::Rotated));
    flags.Set(BriefLetterFlag::Combined, params.GetFlags().Has(CharFlag::Combined));
    return flags;
}

BriefLetterFlags FlagsOfRecognized(const DocumentProcessing::RecognizedCharFlags recognized)
{
    using DocumentProcessing::RecognizedCharFlag;
    BriefLetterFlags flags = BriefLetterFlag::Recognized;
    flags.Set(BriefLetterFlag::Uncertain, recognized.Has(RecognizedCharFlag::Uncertain));
    flags.Set(BriefLetterFlag::Rotated, recognized.Has(RecognizedCharFlag::Rotated));
    flags.Set(BriefLetterFlag::Combined, recognized.Has(RecognizedCharFlag::Combined));
    flags.Set(BriefLetterFlag::SharedRect, recognized.Has(RecognizedCharFlag::SharedRect));
    flags.Set(BriefLetterFlag::NotInk, recognized.Has(RecognizedCharFlag::Inserted));
    flags.Set(BriefLetterFlag::WordStart, recognized.Has(RecognizedCharFlag::WordStart));
    return flags;
}

} // namespace

// Zero and negative lengths become 0. For 101, two halvings give 25 and exponent 3, so the code is
// 3 * 16 + 9 = 57, which decodes as 25 << 2 = 100.
std::uint8_t EncodeMagnitude(int value)
{
    if (value <= 0) {
        return 0;
    }
    if (value <= ExactMagnitudeLimit) {
        return static_cast<std::uint8_t>(value);
    }
    int exponent = 1;
    while (value >= ExactMagnitudeLimit) {
        value >>= 1;
        ++exponent;
    }
    if (exponent > LargestExponent) {
        return UnboundedCode;
    }
    return static_cast<std::uint8_t>(exponent * MantissaBase + (value - MantissaBase));
}

int DecodeMagnitude(std::uint8_t code)
{
    // Codes below 16 have exponent 0 and would make the shift below negative.
    if (code < MantissaBase) {
        return code;
    }
    return (MantissaBase + code % MantissaBase) << (code / MantissaBase - 1);
}

CBriefLetterGeometry MakeBriefLetterGeometry(const TextLayout::IParagraph& paragraph, int index,
                                             TextLayout::ICharParams& params)
{
    CBriefLetterGeometry geometry;
    const int recognizedIndex = paragraph.GetRecognizedIndex(index);
    if (recognizedIndex == TextLayout::NoRecognizedIndex) {
        paragraph.GetCharParams(index, params);
        geometry.flags = FlagsOfUnrecognized(params);
        return geometry;
    }
    const TextLayout::CRecognizedCharParams recognized = paragraph.GetRecognizedText().GetParams(recognizedIndex);
    geometry.flags = FlagsOfRecognized(recognized.flags);
    // A blank can have recognition data and a rectangle, yet it must not count as ink.
    if (IsBlank(paragraph.GetChars()[index])) {
        geometry.flags.Set(BriefLetterFlag::NotInk);
    }
    const Tsl::CRect& rect = recognized.rect;
    geometry.x = static_cast<std::int16_t>(rect.left);
    geometry.y = static_cast<std::int16_t>(rect.bottom);
    // The right edge is cut to 16 bits like the stored left one. Edges 100 and 145 give 45, stored
    // as code 38 and read back as 44.
    geometry.widthCode = EncodeMagnitude(static_cast<std::int16_t>(rect.right) - geometry.x);
    geometry.heightCode = EncodeMagnitude(geometry.y - static_cast<std::int16_t>(rect.top));
    // The code keeps only the distance; its direction goes into the flag below. With y growing
    // downwards, a bottom of 200 and a baseline of 203 give code 3 and AboveBaseline.
    geometry.baselineCode = EncodeMagnitude(std::abs(geometry.y - recognized.baseline));
    geometry.flags.Set(BriefLetterFlag::AboveBaseline, geometry.y < recognized.baseline);
    return geometry;
}

// Adds to the counts already there, so several ranges can be summed. An empty range returns before
// the range is checked against the runs.
void CBriefFontAttributesSummary::AddLetterRange(const Tsl::CRleArray<BriefCharFlags>& characterFlags, int first,
                                                 int count)
{
    TSL_ASSERT(first >= 0);
    TSL_ASSERT(count >= 0);
    if (count == 0) {
        return;
    }
    letterCount += count;
    TSL_ASSERT(first + count <= characterFlags.Size());
    const int end = first + count;
    // Goes run by run, not letter by letter: with runs of 4 and 6 letters, the range of 5 from
    // position 2 adds 2 letters of the first run and 3 of the second.
    for (int position = first; position < end;) {
        const auto [runIndex, runStart] = characterFlags.FindRun(position);
        const auto& run = characterFlags.Runs()[runIndex];
        const int runEnd = std::min(runStart + run.length, end);
        for (int bit = 0; bit < AttributeCount; ++bit) {
            // The bit number is the place in attributeCounts, which CountOf finds again from the
            // flag's value.
            if ((run.value.Bits() & (1U << bit)) != 0) {
                attributeCounts[bit] += runEnd - position;
            }
        }
        position = runEnd;
    }
}

} // namespace Lumora
