#include "fonts/detection/FSEmbeddedFont.h"

#include "host/fonts/Font.h"
#include "host/fonts/FontFamilies.h"
#include "host/ocr/LetterMeasures.h"
#include "tests/src/fonts/ClusterOfPage.h"
#include "tests/src/fonts/InstalledFonts.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

namespace Lumora {
namespace {

const Typeset::CTexts Prose = {"The harbour master keeps a record of every vessel", "that comes in, with its cargo",
                               "and the name of its master as he gives it."};

class FSEmbeddedFont : public testing::Test {
protected:
    // The candidates of the regular faces of the families, scaled to the cluster's letters, after the shape tests.
    std::vector<CFSFontVariant> Assessed(const CFSCluster& cluster, const std::vector<std::u16string_view>& families,
                                         Tsl::rational* weight = nullptr) const
    {
        std::vector<CFSFontVariant> candidates = fonts.Candidates(cluster, families);
        const CFSEmbeddedFont assessor(cluster);
        assessor.Assess(CInstalledFonts::PointersTo(candidates));
        if (weight != nullptr) {
            *weight = assessor.Weight();
        }
        return candidates;
    }

    static int ShapeVotes(const CFSFontVariant& candidate)
    {
        return candidate.GetVote(FSFontVote::LetterProportions) + candidate.GetVote(FSFontVote::StrokeWeight) +
               candidate.GetVote(FSFontVote::Sizes);
    }

    // The letters of the cluster as measured, but narrower by the factor.
    static void Narrow(CFSCluster& cluster, double factor)
    {
        CFSSymbolStatistics narrowed;
        for (const auto& [code, record] : cluster.symbolStatistics.GetRecords()) {
            CFSSymbolStatisticsRecord copy = record;
            copy.meanWidth = static_cast<int>(record.meanWidth * factor);
            narrowed.AddRecord(copy);
        }
        cluster.symbolStatistics = narrowed;
    }

    CInstalledFonts fonts;
};

TEST_F(FSEmbeddedFont, FavoursTheFaceWhoseLettersHaveTheClustersShapes)
{
    for (const std::string_view family : {"Times New Roman", "Arial", "Courier New"}) {
        const CClusterOfPage page(Prose, Tsl::FromUtf8(family), 1100, {}, {.family = family, .size = 11});
        Tsl::rational weight;
        const std::vector<CFSFontVariant> candidates =
            Assessed(page.Cluster(), {u"Times New Roman", u"Arial", u"Courier New"}, &weight);
        EXPECT_EQ(weight, 1) << family;
        const auto best = std::ranges::max_element(candidates, {}, ShapeVotes);
        EXPECT_EQ(best->font->FamilyName(), Tsl::FromUtf8(family));
        for (const CFSFontVariant& candidate : candidates) {
            EXPECT_EQ(candidate.horizontalScale, CFSFontVariant::PlainScale) << family;
        }
    }
}

TEST_F(FSEmbeddedFont, ReadsTheStrokesOfAFacesGlyphsAsThoseOfTheSameLettersPrinted)
{
    // The stroke test holds each glyph's stroke against the root of the ink of the letters on the page. Read thicker
    // than the same letters print, every face would seem too heavy for its own text, and the faces of the thinnest
    // strokes would win on every page.
    constexpr double PixelsPerEm = 46; // 11 pt at 300 dpi
    constexpr double Tolerance = 0.05;
    for (const std::string_view family : {"CMU Concrete", "CMU Serif", "Times New Roman", "DejaVu Serif", "Arial"}) {
        const CFSFont& face = *fonts.Manager().GetFontList(false).FindEntry(Tsl::FromUtf8(family))->Regular();
        const Tsl::CPtr<Host::CFont> host = Host::CFont::Open(*Host::FindFontFamily(family), {});
        for (const char32_t letter : std::u32string_view(U"aemno")) {
            const CFSSymbolMetrics& glyph =
                *face.GetSymbolMetricsCache(false, false).GetSymbolMetrics(static_cast<char16_t>(letter));
            const Host::CGlyphImage printed =
                host->Print(host->FindGlyph(letter, Fonts::WritingMode::Horizontal), PixelsPerEm, 0);
            const double printedStroke =
                std::sqrt(Host::OwnLevel(Host::MeasureLetter(printed.View(), letter)->strokes).inkArea);
            EXPECT_NEAR(glyph.strokeThickness * PixelsPerEm / 1000 / printedStroke, 1, Tolerance)
                << family << " " << static_cast<char>(letter);
        }
    }
}

TEST_F(FSEmbeddedFont, WeighsTheTestsByTheLettersThatTellTheShapes)
{
    // Thin letters and signs are never compared; two wide letters give two fifths of the weight.
    const CClusterOfPage thin({"il il, il. lili; iii"}, u"Arial", 1100, {}, {.family = "Arial", .size = 11});
    Tsl::rational weight = 1;
    const std::vector<CFSFontVariant> untouched = Assessed(thin.Cluster(), {u"Arial"}, &weight);
    EXPECT_EQ(weight, 0);
    EXPECT_EQ(ShapeVotes(untouched[0]), 0);
}

TEST_F(FSEmbeddedFont, NarrowsTheFaceOfClearlyNarrowerLettersOnlyWhereItTrustsThem)
{
    struct CCase {
        double factor;
        int scale;
    };
    // Arial's letters as typeset are a few per cent narrower than its glyphs; the factors aim at the middle of a band.
    for (const auto& [factor, scale] : {CCase{0.8, 800}, CCase{0.62, 600}, CCase{0.4, 500}, CCase{0.9, 1000}}) {
        const CClusterOfPage page(Prose, u"Arial", 1100, {}, {.family = "Arial", .size = 11});
        Narrow(page.Cluster(), factor);
        const std::vector<CFSFontVariant> candidates = Assessed(page.Cluster(), {u"Arial"});
        EXPECT_EQ(candidates[0].horizontalScale, scale) << factor;
        EXPECT_LT(candidates[0].GetVote(FSFontVote::LetterProportions), 0) << factor;
    }
    // Two characters at 11 pt weigh two fifths, and are too small to be trusted with a scale.
    const CClusterOfPage small({"momo ommo moom"}, u"Arial", 1100, {}, {.family = "Arial", .size = 11});
    Narrow(small.Cluster(), 0.6);
    Tsl::rational weight;
    const std::vector<CFSFontVariant> candidates = Assessed(small.Cluster(), {u"Arial"}, &weight);
    EXPECT_EQ(weight, Tsl::rational(2, 5));
    EXPECT_EQ(candidates[0].horizontalScale, CFSFontVariant::PlainScale);
}

} // namespace
} // namespace Lumora
