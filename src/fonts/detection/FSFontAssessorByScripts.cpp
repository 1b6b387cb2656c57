/*
 * Rates fonts by fixed votes for their writing systems, family name and glyph proportions.
 * AssessScripts sends each candidate through RateScripts, which hands clusters of hieroglyphs on
 * pages with CJK scripts to RateCjkScripts; AssessDesign works separately, on one candidate at a
 * time. Both add to the vote that is already there, so running either twice on a candidate counts
 * its rating twice.
 */
#include "fonts/detection/FSFontAssessorByScripts.h"

#include "fonts/families/FSFontWritingSystems.h"
#include "fonts/services/FSFontEntry.h"

#include <algorithm>

namespace Lumora {

namespace {

using namespace FontWritingSystem;

constexpr std::uint32_t CjkScripts = SimplifiedChinese | TraditionalChinese | Japanese | Korean;

struct CFamilyVote {
    std::u16string_view name;
    int vote;
};

// Families that European text is most often set in.
constexpr CFamilyVote PreferredFamilies[] = {
    {u"Calibri", 15},         {u"Cambria", 15},           {u"Arial", 30},        {u"Arial Unicode MS", 0},
    {u"Times New Roman", 30}, {u"Courier New", 20},       {u"Times", 20},        {u"Helvetica", 20},
    {u"Georgia", 10},         {u"Palatino Linotype", 10}, {u"Book Antiqua", 10}, {u"Verdana", 10},
    {u"Tahoma", 10},          {u"Gill Sans MT", 3},       {u"Rockwell", 3},      {u"Abadi MT Condensed", 3},
    {u"Tw Cen MT", 3},        {u"News Gothic MT", 3},     {u"Bodoni MT", 3},     {u"Candara", 3},
};

struct CScriptFamily {
    std::uint32_t script;
    std::u16string_view name;
};

constexpr CScriptFamily PreferredCjkFamilies[] = {
    {SimplifiedChinese, u"SimSun"},
    {TraditionalChinese, u"MingLiU"},
    {Japanese, u"MS Mincho"},
    {Korean, u"Batang"},
};

// Votes of the writing systems.
constexpr int ForeignCjkFont = -50;
constexpr int BroadFontInCjkText = -250;
constexpr int CoveringCjkFont = 50;
constexpr int PreferredCjkFont = 10;
constexpr int CjkFontWithoutLatin = -200;
constexpr int VerticalFontInLatinText = -30;
constexpr int DisplayFont = -50;
constexpr std::u16string_view BroadFamily = u"Arial Unicode MS";
constexpr std::u16string_view DisplayFamily = u"Impact";

// Votes of the design.
constexpr int SimulatedFace = -20;
constexpr int IncompleteFamily = -100;
constexpr int HandwrittenFace = -50;
// Small letters of a height below the first are poor, below the second doubtful.
constexpr int PoorXHeight = 300;
constexpr int FairXHeight = 400;
constexpr int XHeightPenalty = -50;
constexpr int XHeightWeight = 2;
// Capitals and small letters of nearly one height, or capitals twice as high.
constexpr int FlatCapitalsTenths = 9;
constexpr int CapitalsRatioFrom = 1750;
constexpr int CapitalsRatioTo = 2000;
constexpr int CapitalsPenalty = -50;

int FindPreferredVote(std::u16string_view name)
{
    // The name must match exactly; a family that is not listed gets 0.
    const auto* found = std::ranges::find(PreferredFamilies, name, &CFamilyVote::name);
    return found != std::end(PreferredFamilies) ? found->vote : 0;
}

int GlyphHeight(const CFSFont& font, char16_t character)
{
    // A missing glyph has height 0, which the design ratings below treat as a very small letter.
    const CFSSymbolMetrics* metrics = font.GetSymbolMetricsCache(false, false).GetSymbolMetrics(character);
    return metrics != nullptr ? metrics->bottom - metrics->top : 0;
}

} // namespace

void CFSFontAssessorByScripts::AssessScripts(std::span<CFSFontVariant* const> candidates) const
{
    for (CFSFontVariant* candidate : candidates) {
        candidate->Vote(FSFontVote::Scripts) += RateScripts(*candidate->font);
    }
}

int CFSFontAssessorByScripts::RateScripts(const CFSFont& font) const
{
    const std::uint32_t covered = font.WritingSystems();
    const std::u16string_view name = font.Entry().DisplayName();
    int rating = 0;
    // Three cases: hieroglyphs on a page with CJK scripts have rules of their own, other text on
    // such a page is only kept from fonts of foreign CJK scripts, and on pages without CJK scripts
    // the CJK fonts themselves are voted down.
    if ((cluster.pageScripts & CjkScripts) != 0) {
        if (cluster.IsHieroglyph()) {
            // Returns at once, so the votes for families preferred in European text do not reach
            // hieroglyphs.
            return RateCjkScripts(font);
        }
        if ((covered & CjkScripts) != 0 && (covered & cluster.pageScripts) == 0) {
            rating = ForeignCjkFont;
        }
    } else if (covered != 0 && (covered & CjkScripts) != 0 && (covered & Latin) == 0) {
        // The larger penalty is tested first and the two do not add up: a CJK font without Latin
        // gets -200 even if it has vertical metrics too.
        rating = CjkFontWithoutLatin;
    } else if (font.Has(FSFontFlag::VerticalMetrics)) {
        rating = VerticalFontInLatinText;
    }
    // Clusters whose writing is still undefined are treated like European ones here.
    if (cluster.writing == FSClusterWriting::Undefined || cluster.IsEuropean()) {
        rating += FindPreferredVote(name);
    }
    if (name == DisplayFamily) {
        rating += DisplayFont;
    }
    return rating;
}

int CFSFontAssessorByScripts::RateCjkScripts(const CFSFont& font) const
{
    const std::uint32_t covered = font.WritingSystems();
    const std::u16string_view name = font.Entry().DisplayName();
    // The penalty looks at the scripts of the whole page, while the gains below look at the
    // cluster's own scripts.
    int rating = (covered & CjkScripts) != 0 && (covered & cluster.pageScripts) == 0 ? ForeignCjkFont : 0;
    if (name == BroadFamily) {
        rating += BroadFontInCjkText;
    }
    // One script in common is enough. A covering MS Mincho in a Japanese cluster gets 50 + 10 =
    // 60, while a covering Arial Unicode MS still ends at 50 - 250 = -200.
    if ((covered & cluster.scriptMask) != 0) {
        rating += CoveringCjkFont;
    }
    const bool isPreferred = std::ranges::any_of(PreferredCjkFamilies, [this, name](const CScriptFamily& family) {
        return (cluster.scriptMask & family.script) != 0 && family.name == name;
    });
    if (isPreferred) {
        rating += PreferredCjkFont;
    }
    if (name == DisplayFamily) {
        rating += DisplayFont;
    }
    return rating;
}

void CFSFontAssessorByScripts::AssessDesign(CFSFontVariant& candidate) const
{
    const CFSFont& font = *candidate.font;
    int rating = 0;
    if (font.Has(FSFontFlag::Simulated)) {
        rating += SimulatedFace;
    }
    if (!font.Entry().HasAllFaces()) {
        rating += IncompleteFamily;
    }
    if (font.Has(FSFontFlag::Handwritten)) {
        rating += HandwrittenFace;
    }
    const int xHeight = GlyphHeight(font, u'x');
    // The rating is doubled, so small letters of poor height cost 100 in all. A font without an x
    // counts as height 0 and loses the same.
    rating += XHeightWeight * RateXHeight(xHeight);
    if (cluster.IsEuropean()) {
        rating += RateCapitals(xHeight, GlyphHeight(font, u'X'));
    }
    candidate.Vote(FSFontVote::Design) += rating;
}

int CFSFontAssessorByScripts::RateXHeight(int xHeight)
{
    if (xHeight <= PoorXHeight) {
        return XHeightPenalty;
    }
    if (xHeight < FairXHeight) {
        // Rises in a straight line from -50 at height 300 to 0 at height 400, so there is no jump
        // at either end: a height of 350 gives 50 * 50 / 100 - 50 = -25.
        return (xHeight - PoorXHeight) * -XHeightPenalty / (FairXHeight - PoorXHeight) + XHeightPenalty;
    }
    return 0;
}

int CFSFontAssessorByScripts::RateCapitals(int xHeight, int capitalHeight)
{
    int rating = 0;
    // In whole numbers, this asks whether the small letter has at least nine tenths of the
    // capital's height: 460 against 500 does, since 4600 >= 4500.
    if (xHeight * 10 >= capitalHeight * FlatCapitalsTenths) {
        rating += CapitalsPenalty;
    }
    // The divisor is kept at 1 or more for fonts whose x is missing.
    const int ratio = 1000 * capitalHeight / std::max(xHeight, 1);
    if (ratio > CapitalsRatioFrom && ratio < CapitalsRatioTo) {
        // The penalty grows from 0 at a ratio of 1750 to -50 at 2000. Heights of 700 and 380 give
        // a ratio of 1842 and (1750 - 1842) * 50 / 250 = -18.
        rating += (CapitalsRatioFrom - ratio) * -CapitalsPenalty / (CapitalsRatioTo - CapitalsRatioFrom);
    } else if (ratio >= CapitalsRatioTo) {
        rating += CapitalsPenalty;
    }
    return rating;
}

} // namespace Lumora
