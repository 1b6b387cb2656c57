/*
 * Checks the votes for missing glyphs, for scripts and for design, on fake faces whose glyphs,
 * traits and simulation the tests set themselves. Family adds a family to the shared factory, and
 * Coverage, Scripts and Design then look it up by name through Candidate, run one assessor on it
 * and return one vote. These three build a new font entry at every call, so a change to the query
 * or to a fake face between two calls is seen by the next.
 */
#include "fonts/detection/FSFontAssessorByCoverage.h"
#include "fonts/detection/FSFontAssessorByScripts.h"
#include "fonts/families/FSFontWritingSystems.h"
#include "fonts/services/FSFontEntry.h"
#include "host/objects/HostClasses.h"
#include "tests/src/fonts/services/FakeFonts.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using Face = CFakeFontFactory::Face;
using namespace FontWritingSystem;

// Fake families of four faces, whose regular face draws what the test gives it.
struct FSFontAssessors : testing::Test {
    Tsl::CPtr<CFakeFontFactory> factory = Tsl::MakeObject<CFakeFontFactory>();
    Tsl::CHeapManager heap;
    std::vector<std::unique_ptr<CFSFontEntry>> entries;
    CFSClusterFontQuery cluster{.writing = FSClusterWriting::European};

    FSFontAssessors() { Host::RegisterHostClasses(); }

    CFakeFont& Family(std::u16string_view name)
    {
        // The caller gets the regular face to draw on; the other three are there so that the
        // family counts as complete.
        factory->Add(name, {Face::Regular, Face::Bold, Face::Italic, Face::BoldItalic});
        return factory->Font(name, Face::Regular);
    }

    CFSFontVariant Candidate(std::u16string_view name)
    {
        // The candidate is returned to the caller while its font belongs to the entry, so the
        // entry is kept in the fixture.
        entries.push_back(std::make_unique<CFSFontEntry>(CFSNormalFontFactoryGuard(factory, heap), name, name));
        return CFSFontVariant{.font = entries.back()->Regular()};
    }

    int Coverage(std::u16string_view name)
    {
        CFSFontVariant candidate = Candidate(name);
        CFSFontAssessorByCoverage(cluster).Assess(candidate);
        return candidate.GetVote(FSFontVote::MissingGlyphs);
    }

    int Scripts(std::u16string_view name)
    {
        CFSFontVariant candidate = Candidate(name);
        CFSFontVariant* candidates[] = {&candidate};
        CFSFontAssessorByScripts(cluster).AssessScripts(candidates);
        return candidate.GetVote(FSFontVote::Scripts);
    }

    int Design(std::u16string_view name)
    {
        CFSFontVariant candidate = Candidate(name);
        CFSFontAssessorByScripts(cluster).AssessDesign(candidate);
        return candidate.GetVote(FSFontVote::Design);
    }
};

TEST_F(FSFontAssessors, AMissingLetterCostsMoreThanAnyNumberOfMissingSigns)
{
    cluster.characters = Tsl::CUnicodeSet(u"abcdefg.,;!\uFFFD ");
    Family(u"Complete");
    for (const char16_t character : cluster.characters) {
        factory->Font(u"Complete", Face::Regular).With(character, 500, 500);
    }
    CFakeFont& withoutSigns = Family(u"Without Signs");
    CFakeFont& withoutLetters = Family(u"Without Five Letters");
    for (const char16_t character : std::u16string_view(u"abcdefg")) {
        withoutSigns.With(character, 500, 500);
    }
    // Two of the seven letters and all the signs are drawn, which leaves five letters missing.
    withoutLetters.With(u'a', 500, 500).With(u'b', 500, 500);
    for (const char16_t character : std::u16string_view(u".,;!")) {
        withoutLetters.With(character, 500, 500);
    }
    EXPECT_EQ(Coverage(u"Complete"), 0);
    // Four missing signs cost one each and 40 together; the single rare ideograph of the next test
    // costs 1 + 40 in the same way.
    EXPECT_EQ(Coverage(u"Without Signs"), -(4 + 40)) << "neither the blank nor the unread mark counts";
    // One missing letter costs 100 in the next test, so the cost does not grow in step with their
    // number.
    EXPECT_EQ(Coverage(u"Without Five Letters"), -300);
}

TEST_F(FSFontAssessors, AJapaneseFontMayLackRareIdeographs)
{
    cluster.writing = FSClusterWriting::Hieroglyph;
    cluster.isJapaneseOnly = true;
    // An everyday ideograph, a rare one and a kana. Everyday lacks just the rare one, which is
    // forgiven like a sign as long as the text is Japanese only.
    cluster.characters = Tsl::CUnicodeSet(u"\u65E5\u9F98\u3042");
    Family(u"Everyday").With(u'\u65E5', 800, 900).With(u'\u3042', 800, 900);
    EXPECT_EQ(Coverage(u"Everyday"), -(1 + 40));
    Family(u"Without Kana").With(u'\u65E5', 800, 900);
    // The rare ideograph is missing here too, but its 41 is not added to the 100 for the kana.
    EXPECT_EQ(Coverage(u"Without Kana"), -100);
    cluster.isJapaneseOnly = false;
    EXPECT_EQ(Coverage(u"Everyday"), -100);
}

TEST_F(FSFontAssessors, PreferTheCommonFamiliesForEuropeanText)
{
    // The faces get no glyphs and differ in nothing but their names, so the votes up to the change
    // of traits below rest on the names.
    for (const std::u16string_view name : {u"Arial", u"Arial Unicode MS", u"Impact", u"SimHei", u"Unheard Of"}) {
        Family(name);
    }
    EXPECT_EQ(Scripts(u"Arial"), 30);
    EXPECT_EQ(Scripts(u"Arial Unicode MS"), 0);
    EXPECT_EQ(Scripts(u"Impact"), -50);
    EXPECT_EQ(Scripts(u"SimHei"), -200) << "a Chinese font without Latin letters";
    EXPECT_EQ(Scripts(u"Unheard Of"), 0);
    factory->Font(u"Unheard Of", Face::Regular).metrics.traits = Fonts::FontTrait::HasVerticalMetrics;
    EXPECT_EQ(Scripts(u"Unheard Of"), -30);
}

TEST_F(FSFontAssessors, PreferAFontOfTheScriptsOfCjkText)
{
    for (const std::u16string_view name : {u"SimSun", u"MS Mincho", u"Arial Unicode MS", u"Arial"}) {
        Family(name);
    }
    cluster.pageScripts = SimplifiedChinese;
    cluster.scriptMask = SimplifiedChinese;
    cluster.writing = FSClusterWriting::Hieroglyph;
    EXPECT_EQ(Scripts(u"SimSun"), 50 + 10);
    EXPECT_EQ(Scripts(u"MS Mincho"), -50) << "a Japanese font on Chinese pages";
    EXPECT_EQ(Scripts(u"Arial Unicode MS"), -250);
    EXPECT_EQ(Scripts(u"Arial"), 0) << "the families of European text count for nothing here";
    // The scripts stay Chinese and only the writing changes: Arial gets its European vote back,
    // while the Japanese font keeps its penalty.
    cluster.writing = FSClusterWriting::European;
    EXPECT_EQ(Scripts(u"Arial"), 30);
    EXPECT_EQ(Scripts(u"MS Mincho"), -50);
}

TEST_F(FSFontAssessors, DisfavourFacesOfSmallOrFlatSmallLetters)
{
    // An xHeight of 0 stands for a face that draws neither x nor X.
    struct CCase {
        int xHeight;
        int capitalHeight;
        int design;
    };
    // Heights per mille; the fake faces have 1000 units per em.
    for (const CCase& test : {CCase{0, 0, -100 - 50}, CCase{500, 700, 0}, CCase{350, 700, -50 - 50},
                              CCase{500, 960, (1750 - 1920) * 50 / 250}, CCase{500, 540, -50}}) {
        // Packs both heights into one number, so that 500 and 700 show as 5000700 when a case
        // fails.
        SCOPED_TRACE(test.xHeight * 10000 + test.capitalHeight);
        // Design adds one entry per case, so the letter moves on from A and no two cases share a
        // family.
        const std::u16string name = u"Face " + std::u16string(1, static_cast<char16_t>(u'A' + entries.size()));
        CFakeFont& face = Family(name);
        if (test.xHeight > 0) {
            face.With(u'x', test.xHeight, test.xHeight).With(u'X', test.capitalHeight, test.capitalHeight);
        }
        // The capitals are measured in per mille of the small letters. 960 over 500 gives 1920,
        // which is 170 above 1750 and costs 170 * 50 / 250 = 34. 700 over 350 gives 2000 and costs
        // the full 50, with 50 more for the low x-height.
        EXPECT_EQ(Design(name), test.design);
    }
}

TEST_F(FSFontAssessors, DisfavourIncompleteSimulatedAndHandwrittenFaces)
{
    factory->Add(u"Upright Only", {Face::Regular});
    factory->Font(u"Upright Only", Face::Regular).With(u'x', 500, 500).With(u'X', 700, 700);
    factory->Font(u"Upright Only", Face::Regular).metrics.traits = Fonts::FontTrait::Handwritten;
    // The heights are those that cost nothing in the test above, so the sum comes from the missing
    // faces and the handwritten trait.
    EXPECT_EQ(Design(u"Upright Only"), -100 - 50);
    Family(u"Simulated").With(u'x', 500, 500).With(u'X', 700, 700).simulation = Fonts::FontSimulation::Italic;
    EXPECT_EQ(Design(u"Simulated"), -20);
}

} // namespace
} // namespace Lumora
