#include "fontstyles/formatting/FSFormattingVariants.h"

#include "fontstyles/text/FSText.h"
#include "tests/src/fonts/ClusterOfPage.h"
#include "tests/src/fonts/InstalledFonts.h"

#include <gtest/gtest.h>

#include <string>

namespace Lumora {
namespace {

class FSFormattingVariants : public testing::Test {
protected:
    // Each variant of the cluster as its first family and the characters that it covers.
    static std::string Variants(const CFSCluster& cluster)
    {
        std::string drawing;
        for (const CFSFormattingVariant* variant : cluster.formatting->variants) {
            std::u16string covered;
            for (const CFSTextRange& range : variant->ranges) {
                for (int index = range.begin; index < range.end; index++) {
                    covered += range.line->symbols[index].code;
                }
                covered += u'|';
            }
            drawing += Tsl::ToUtf8(variant->formatting.families[0].name) + " " + Tsl::ToUtf8(covered) + ";";
        }
        return drawing;
    }

    CInstalledFonts fonts;
};

TEST_F(FSFormattingVariants, TheReplacementFaceTakesTheLettersThatTheFaceLacksFromTheVariantsBeforeIt)
{
    const Typeset::CTexts lines{"The angle \xCE\xB1\xCE\xB2 and the ratio \xCF\x80 hold."};
    {
        // Cambria's stand-in has no Greek; Times New Roman's has. The bold variant covered "angle" and the Greek pair.
        const CClusterOfPage page(lines, u"Cambria");
        CFSCluster& cluster = page.Cluster();
        CFSFormattingVariant bold{{}, cluster.formatting->formatting};
        bold.ranges.Add({4, 12, cluster.ranges[0].line});
        bold.formatting.formatFlags |= FSFormattingFlag::Bold;
        CFSFormattingVariants::AddVariant(cluster.formatting->variants, bold);

        CFSFormattingVariants::AddReplacementFonts(fonts.Manager(), cluster);
        EXPECT_EQ(Variants(cluster), "Cambria angle |;Times New Roman \xCE\xB1\xCE\xB2|\xCF\x80|;");
    }
    const CClusterOfPage page(lines, u"Times New Roman");
    CFSFormattingVariants::AddReplacementFonts(fonts.Manager(), page.Cluster());
    EXPECT_EQ(Variants(page.Cluster()), "");
}

} // namespace
} // namespace Lumora
