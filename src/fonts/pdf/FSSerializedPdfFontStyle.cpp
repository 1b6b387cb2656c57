/*
 * Turns the PDF text run behind a letter into a record that can be stored, compared and hashed.
 * HasValidPdfFontData must hold before a record is built from a letter: it admits only lengths
 * that fit into an int once converted, and the constructor narrows them without a further test.
 * Both use the same conversion, so they agree on the rounding.
 */
#include "fonts/pdf/FSSerializedPdfFontStyle.h"

#include "hostapi/textlayout/Units.h"
#include "tessil/Archive.h"
#include "textmodel/IPreOutLetter.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Lumora {

using namespace DocumentProcessing;
using Tsl::rational;

namespace {

// Each version adds fields after those of the one before; an archive of version 0 ends with the
// scaling.
constexpr int VersionWithSpacing = 1;
constexpr int VersionWithXHeight = 2;
constexpr int VersionWithLineMetrics = 3;
constexpr int CurrentVersion = VersionWithLineMetrics;

// In pixels.
constexpr int MaxHeight = 1'000'000;
constexpr int MaxOffset = 20'000'000;
// The scaling, in per cent, is read per mille by the formattings.
constexpr int MaxScaling = INT32_MAX / 10;

// Halves go upwards. A damaged file can hold lengths that do not fit into 32 bits.
std::int64_t ToHundredthsOfPoint(rational pixels, int resolution)
{
    // The fraction's denominator joins the resolution in one divisor, so the division is done only
    // once. Half the divisor is added before rounding down, which takes 2.5 to 3 and -2.5 to -2.
    const std::int64_t divisor = std::int64_t{pixels.Denominator()} * resolution;
    return Tsl::DivideFloor(std::int64_t{pixels.Numerator()} * TextLayout::UnitsPerInch + divisor / 2, divisor);
}

// Descent and leading may be negative, heights may not. Size and spacing are not bounded here but
// only by HasStorableLengths.
bool HasBelievableMetrics(const CPdfTextRun& run)
{
    const auto isHeight = [](rational value) { return 0 <= value && value <= MaxHeight; };
    const auto isOffset = [](rational value) { return -MaxOffset <= value && value <= MaxOffset; };
    return isHeight(run.xHeight) && isHeight(run.ascent) && isOffset(run.descent) && isOffset(run.leading);
}

bool HasStorableLengths(const CPdfTextRun& run, int resolution)
{
    const auto fits = [resolution](rational pixels) {
        return std::in_range<int>(ToHundredthsOfPoint(pixels, resolution));
    };
    // A size that rounds to 0 units is refused, even though it is above zero in pixels.
    return ToHundredthsOfPoint(run.size, resolution) >= 1 &&
           std::ranges::all_of(std::array{run.size, run.spacing, run.xHeight, run.ascent, run.descent, run.leading},
                               fits);
}

} // namespace

CFSSerializedPdfFontStyle::CFSSerializedPdfFontStyle(const IPreOutLetter& letter, int resolution)
{
    TSL_ASSERT(HasValidPdfFontData(letter, resolution));
    const CPdfTextRun& run = *letter.GetPdfRun();
    const auto convert = [resolution](rational pixels) {
        return static_cast<int>(ToHundredthsOfPoint(pixels, resolution));
    };
    flags = FlagsOf(letter);
    fontName = run.fontName;
    size = convert(run.size);
    // A scaling of 3/10 passes the validity test but would round to 0, so the least stored value
    // is 1.
    scaling = std::max(run.scaling.Round(), 1);
    spacing = convert(run.spacing);
    xHeight = convert(run.xHeight);
    ascent = convert(run.ascent);
    descent = convert(run.descent);
    leading = convert(run.leading);
}

bool CFSSerializedPdfFontStyle::HasValidPdfFontData(const IPreOutLetter& letter, int resolution)
{
    const CPdfTextRun* run = letter.GetPdfRun();
    // The null test stands first because all the others read through the run.
    return run != nullptr && !run->fontName.empty() && run->scaling > 0 && run->scaling <= MaxScaling &&
           HasBelievableMetrics(*run) && HasStorableLengths(*run, resolution);
}

PdfStyleFlags CFSSerializedPdfFontStyle::FlagsOf(const IPreOutLetter& letter)
{
    const CRecognizedChar& character = letter.GetHostChar();
    // The drawing mode and the serif mark belong to the run; the bold and regular marks come from
    // the character and the script marks from the letter, so these can change within one run.
    const CPdfTextRun& run = *character.pdfRun;
    PdfStyleFlags result;
    result.Set(PdfStyleFlag::FilledAndStroked, run.renderMode == PdfRenderMode::FillAndStroke);
    result.Set(PdfStyleFlag::Stroked, run.renderMode == PdfRenderMode::Stroke);
    result.Set(PdfStyleFlag::Serif, run.fontFlags.Has(PdfFontFlag::Serif));
    result.Set(PdfStyleFlag::BoldFont, character.flags.Has(RecognizedCharFlag::PdfBoldFont));
    result.Set(PdfStyleFlag::RegularFont, character.flags.Has(RecognizedCharFlag::PdfRegularFont));
    result.Set(PdfStyleFlag::Subscript, letter.Has(LetterFlag::Subscript));
    result.Set(PdfStyleFlag::Superscript, letter.Has(LetterFlag::Superscript));
    return result;
}

void CFSSerializedPdfFontStyle::Serialize(Tsl::CArchive& archive)
{
    const int version = archive.SerializeVersion(CurrentVersion);
    // Fields that an older archive lacks then read as 0 or empty instead of keeping what the
    // object held before.
    if (archive.IsLoading()) {
        *this = {};
    }
    // The order of these calls is the stored format, for writing as well as reading.
    archive.Serialize(flags);
    archive.Serialize(fontName);
    archive.Serialize(size);
    archive.Serialize(scaling);
    if (version >= VersionWithSpacing) {
        archive.Serialize(spacing);
    }
    if (version >= VersionWithXHeight) {
        archive.Serialize(xHeight);
    }
    if (version >= VersionWithLineMetrics) {
        archive.Serialize(ascent);
        archive.Serialize(descent);
        archive.Serialize(leading);
    }
}

// Takes in every field that the comparison does, so equal styles have equal keys. The arithmetic
// is unsigned and wraps, which also takes negative descents.
std::uint32_t CFSSerializedPdfFontStyle::HashKey() const
{
    constexpr std::uint32_t Multiplier = 33;
    std::uint32_t hash = flags.Bits();
    for (const char character : fontName) {
        // The cast gives bytes above 127 the same value whether or not char is signed.
        hash = hash * Multiplier + static_cast<unsigned char>(character);
    }
    for (const int value : {size, scaling, spacing, xHeight, ascent, descent, leading}) {
        hash = hash * Multiplier + static_cast<std::uint32_t>(value);
    }
    return hash;
}

} // namespace Lumora
