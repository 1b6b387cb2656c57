/*
 * Checks how parts of a cluster get a formatting that differs from the main one. One test adds a
 * replacement face for letters that the cluster's face lacks, the other rebuilds the parts of a
 * shortened text from a list of exceptions. Both put the outcome into the cluster's variants and
 * draw these as one string, where each variant shows its family and its characters. Where variants
 * overlap, the later one wins, so their order matters.
 */
#include "fontstyles/formatting/FSFormattingVariants.h"

#include "fontstyles/text/FSText.h"
#include "tests/src/fonts/ClusterOfPage.h"
#include "tests/src/fonts/InstalledFonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
                // The bar closes a range, so "ab|c|" is two ranges and "abc|" is one.
                covered += u'|';
            }
            // Flags are not drawn: a bold variant looks the same as a plain one of its family.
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
        // Positions 4 to 11, the end being exclusive: "angle", a space and the two Greek letters
        // at 10 and 11.
        bold.ranges.Add({4, 12, cluster.ranges[0].line});
        bold.formatting.formatFlags |= FSFormattingFlag::Bold;
        CFSFormattingVariants::AddVariant(cluster.formatting->variants, bold);

        CFSFormattingVariants::AddReplacementFonts(fonts.Manager(), cluster);
        // The bold variant shrinks from 4–12 to 4–10 and keeps its space, while the Greek pair
        // moves to the new variant. The single letter further on, which no variant covered, joins
        // it as a second range.
        EXPECT_EQ(Variants(cluster), "Cambria angle |;Times New Roman \xCE\xB1\xCE\xB2|\xCF\x80|;");
    }
    const CClusterOfPage page(lines, u"Times New Roman");
    CFSFormattingVariants::AddReplacementFonts(fonts.Manager(), page.Cluster());
    // This face has all the letters, so no variant is made.
    EXPECT_EQ(Variants(page.Cluster()), "");
}

TEST_F(FSFormattingVariants, RebuildingGivesEachSymbolTheLastVariantThatCoversIt)
{
    // "Harbour records" is 15 symbols of one line, and the rebuilt ranges are its first 11, "Harbour rec".
    const CClusterOfPage page({"Harbour records"}, u"Arial");
    CFSCluster& cluster = page.Cluster();
    CFSLine* line = cluster.ranges[0].line;
    // Makes an exception that differs from the cluster's formatting in the family name alone. With
    // begin equal to end it has no range at all, which is the empty case of the table.
    const auto variant = [&](int begin, int end, std::u16string_view family) {
        CFSFormattingVariant made{{}, cluster.formatting->formatting};
        if (begin < end) {
            made.ranges.Add({begin, end, line});
        }
        made.formatting.families[0].name = family;
        return made;
    };
    struct CCase {
        const char* name;
        std::vector<CFSFormattingVariant> exceptions;
        const char* expected;
    };
    // In the third case the exceptions overlap at 1 and 2. The later takes 1 to 6, "arbour", the
    // earlier keeps just "H", and 7 to 10, " rec", falls to the main formatting. An exception over
    // 0 to 14 is cut at 11, and one that starts at 12 leaves nothing.
    const std::vector<CCase> cases = {
        {"no exception", {}, "Arial Harbour rec|;"},
        {"one over all", {variant(0, 15, u"Cambria")}, "Cambria Harbour rec|;"},
        {"the later of two",
         {variant(0, 3, u"Cambria"), variant(1, 7, u"Verdana")},
         "Arial  rec|;Cambria H|;Verdana arbour|;"},
        {"one outside and one empty", {variant(12, 15, u"Cambria"), variant(0, 0, u"Verdana")}, "Arial Harbour rec|;"},
    };
    for (const CCase& testCase : cases) {
        CFSClusterFormatting formatting;
        formatting.formatting = cluster.formatting->formatting;
        for (const CFSFormattingVariant& exception : testCase.exceptions) {
            formatting.variants.AddNew(exception);
        }
        CFSTextRanges ranges;
        ranges.Add({0, 11, line});
        Tsl::CPointerArray<CFSFormattingVariant> parts;
        // A leftover that Rebuild has to throw away; if it only appended, "Stale" would show up in
        // every expected string.
        parts.AddNew(variant(0, 2, u"Stale"));
        CFSFormattingVariants::Rebuild(formatting, ranges, parts);
        // Moved into the cluster only so that Variants can draw them. The main formatting, from
        // which the next case starts, is untouched.
        cluster.formatting->variants = std::move(parts);
        EXPECT_EQ(Variants(cluster), testCase.expected) << testCase.name;
    }
}

} // namespace
} // namespace Lumora
