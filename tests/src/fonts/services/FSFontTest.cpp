/*
 * Checks how a family entry gets its four faces and what a face derives from the host's answers:
 * its flags, design, CJK style and vertical measures. A test adds fake faces to the factory,
 * adjusts them and then builds an entry, which takes them through a guard over that factory. Faces
 * that the factory lacks are derived from those it has. The scaling of ascent and descent is also
 * tested alone, at a size that strains the arithmetic.
 */
#include "fonts/services/FSFont.h"
#include "fonts/services/FSFontEntry.h"
#include "tests/src/fonts/services/FakeFonts.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using Face = CFakeFontFactory::Face;
using Fonts::FontTrait;

// The factory is shared by the entries of a test, so a family must be added and adjusted before
// its entry is built.
struct FSFont : testing::Test {
    Tsl::CPtr<CFakeFontFactory> factory = Tsl::MakeObject<CFakeFontFactory>();
    Tsl::CHeapManager heap;

    CFSFontEntry Entry(std::u16string_view name)
    {
        return CFSFontEntry(CFSNormalFontFactoryGuard(factory, heap), name, name);
    }

    // A regular face of that name whose traits are given; with a CJK glyph when asked.
    CFakeFont& Family(std::u16string_view name, Tsl::CFlags<FontTrait> traits = {}, bool isCjk = false)
    {
        // The factory holds the font that is returned, so the reference stays good until the same
        // face is added again.
        factory->Add(name, {Face::Regular});
        CFakeFont& font = factory->Font(name, Face::Regular);
        font.metrics.traits = traits;
        if (isCjk) {
            font.With(U'\u4E00', 800, 900);
        }
        return font;
    }
};

// Weight is derived but slant is not: a lone bold face gives a regular one from the same file, yet
// no italics, while a regular and an italic face give all four.
TEST_F(FSFont, DerivesTheMissingWeightInTheSameSlant)
{
    factory->Add(u"Heavy", {Face::Bold});
    const CFSFontEntry heavy = Entry(u"Heavy");
    ASSERT_NE(heavy.Regular(), nullptr);
    EXPECT_TRUE(heavy.Regular()->Has(FSFontFlag::Simulated));
    EXPECT_FALSE(heavy.Regular()->Has(FSFontFlag::Bold));
    EXPECT_EQ(heavy.Regular()->FontFile(), heavy.Bold()->FontFile());
    EXPECT_EQ(heavy.Italic(), nullptr);
    EXPECT_EQ(heavy.BoldItalic(), nullptr);

    factory->Add(u"Light", {Face::Regular, Face::Italic});
    const CFSFontEntry light = Entry(u"Light");
    for (const CFSFont* derived : {light.Bold(), light.BoldItalic()}) {
        ASSERT_NE(derived, nullptr);
        EXPECT_TRUE(derived->Has(FSFontFlag::Bold) && derived->Has(FSFontFlag::Simulated));
    }
    EXPECT_TRUE(light.HasAllFaces());
    EXPECT_FALSE(light.Regular()->Has(FSFontFlag::Simulated));
}

TEST_F(FSFont, TakesTheDesignFromTheHostCorrectedByTheName)
{
    struct CCase {
        std::u16string_view name;
        Tsl::CFlags<FontTrait> traits;
        FSFontClass fontClass;
    };
    // The names overrule the host for Open Sans, Century Gothic and David. Where several traits
    // are set, handwriting wins over fixed pitch, and fixed pitch over serifs.
    for (const CCase& test : {CCase{u"Plain Serif", FontTrait::Serif, FSFontClass::Serif},
                              CCase{u"Open Sans", FontTrait::Serif, FSFontClass::SansSerif},
                              CCase{u"Century Gothic", FontTrait::Serif, FSFontClass::SansSerif},
                              CCase{u"David", FontTrait::SansSerif, FSFontClass::Serif},
                              CCase{u"Typewriter", FontTrait::FixedPitch | FontTrait::Serif, FSFontClass::FixedPitch},
                              CCase{u"Brush", FontTrait::Handwritten | FontTrait::FixedPitch, FSFontClass::Handwritten},
                              CCase{u"Nothing Known", {}, FSFontClass::Unknown}}) {
        SCOPED_TRACE(Tsl::ToUtf8(test.name));
        Family(test.name, test.traits);
        EXPECT_EQ(Entry(test.name).Regular()->FontClass(), test.fontClass);
    }
}

TEST_F(FSFont, TellsTheCjkStyleOfAFaceWithCjkGlyphsByTheWordsOfItsName)
{
    struct CCase {
        std::u16string_view name;
        bool isCjk;
        FSCjkStyle style;
    };
    // The style needs both a CJK glyph and a telling word: Plain has the glyph but no such word,
    // Gothic Sans the words but no glyph, and both get no style.
    for (const CCase& test :
         {CCase{u"Noto Sans CJK JP", true, FSCjkStyle::Gothic}, CCase{u"SimSun", true, FSCjkStyle::Ming},
          CCase{u"MingLiU", true, FSCjkStyle::Ming}, CCase{u"Mingti", true, FSCjkStyle::Ming},
          CCase{u"KaiTi", true, FSCjkStyle::Kai}, CCase{u"Some Serif", true, FSCjkStyle::Ming},
          CCase{u"Plain", true, FSCjkStyle::None}, CCase{u"Gothic Sans", false, FSCjkStyle::None}}) {
        SCOPED_TRACE(Tsl::ToUtf8(test.name));
        Family(test.name, FontTrait::Handwritten, test.isCjk);
        // The entry owns its faces.
        const CFSFontEntry entry = Entry(test.name);
        const CFSFont& font = *entry.Regular();
        EXPECT_EQ(font.CjkStyle(), test.style);
        // The host calls all these faces handwritten; a Kai face loses that flag, since its brush
        // look is the style itself.
        EXPECT_EQ(font.Has(FSFontFlag::Handwritten), test.style != FSCjkStyle::Kai);
    }
    // The host reports serifs here, but the name makes the face a sans serif.
    Family(u"Noto Sans CJK KR", FontTrait::Serif, true);
    const CFSFontEntry noto = Entry(u"Noto Sans CJK KR");
    EXPECT_FALSE(noto.Regular()->Has(FSFontFlag::Serif));
    EXPECT_TRUE(noto.Regular()->Has(FSFontFlag::SansSerif));
    EXPECT_EQ(noto.Regular()->WritingSystems(), 4096u);
}

TEST_F(FSFont, MeasuresItsVerticalExtentAndTheXHeight)
{
    CFakeFont& font = Family(u"Measured").With(U'x', 520, 530);
    // This replaces the metrics as a whole. With 2000 units per em the results are halves: the
    // ascent is 1800 / 2 = 900, and the line height is (1800 + 400 + 100) / 2 = 1150, from the
    // clip values and the line gap.
    font.metrics = {.weight = 700,
                    .unitsPerEm = 2000,
                    .clipAscent = 1800,
                    .clipDescent = 400,
                    .ascender = 1500,
                    .descender = -500,
                    .lineGap = 100};
    font.kind = Fonts::FontKind::PdfTextLayer;
    const CFSFontEntry entry = Entry(u"Measured");
    const CFSFont& measured = *entry.Regular();
    EXPECT_EQ(measured.Ascent(), 900);
    EXPECT_EQ(measured.LineHeight(), 1150);
    // The x-height is the height of the glyph, 530 / 2, and not its top, which would give 260.
    EXPECT_EQ(measured.XHeight(), 265);
    EXPECT_TRUE(measured.Has(FSFontFlag::BoldWeight) && measured.Has(FSFontFlag::PdfFont));

    // Without an x the face counts as having an x-height of half the em.
    Family(u"Without X");
    EXPECT_EQ(Entry(u"Without X").Regular()->XHeight(), 500);
}

TEST_F(FSFont, AFaceThatTheHostSimulatesSaysSo)
{
    factory->Add(u"Simulated", {Face::Regular, Face::Bold, Face::Italic});
    factory->Font(u"Simulated", Face::Bold).simulation = Fonts::FontSimulation::Bold;
    factory->Font(u"Simulated", Face::Italic).simulation = Fonts::FontSimulation::Italic;
    const CFSFontEntry entry = Entry(u"Simulated");
    // The flags are compared as a whole, so a further flag would fail the test as well as a
    // missing one.
    EXPECT_EQ(entry.Bold()->Flags(), FSFontFlag::Bold | FSFontFlag::Simulated);
    EXPECT_EQ(entry.Italic()->Flags(), FSFontFlag::Italic | FSFontFlag::Simulated);
    EXPECT_EQ(entry.BoldItalic()->Flags(), FSFontFlag::Italic | FSFontFlag::Bold | FSFontFlag::Simulated)
        << "derived from the italic";
}

// A damaged page can size a cluster at thousands of points; the ascent and descent of such a size still fit.
TEST(FSFontMetrics, ScaleTheAscentAndDescentOfAHugeSizeWithoutOverflow)
{
    const Fonts::CFontMetrics metrics{
        .unitsPerEm = 2048, .clipAscent = 1921, .clipDescent = 500, .ascender = 1854, .descender = -434};
    EXPECT_EQ(ScaleFontAscent(metrics, 1000), 937);
    // The product 1921 * 2272700 is 4365856700, beyond 32 bits, while the quotient fits easily.
    // Quotients are cut, not rounded: the first case gives 937 from 937.99.
    EXPECT_EQ(ScaleFontAscent(metrics, 2272700), 2131765);
    EXPECT_EQ(ScaleFontDescent(metrics, 2272700), 554858);
}

} // namespace
} // namespace Lumora
