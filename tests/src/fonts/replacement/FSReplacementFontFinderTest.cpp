/*
 * Checks which characters of a cluster get another family, which family that is and in what size.
 * A test hands text, a family and a size to one helper, which builds a page, runs the finder over
 * its cluster and flattens the answer into a string to compare. The fonts are those of the host,
 * so the expected names and sizes hold for that set of fonts.
 */
#include "fonts/replacement/FSReplacementFontFinder.h"

#include "tests/src/fonts/ClusterOfPage.h"
#include "tests/src/fonts/InstalledFonts.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

// One cluster of all the text of a page, in a formatting of the given family and size, over the host's fonts.
class FSReplacementFontFinder : public testing::Test {
protected:
    // The exception, drawn as its family, its size and the characters that it covers.
    std::string Replace(const Typeset::CTexts& lines, std::u16string_view family, int size = 1100)
    {
        // The old page goes before the new one is built; the assignment alone would keep both
        // alive for a while.
        page.reset();
        page = std::make_unique<CClusterOfPage>(lines, family, size);
        const auto variant = CFSReplacementFontFinder(*fontsManager, page->Cluster()).FindReplacements();
        if (!variant) {
            return "none";
        }
        std::u16string covered;
        for (const CFSTextRange& range : variant->ranges) {
            for (int index = range.begin; index < range.end; index++) {
                covered += range.line->symbols[index].code;
            }
            covered += u'|';
        }
        const auto& families = variant->formatting.families;
        EXPECT_EQ(families[1], families[0]);
        EXPECT_EQ(families[2].name, families[0].name) << "the PDF family was that of the others";
        return Tsl::ToUtf8(families[0].name) + " " + std::to_string(families[0].size) + " " + Tsl::ToUtf8(covered);
    }

    // The manager pointer is taken from this member, so the fonts must be declared before it.
    CInstalledFonts fonts;
    const CFSFontsManager* fontsManager = &fonts.Manager();
    std::unique_ptr<CClusterOfPage> page;
};

TEST_F(FSReplacementFontFinder, GivesTheLettersThatTheFamilyLacksADefaultFamilyOfItsDesign)
{
    // Cambria's stand-in has no Greek; Times New Roman's has.
    EXPECT_EQ(Replace({"The angle \xCE\xB1\xCE\xB2 and the ratio \xCF\x80 hold."}, u"Cambria"),
              "Times New Roman 1100 \xCE\xB1\xCE\xB2|\xCF\x80|");
    EXPECT_EQ(Replace({"The angle \xCE\xB1\xCE\xB2 and the ratio \xCF\x80 hold."}, u"Times New Roman"), "none");
}

TEST_F(FSReplacementFontFinder, MatchesTheSizeToTheXHeightInHalfPointsBelowTenPointsAndWholePointsAbove)
{
    const CFSFontList& list = fontsManager->GetFontList(false);
    const int own = list.FindEntry(u"Cambria")->Regular()->XHeight();
    const int best = list.FindEntry(u"Times New Roman")->Regular()->XHeight();
    ASSERT_EQ(std::pair(own, best), std::pair(467, 458));
    // The matched size is own * size / best, rounded and then held between 400 and 10000: 980
    // gives 999 and so 1000, 900 gives 917 and so 900, 300 gives 305 but is raised to 400.
    for (const auto& [size, matched] : {std::pair{1100, 1100}, {980, 1000}, {900, 900}, {300, 400}, {20000, 10000}}) {
        EXPECT_EQ(Replace({"\xCE\xB1"}, u"Cambria", size), "Times New Roman " + std::to_string(matched) + " \xCE\xB1|")
            << own * size / best;
    }
}

TEST_F(FSReplacementFontFinder, GivesEveryDrawnCharacterTheFirstDefaultFamilyThatHasThemAllWhenItsFamilyIsMissing)
{
    // A missing family has no x-height to match, so the size stays 1234. The space is not drawn
    // and splits the ranges.
    EXPECT_EQ(Replace({"Plain words."}, u"No Such Family", 1234), "Arial 1234 Plain|words.|");
}

} // namespace
} // namespace Lumora
