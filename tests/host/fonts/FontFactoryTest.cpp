/*
 * Checks the font factory and its fonts against the families installed on the machine, so the
 * results depend on the font packages there. Create makes a new factory for each font, and the
 * tests share no state of their own.
 */
#include "host/fonts/FontFactory.h"
#include "host/fonts/FontFamilies.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using namespace Fonts;

Tsl::CPtr<IFont> Create(std::u16string_view name, Tsl::CFlags<FontStyle> style = {})
{
    return Tsl::MakeObject<CFontFactory>()->CreateFont(name, style);
}

int GlyphOf(const IFont& font, char32_t character)
{
    return font.FindGlyph(character, WritingMode::Horizontal);
}

TEST(FontFactory, OffersEveryFamilyWithABoldFaceThatIsHeavier)
{
    const auto names = Tsl::MakeObject<CFontFactory>()->GetFontNames();
    ASSERT_EQ(names.Size(), std::ssize(GetOfferedFontFamilies())) << "a font package is not installed";
    for (const auto& name : names) {
        SCOPED_TRACE(Tsl::ToUtf8(name));
        const auto regular = Create(name);
        EXPECT_EQ(regular->GetFamilyName(), name);
        EXPECT_FALSE(regular->GetMetrics().traits.HasAny(FontTrait::Bold | FontTrait::Italic));
        // Simulation is not allowed here, so a family without a bold face gives null and is passed
        // over.
        if (const auto bold = Create(name, FontStyle::Bold)) {
            EXPECT_GT(bold->GetGlyphStrokeInfo(GlyphOf(*bold, U'n')).stemThickness,
                      regular->GetGlyphStrokeInfo(GlyphOf(*regular, U'n')).stemThickness);
        }
    }
}

TEST(FontFactory, SimulatesAMissingFaceOnlyWhenAllowed)
{
    // Simulation makes up for a missing style, not for a missing family.
    EXPECT_EQ(Create(u"No Such Family", FontStyle::AllowSimulation), nullptr);
    EXPECT_EQ(Create(u"WenQuanYi Micro Hei", FontStyle::Bold), nullptr);
    const auto style = FontStyle::Bold | FontStyle::AllowSimulation;
    EXPECT_EQ(Create(u"WenQuanYi Micro Hei", style)->GetStyleFlags(), FontSimulation::Bold);
    // Arial has a bold face of its own, so nothing is simulated even though it may be.
    EXPECT_TRUE(Create(u"Arial", style)->GetStyleFlags().IsEmpty());
}

TEST(Font, GivesTheWellKnownMetricsOfArial)
{
    const auto font = Create(u"Arial");
    const CFontMetrics metrics = font->GetMetrics();
    EXPECT_EQ(metrics.traits, FontTrait::SansSerif);
    // Scaled to thousandths of the em, with the fraction dropped: at 2048 units to the em, an
    // ascent of 1854 gives 905.
    EXPECT_EQ(metrics.clipAscent * 1000 / metrics.unitsPerEm, 905);

    const CGlyphBox p = font->GetGlyphBox(GlyphOf(*font, U'p'));
    EXPECT_EQ(p.horizontalAdvance * 1000 / metrics.unitsPerEm, 556);
    EXPECT_LT(p.left + p.width, p.horizontalAdvance);
    // The top is measured upwards from the baseline, so a box higher than its top must extend
    // below it.
    EXPECT_GT(p.height, p.top) << "it reaches below the baseline";
}

TEST(Font, RefusesGlyphsThatItLacks)
{
    const auto font = Create(u"Courier New");
    EXPECT_EQ(GlyphOf(*font, U'一'), NoGlyph);
    // Looking up a missing character is no error, but measuring the result is. The next number is
    // beyond the 65535 that a glyph index in TrueType can reach.
    EXPECT_THROW(font->GetGlyphBox(NoGlyph), Tsl::CCheckException);
    EXPECT_THROW(font->GetGlyphStrokeInfo(1'000'000), Tsl::CCheckException);
}

} // namespace
} // namespace Host
