/*
 * Checks how the measures of a glyph become per mille of the em, for normal, vertical and small
 * capital text, and how they are cached. A cache owns one calculator, which asks the fake font
 * through a file guard for the glyph, its box and its strokes. The answers are kept, whether a
 * glyph was measured, missing or could not be read. Tests alter the glyphs before the cache first
 * asks, and count the questions to see that it does not ask again.
 */
#include "fonts/services/FSSymbolMetricsCache.h"
#include "tests/src/fonts/services/FakeFonts.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

// A face of 2048 units per em whose ascent lies at 905 per mille.
constexpr int AscentPerMille = 905;

struct FSSymbolMetrics : testing::Test {
    Tsl::CPtr<CFakeFont> font = Tsl::MakeObject<CFakeFont>();
    Tsl::CHeapManager heap;

    FSSymbolMetrics()
    {
        font->metrics.unitsPerEm = 2048;
        font->glyphs[U'p'] = {
            .box = {.width = 900, .height = 1420, .left = 100, .top = 1400, .horizontalAdvance = 1139},
            .strokes = {.referenceSize = 100, .stemThickness = 80, .inkArea = 400}};
        font->glyphs[U'P'] = {
            .box = {.width = 1000, .height = 1400, .left = 150, .top = 1400, .horizontalAdvance = 1300},
            .strokes = {.referenceSize = 100, .stemThickness = 100, .inkArea = 900}};
        // The digit has the very glyph of the capital, copied here, so any difference between
        // their measures comes from the calculator.
        font->glyphs[U'1'] = font->glyphs[U'P'];
    }

    // The guards made here share one font, so the count of questions runs over all the caches of a
    // test.
    Tsl::CPtr<CFSFontFileGuard> File() { return Tsl::CPtr(new CFSFontFileGuard(font, heap)); }

    template<class Calculator>
    CFSSymbolMetricsCache Cache(bool isEmboldened = false)
    {
        return CFSSymbolMetricsCache(Tsl::MakeOwner<Calculator>(File(), isEmboldened, AscentPerMille));
    }
};

TEST_F(FSSymbolMetrics, GivesTheGlyphBoxPerMilleBelowTheAscentLine)
{
    auto cache = Cache<CFSNormalSymbolMetricsCalculator>();
    const CFSSymbolMetrics* p = cache.GetSymbolMetrics(u'p');
    ASSERT_NE(p, nullptr);
    // The values are cut one by one: the top is 905 - 683 = 222 and the bottom 222 + 693 = 915.
    // The right edge is 48 + 439 = 487, where scaling the sum of left and width would give 488.
    EXPECT_EQ((std::array{p->left, p->top, p->right, p->bottom, p->advance}), (std::array{48, 222, 487, 915, 556}));
    // sqrt(400) pixels of 100 per em, spread by 15 per cent; 8 pixels of stem, spread by a quarter.
    EXPECT_EQ(p->strokeThickness, 230);
    EXPECT_EQ(p->strokeWidth, 100);
}

TEST_F(FSSymbolMetrics, AnEmboldenedFaceHasThickerStrokesButTheSameBox)
{
    auto plain = Cache<CFSNormalSymbolMetricsCalculator>();
    auto emboldened = Cache<CFSNormalSymbolMetricsCalculator>(true);
    const CFSSymbolMetrics& p = *plain.GetSymbolMetrics(u'p');
    const CFSSymbolMetrics& bold = *emboldened.GetSymbolMetrics(u'p');
    EXPECT_EQ(bold.strokeThickness, 230 * 115 / 100);
    // The stem grows by 30 per cent from 100, while the thickness above grows by 15 per cent, from
    // 230 to 264.
    EXPECT_EQ(bold.strokeWidth, 130);
    EXPECT_EQ((std::array{bold.left, bold.top, bold.right, bold.bottom}),
              (std::array{p.left, p.top, p.right, p.bottom}));
}

TEST_F(FSSymbolMetrics, AnEmptyGlyphAndAMissingReferenceSizeStillGiveMeasures)
{
    font->glyphs[U'.'] = {.box = {.top = 10}, .strokes = {.referenceSize = 0, .stemThickness = 3, .inkArea = 0}};
    auto cache = Cache<CFSNormalSymbolMetricsCalculator>();
    const CFSSymbolMetrics& dot = *cache.GetSymbolMetrics(u'.');
    // Width, height and advance are at least 1, so code that divides by them does not meet a zero.
    EXPECT_EQ(dot.right - dot.left, 1);
    EXPECT_EQ(dot.bottom - dot.top, 1);
    EXPECT_EQ(dot.advance, 1);
    // A reference size of 0 counts as 1: the stem of 3 tenths is 300 per mille, and a quarter more
    // is 375.
    EXPECT_EQ(dot.strokeWidth, 375);
    EXPECT_EQ(dot.strokeThickness, 0);
}

TEST_F(FSSymbolMetrics, SmallCapitalsAreCapitalsShrunkToFourFifthsAboutTheBaseline)
{
    auto normal = Cache<CFSNormalSymbolMetricsCalculator>();
    auto smallCaps = Cache<CFSSmallCapSymbolMetricsCalculator>();
    const CFSSymbolMetrics& capital = *normal.GetSymbolMetrics(u'P');
    const CFSSymbolMetrics& small = *smallCaps.GetSymbolMetrics(u'p');
    // Adding 2 before the division by 5 rounds to the nearest: the capital's left is 73, and 294 /
    // 5 gives 58.
    EXPECT_EQ(small.left, (4 * capital.left + 2) / 5);
    EXPECT_EQ(small.advance, (4 * capital.advance + 2) / 5);
    EXPECT_EQ(small.bottom, capital.bottom) << "the baseline stays";
    // The height above the baseline shrinks from 683 to 546, so the top moves down from 222 to
    // 359.
    EXPECT_EQ(AscentPerMille - small.top, (4 * (AscentPerMille - capital.top) + 2) / 5);
    EXPECT_EQ(small.strokeThickness, (4 * capital.strokeThickness + 2) / 5);
    EXPECT_EQ(*smallCaps.GetSymbolMetrics(u'1'), *normal.GetSymbolMetrics(u'1')) << "a digit is its own capital";
    EXPECT_TRUE(smallCaps.HasSymbol(u'p'));
    // The font has no capital for this letter, so there is nothing to shrink.
    EXPECT_FALSE(smallCaps.HasSymbol(u'q'));
}

TEST_F(FSSymbolMetrics, AsksTheHostOnceAboutEveryCharacter)
{
    auto cache = Cache<CFSNormalSymbolMetricsCalculator>();
    EXPECT_EQ(cache.GetSymbolMetrics(u'q'), nullptr);
    EXPECT_FALSE(cache.HasSymbol(u'q'));
    const CFSSymbolMetrics* first = cache.GetSymbolMetrics(u'p');
    const int questions = font->glyphQuestions;
    // The same pointer must come back, so an entry stays in place when others are looked up.
    EXPECT_EQ(cache.GetSymbolMetrics(u'p'), first);
    EXPECT_EQ(cache.GetSymbolMetrics(u'q'), nullptr);
    EXPECT_EQ(font->glyphQuestions, questions);
}

TEST_F(FSSymbolMetrics, AGlyphThatTheHostCannotMeasureIsThereButHasNoMetrics)
{
    // The font still finds this glyph but throws when asked for its box; the cache must turn that
    // into a null result.
    font->glyphs[U'p'].isBroken = true;
    auto cache = Cache<CFSNormalSymbolMetricsCalculator>();
    EXPECT_EQ(cache.GetSymbolMetrics(u'p'), nullptr);
    EXPECT_TRUE(cache.HasSymbol(u'p'));
    const int questions = font->glyphQuestions;
    EXPECT_EQ(cache.GetSymbolMetrics(u'p'), nullptr);
    EXPECT_EQ(font->glyphQuestions, questions) << "the failure is kept";
}

TEST_F(FSSymbolMetrics, AVerticalGlyphHasItsBoxTurned)
{
    font->glyphs[U'p'].box.verticalLeft = 200;
    font->glyphs[U'p'].box.verticalTop = 300;
    font->glyphs[U'p'].box.verticalAdvance = 2048;
    auto cache = Cache<CFSVerticalSymbolMetricsCalculator>();
    const CFSSymbolMetrics& p = *cache.GetSymbolMetrics(u'p');
    EXPECT_EQ(p.advance, 1000);
    // The glyph lies on its side: its width of 900 now runs upwards from its vertical left, so the
    // top is 905 - 537 = 368, and the height of 1420 becomes the width.
    EXPECT_EQ(p.top, AscentPerMille - (200 + 900) * 1000 / 2048);
    EXPECT_EQ(p.left, 300 * 1000 / 2048);
    EXPECT_EQ(p.bottom - p.top, 900 * 1000 / 2048);
    EXPECT_EQ(p.right - p.left, 1420 * 1000 / 2048);
}

} // namespace
} // namespace Lumora
