/*
 * Checks how a PDF font name is taken apart and how a stored style record is turned into a full
 * style. The parser tests construct a parser from a name, call Parse and only then read the parts.
 * The tests of ParsePdfFontStyle go through a helper that fills a record, and look at what the
 * name adds to it: an x-height, a base name and style bits.
 */
#include "fonts/pdf/FSPdfFontNameParser.h"

#include "fonts/pdf/FSParsedPdfFontStyle.h"
#include "fonts/pdf/FSSerializedPdfFontStyle.h"
#include "pagemodel/results/FSPdfFontStyle.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

constexpr std::uint32_t Bold = CFSPdfFontStyle::BoldBit;
constexpr std::uint32_t Regular = CFSPdfFontStyle::RegularBit;
constexpr std::uint32_t Italic = CFSPdfFontStyle::ItalicBit;
constexpr std::uint32_t Upright = CFSPdfFontStyle::UprightBit;
constexpr std::uint32_t Serif = CFSPdfFontStyle::SerifBit;
constexpr std::uint32_t Sans = CFSPdfFontStyle::SansSerifBit;

TEST(FSPdfFontNameParser, ReadsTheSubsetTagTheFamilyAndTheStyleOfAName)
{
    struct CCase {
        const char16_t* name;
        const char16_t* baseName;
        const char16_t* familyPart;
        const char16_t* stylePart;
        const char16_t* family;
        const char16_t* baseFamily;
        std::uint32_t bits;
        bool isRecognized;
    };
    // In the first row the tag up to the plus sign goes, the hyphen parts family from style, and
    // the closing MT is dropped from the style part but stays in the base name. Rows that are not
    // recognized carry just the marks their words show, without Regular or Upright. Finding the
    // family is not enough to be recognized: Arial-Bd yields Arial and Helvetica, but its style
    // part is not understood.
    const CCase cases[] = {
        {u"ABCDEF+Arial-BoldMT", u"Arial-BoldMT", u"Arial", u"Bold", u"Arial", u"Helvetica", Bold | Upright | Sans,
         true},
        // Only six capitals make a subset tag; the name still tells the design.
        {u"abcdef+Arial", u"abcdef+Arial", u"abcdef+Arial", u"", u"abcdef+Arial", u"", Sans, false},
        {u"TimesNewRomanPS-ItalicMT", u"TimesNewRomanPS-ItalicMT", u"TimesNewRoman", u"Italic", u"Times New Roman",
         u"Times", Regular | Italic | Serif, true},
        // Short forms are read only in lower case.
        {u"Arial-bd", u"Arial-bd", u"Arial", u"bd", u"Arial", u"Helvetica", Bold | Upright | Sans, true},
        {u"Arial-Bd", u"Arial-Bd", u"Arial", u"Bd", u"Arial", u"Helvetica", Sans, false},
        // A foundry prefix goes only where a capital follows it.
        {u"AdvTimes-Bold", u"AdvTimes-Bold", u"Times", u"Bold", u"Times", u"Times New Roman", Bold | Upright | Serif,
         true},
        {u"Advent-Bold", u"Advent-Bold", u"Advent", u"Bold", u"Advent", u"", Bold, false},
        // A weight shortened into the family part still finds the family.
        {u"FuturaBk", u"FuturaBk", u"FuturaBk", u"", u"Futura", u"", Sans, true},
        // An unknown family keeps its part of the name, and the words of the whole name tell the design.
        {u"BlackGothicPoster-Wide", u"BlackGothicPoster-Wide", u"BlackGothicPoster", u"Wide", u"BlackGothicPoster", u"",
         Bold | Sans, false},
        {u"OldGaramondish", u"OldGaramondish", u"OldGaramondish", u"", u"OldGaramondish", u"", Serif, false},
        {u"", u"", u"", u"", u"", u"", 0, false},
    };
    for (const CCase& test : cases) {
        CFSPdfFontNameParser parser(nullptr, test.name);
        parser.Parse();
        const std::string name = Tsl::ToUtf8(test.name);
        EXPECT_EQ(parser.BaseName(), test.baseName) << name;
        EXPECT_EQ(parser.FamilyPart(), test.familyPart) << name;
        EXPECT_EQ(parser.StylePart(), test.stylePart) << name;
        EXPECT_EQ(parser.Family(), test.family) << name;
        EXPECT_EQ(parser.BaseFamily(), test.baseFamily) << name;
        EXPECT_EQ(parser.StyleBits(), test.bits) << name;
        EXPECT_EQ(parser.IsRecognized(), test.isRecognized) << name;
    }
}

TEST(FSPdfFontNameParser, GivesTheSubsetPrefixApart)
{
    CFSPdfFontNameParser parser(nullptr, u"ABCDEF+Arial-BoldMT");
    parser.Parse();
    EXPECT_EQ(parser.SubsetPrefix(), u"ABCDEF");
}

// Builds a style from a record with a scaling of 100 and the index 7; fields not set here keep
// their defaults.
CFSPdfFontStyle Parsed(const char* name, int size, int xHeight, PdfStyleFlags flags = {})
{
    CFSSerializedPdfFontStyle record;
    record.fontName = name;
    record.size = size;
    record.scaling = 100;
    record.xHeight = xHeight;
    record.flags = flags;
    return ParsePdfFontStyle(record, 7);
}

TEST(FSParsedPdfFontStyle, TakesTheXHeightOfTheFamilyElseABelievableStoredOne)
{
    // Arial's x-height is 518 per mille of the em.
    EXPECT_EQ(Parsed("Arial", 1100, 0).xHeight, 569);
    // For a family that is not known, a stored x-height is kept from a third to two thirds of the
    // size, both ends included: 400 and 800 for a size of 1200. One unit outside, it becomes 0.
    const std::pair<int, int> stored[] = {{400, 400}, {399, 0}, {800, 800}, {801, 0}};
    for (const auto& [xHeight, kept] : stored) {
        EXPECT_EQ(Parsed("Unheard-Of", 1200, xHeight).xHeight, kept) << xHeight;
    }
}

TEST(FSParsedPdfFontStyle, KeepsTheRecordAndAddsItsMarksToThoseOfTheName)
{
    // The name supplies Regular, Italic and Sans, the record Bold, Serif and Superscript. The
    // result is their union, even where two marks contradict each other.
    const CFSPdfFontStyle style = Parsed("ABCDEF+Arial-ItalicMT", 1100, 0,
                                         PdfStyleFlag::BoldFont | PdfStyleFlag::Serif | PdfStyleFlag::Superscript);
    EXPECT_EQ(style.index, 7U);
    EXPECT_EQ(style.pdfName, "ABCDEF+Arial-ItalicMT");
    EXPECT_EQ(style.unicodeName, u"ABCDEF+Arial-ItalicMT");
    EXPECT_EQ(style.baseFontName, u"Arial-ItalicMT");
    EXPECT_EQ(style.measures[CFSPdfFontStyle::ScaleMeasure], 100);
    // The name says regular, the record bold: both are kept.
    EXPECT_EQ(style.styleBits, Bold | Regular | Italic | Serif | Sans | CFSPdfFontStyle::SuperscriptBit);
    EXPECT_TRUE(style.isRecognized);
}

} // namespace
} // namespace Lumora
