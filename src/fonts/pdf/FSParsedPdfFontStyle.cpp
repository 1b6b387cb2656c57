/*
 * Builds the style used for comparison from a stored record: the measures are copied, the name
 * parser reads the font name, and its findings are joined with the record's flags. The x-height
 * comes last, as it needs both the size from the record and the family's proportions from the
 * parser.
 */
#include "fonts/pdf/FSParsedPdfFontStyle.h"

#include "fonts/pdf/FSPdfFontNameParser.h"
#include "fonts/pdf/FSSerializedPdfFontStyle.h"

namespace Lumora {

namespace {

constexpr int PerMille = 1000;
// A stored x-height is believed only between a third and two thirds of the size.
constexpr int MinXHeightDivisor = 3;
constexpr int MaxXHeightNumerator = 2;

// The family's per mille value wins if it gives anything but 0: size 1200 with 450 gives 540.
// Otherwise the stored value must lie, for the same size, between 400 and 800 inclusive; 0 means
// unknown.
int XHeightOf(const CFSPdfFontStyle& style, int familyXHeight)
{
    const int fromFamily = static_cast<int>(std::int64_t{style.size} * familyXHeight / PerMille);
    if (fromFamily != 0) {
        return fromFamily;
    }
    const int stored = style.measures[CFSPdfFontStyle::XHeightMeasure];
    const bool isBelievable =
        style.size / MinXHeightDivisor <= stored &&
        stored <= static_cast<int>(MaxXHeightNumerator * std::int64_t{style.size} / MinXHeightDivisor);
    return isBelievable ? stored : 0;
}

// Stroked outlines and the record's regular mark have no bit here.
std::uint32_t RecordStyleBits(PdfStyleFlags flags)
{
    std::uint32_t bits = 0;
    if (flags.HasAny(PdfStyleFlag::FilledAndStroked | PdfStyleFlag::BoldFont)) {
        bits |= CFSPdfFontStyle::BoldBit;
    }
    if (flags.Has(PdfStyleFlag::Serif)) {
        bits |= CFSPdfFontStyle::SerifBit;
    }
    if (flags.Has(PdfStyleFlag::Subscript)) {
        bits |= CFSPdfFontStyle::SubscriptBit;
    }
    if (flags.Has(PdfStyleFlag::Superscript)) {
        bits |= CFSPdfFontStyle::SuperscriptBit;
    }
    return bits;
}

} // namespace

CFSPdfFontStyle ParsePdfFontStyle(const CFSSerializedPdfFontStyle& record, std::uint32_t index,
                                  const CFSFontsManager* fontsManager)
{
    CFSPdfFontStyle style;
    style.index = index;
    style.recordFlags = record.flags.Bits();
    style.pdfName = record.fontName;
    // The values are read back by index, as XHeightOf does, so their order must agree with the
    // measure constants.
    style.measures = {record.size,   record.scaling, record.spacing, record.xHeight,
                      record.ascent, record.descent, record.leading};
    style.size = record.size;
    style.horizontalScale = record.scaling;
    style.unicodeName = Tsl::FromUtf8(record.fontName);

    CFSPdfFontNameParser parser(fontsManager, style.unicodeName);
    parser.Parse();
    style.baseFontName = parser.BaseName();
    style.familyName = parser.Family();
    style.baseFamilyName = parser.BaseFamily();
    style.isRecognized = parser.IsRecognized();
    style.styleBits = parser.StyleBits() | RecordStyleBits(record.flags);
    style.xHeight = XHeightOf(style, parser.XHeight());
    return style;
}

} // namespace Lumora
