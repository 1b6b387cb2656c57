/*
 * Checks how one cluster of a line is taken for a small-capital, script, bold or italic variant of
 * another, and how such parent relations gather clusters into families. The tests lay clusters
 * over one sentence by symbol ranges and fill the storage's relation tables by hand, so that no
 * contact finder has to run first. A variant finder reads those tables along with measured
 * features, symbol flags or PDF styles, and writes its answer to a parent table of the same
 * storage. The family builder then reads parent tables, fills an array of families and links
 * clusters to them. All input must be in place before the finder or builder is called.
 */
#include "fontstyles/relations/FSVariantRelationFinders.h"

#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/relations/FSBoldRelationFinder.h"
#include "fontstyles/relations/FSClustersFamiliesBuilder.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tests/src/fontstyles/relations/RelationsPage.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

using Tsl::rational;
using Kind = FSRelationKind;

// The symbol ranges in the tests index into this text, so a change of its length or spacing moves
// what the clusters cover.
constexpr const char* Sentence = "The harbour master keeps a careful record of the tides";

// The weights that the finders read, given by hand.
void Relate(CFSClustersStorage& storage, Kind kind, const CFSCluster& first, const CFSCluster& second, rational weight)
{
    CFSRelationTable& table = storage.Relations(kind);
    // Enabled at the first weight only, so that a test can add several weights of one kind, as the
    // family tests do with BoldParent.
    if (!table.IsEnabled()) {
        table.Enable();
    }
    // The relation runs from first to second: for a parent kind, first is the variant and second
    // its parent.
    table.Add({first.id, second.id, weight});
}

TEST(FSSmallCapsRelations, SmallCapitalsTakeTheParentOfTheSameXHeightWithinAFifth)
{
    struct CCase {
        // The accepted range is lopsided, and the cases stand on both sides of each bound: 1200 /
        // 1000 = 1.2 still passes and 1210 does not, 950 / 1000 = 0.95 passes and 940 does not.
        int xHeight;
        bool isVariant;
    };
    // The regular cluster's x-height is 1000.
    const CCase cases[] = {{1200, true}, {1210, false}, {950, true}, {940, false}};
    for (const CCase& test : cases) {
        CRelationsPage page(Typeset::PageFromText({Sentence}));
        CFSCluster& capitals = page.Cluster({{0, 0, 10}}, FSClusterStyleFlag::SmallCaps);
        CFSCluster& regular = page.Cluster({{0, 10, 40}});
        capitals.integralFeatures.xHeight = {test.xHeight, 40};
        regular.integralFeatures.xHeight = {1000, 40};
        // Both clusters are equally thick, so the cases differ in x-height alone.
        capitals.integralFeatures.thickness = {100, 40};
        regular.integralFeatures.thickness = {100, 40};
        Relate(page.storage, Kind::InlineContact, capitals, regular, rational(1, 4));
        CFSSmallCapsRelationFinder(page.storage).FindRelations();
        // The parent relation has the full weight 1, not the 1/4 of the contact that led to it; a
        // rejected pair reads as 0.
        EXPECT_EQ(page.Weight(Kind::SmallCapsParent, capitals, regular), test.isVariant ? 1 : 0) << test.xHeight;
    }
}

TEST(FSSubSuperScriptRelations, ShiftedTextTakesTheClusterItTouchesMost)
{
    CRelationsPage page(Typeset::PageFromText({Sentence}));
    // Symbols 40 to 47 are shifted, which is just what lone and shifted cover between them.
    for (int index = 40; index < 48; ++index) {
        page.Line(0).symbols[index].flags |= FSSymbolFlag::ScriptShiftA;
    }
    const CFSCluster& regular = page.Cluster({{0, 0, 20}});
    const CFSCluster& other = page.Cluster({{0, 20, 40}});
    const CFSCluster& lone = page.Cluster({{0, 40, 44}});
    const CFSCluster& shifted = page.Cluster({{0, 44, 48}});
    // A cluster with one unshifted letter is no candidate, whatever it touches.
    const CFSCluster& mixed = page.Cluster({{0, 38, 40}, {0, 48, 50}});
    Relate(page.storage, Kind::InlineContact, shifted, regular, rational(1, 2));
    // The larger weight wins although it stands in another contact table: 3/4 on the left beats
    // 1/2 in InlineContact, so other becomes the parent rather than regular.
    Relate(page.storage, Kind::InlineContactOnLeft, shifted, other, rational(3, 4));
    Relate(page.storage, Kind::InlineContact, mixed, regular, 1);
    CFSSubSuperScriptRelationFinder(page.storage).FindRelations();
    EXPECT_EQ(page.Weight(Kind::SubSuperScriptParent, shifted, other), 1);
    EXPECT_EQ(page.storage.Relations(Kind::SubSuperScriptParent).Size(), 1);
    // Every symbol of lone is shifted, but it has no contact weight, so there is no cluster it
    // could take as parent.
    EXPECT_FALSE(page.storage.Relations(Kind::SubSuperScriptParent).GetStrongestPartner(lone.id).Exists());
    EXPECT_FALSE(page.storage.Relations(Kind::SubSuperScriptParent).GetStrongestPartner(mixed.id).Exists());
}

TEST(FSBoldRelations, ThePdfStylesNameTheParentEvenWithoutContactAndTheFirstOfEqualsWins)
{
    CRelationsPage page(Typeset::PageFromText({Sentence}));
    CFSPdfFontStyle boldStyle;
    boldStyle.baseFontName = u"Garamond-Bold";
    boldStyle.size = 1200;
    CFSPdfFontStyle regularStyle = boldStyle;
    regularStyle.baseFontName = u"Garamond-Regular";
    CFSCluster& bold = page.Cluster({{0, 0, 4}});
    // first and second are 20 symbols long each and get the same style below, so that neither is a
    // better parent by length or name.
    CFSCluster& first = page.Cluster({{0, 10, 30}});
    CFSCluster& second = page.Cluster({{0, 30, 50}});
    for (CFSCluster* cluster : {&bold, &first, &second}) {
        // The styled count equals the length, so the PDF style speaks for the whole cluster. The
        // clusters keep plain pointers to the local styles, which must live until the finder has
        // run.
        cluster->pdfStyledSymbolCount = static_cast<std::uint32_t>(cluster->length);
        cluster->dominantPdfStyle = cluster == &bold ? &boldStyle : &regularStyle;
    }
    // These tables are enabled but left empty: no contact or common paragraph can suggest a
    // parent, and only the PDF styles remain to name one.
    for (const Kind kind :
         {Kind::InlineContact, Kind::InterlineContact, Kind::CommonParagraph, Kind::ParagraphDominant}) {
        page.storage.Relations(kind).Enable();
    }
    CFSBoldRelationFinder(page.storage).FindRelations();
    EXPECT_EQ(page.Weight(Kind::BoldParent, bold, first), 1);
    // The regular ones are no bold variants of the bold one, nor of each other: their names are one.
    EXPECT_EQ(page.storage.Relations(Kind::BoldParent).Size(), 1);
}

TEST(FSItalicRelations, ThePdfStylesOfTwoClustersThatFollowEachOtherDecideFirst)
{
    struct CCase {
        const char16_t* italicName;
        std::uint32_t italicBits;
        const char16_t* otherName;
        bool isVariant;
    };
    constexpr std::uint32_t Italic = CFSPdfFontStyle::ItalicBit;
    // The other style has no bits set, so italicBits is the whole difference in bits. The second
    // row passes with two equal styles, while in the third a bold bit without the italic one is
    // enough to refuse the pair.
    const CCase cases[] = {
        {u"Garamond", Italic, u"Garamond", true},
        {u"Garamond", 0, u"Garamond", true},
        {u"Garamond", CFSPdfFontStyle::BoldBit, u"Garamond", false},
        {u"Garamond-Italic", 0, u"Garamond", true},
        {u"Garamond-BoldItalic", 0, u"Garamond-Bold", true},
        // The words differ in more than the slant.
        {u"Garamond-Italic", 0, u"Garamond-Regular", false},
    };
    for (const CCase& test : cases) {
        CRelationsPage page(Typeset::PageFromText({Sentence}));
        CFSCluster& italic = page.Cluster({{0, 0, 10}}, FSClusterStyleFlag::Italic);
        CFSCluster& regular = page.Cluster({{0, 10, 40}});
        CFSPdfFontStyle italicStyle;
        italicStyle.baseFontName = test.italicName;
        italicStyle.styleBits = test.italicBits;
        italicStyle.size = 1200;
        CFSPdfFontStyle regularStyle = italicStyle;
        regularStyle.baseFontName = test.otherName;
        regularStyle.styleBits = 0;
        for (CFSCluster* cluster : {&italic, &regular}) {
            cluster->pdfStyledSymbolCount = static_cast<std::uint32_t>(cluster->length);
            cluster->dominantPdfStyle = cluster == &italic ? &italicStyle : &regularStyle;
        }
        // A contact of 1/10 in the text is enough, and the InlineContact table stays empty: the
        // two need not touch within a line.
        Relate(page.storage, Kind::InterlineContact, italic, regular, rational(1, 10));
        page.storage.Relations(Kind::InlineContact).Enable();
        CFSItalicRelationFinder(page.storage).FindRelations();
        // The bits are printed too because the first three cases share one italic name.
        EXPECT_EQ(page.Weight(Kind::ItalicParent, italic, regular), test.isVariant ? 1 : 0)
            << Tsl::ToUtf8(test.italicName) << " " << test.italicBits;
    }
}

// Clusters of 30, 20, 10 and 5 symbols, related by hand.
class FSClustersFamilies : public testing::Test {
protected:
    // Members are initialised in the order of declaration, so page must stay ahead of a, b and c,
    // which are drawn on it.
    CRelationsPage page{Typeset::PageFromText({Sentence})};
    CFSCluster& a = page.Cluster({{0, 0, 30}});
    CFSCluster& b = page.Cluster({{0, 30, 50}});
    CFSCluster& c = page.Cluster({{0, 50, page.LineLength(0)}});
    Tsl::CPointerArray<CFSClustersFamily> families;

    // Relations have to be added before this call. The outcome is read from families and from the
    // family link of each cluster.
    void Build() { CFSClustersFamiliesBuilder(page.storage, families).Build(); }
};

TEST_F(FSClustersFamilies, AClusterJoinsTheFamilyOfItsStrongestPartnerOrStaysInItsOwn)
{
    // a, the longest, is the bold of c, which brings c into a's family before c's own turn; c's italic partner b
    // is in a family of its own by then, so c stays.
    Relate(page.storage, Kind::BoldParent, a, c, 1);
    // This loses to the weight 1 above, so a goes with c and not with b.
    Relate(page.storage, Kind::BoldParent, a, b, rational(1, 2));
    Relate(page.storage, Kind::ItalicParent, c, b, 1);
    Build();
    ASSERT_EQ(families.Size(), 2);
    EXPECT_EQ(families[0]->members.Size(), 2);
    EXPECT_EQ(families[0]->members[0], &a);
    // The leader is the partner that a is a variant of, not the first or longest member; c, which
    // nothing led into the family, has none.
    EXPECT_EQ(a.family->leader, &c);
    EXPECT_EQ(a.family->relationKind, Kind::BoldParent);
    EXPECT_EQ(c.family->family, families[0]);
    EXPECT_EQ(c.family->leader, nullptr);
    EXPECT_EQ(b.family->family, families[1]);
}

TEST_F(FSClustersFamilies, AScriptJoinsOnlyALargerClusterAndAWeakPartnerNone)
{
    // Even the full weight does not help here: a has 30 symbols and b only 20, so a cannot be a
    // script of b.
    Relate(page.storage, Kind::SubSuperScriptParent, a, b, 1);
    // A share of 1/5 is too weak to join on, so c keeps its own family as well.
    Relate(page.storage, Kind::SmallCapsParent, c, a, rational(1, 5));
    Build();
    ASSERT_EQ(families.Size(), 3);
    for (int index = 0; index < families.Size(); ++index) {
        EXPECT_EQ(families[index]->index, index);
        EXPECT_EQ(families[index]->members.Size(), 1);
    }
    EXPECT_EQ(families[0]->members[0], &a);
    EXPECT_EQ(families[2]->members[0], &c);
}

TEST_F(FSClustersFamilies, ClustersOfEarlierBatchesNeverAttachButEachHasAFamily)
{
    for (CFSCluster* cluster : page.storage.Clusters()) {
        cluster->formatting = Tsl::MakeOwner<CFSClusterFormatting>();
    }
    page.storage.UnclusteredRanges().Add({page.LineLength(0) - 1, page.LineLength(0), &page.Line(0)});
    const auto stored = Tsl::MakeObject<CFSSerializedClustersStorage>();
    page.storage.WriteToStored(*stored);
    // The second storage belongs to a new batch over the same document structure, and its clusters
    // are read back from the stored form instead of being drawn.
    CFSTextsBatch next(page.document.Batch().GetDocumentStructure());
    CFSClustersStorage opened(next);
    opened.OpenFromStored(*stored);
    // Weight 1 joined two clusters of a single batch in the first family test; here it must not,
    // so three clusters give three families.
    Relate(opened, Kind::BoldParent, *opened.Clusters()[1], *opened.Clusters()[0], 1);
    CFSClustersFamiliesBuilder(opened, families).Build();
    EXPECT_EQ(families.Size(), 3);
    EXPECT_EQ(opened.Clusters()[1]->family->leader, nullptr);
}

} // namespace
} // namespace Lumora
