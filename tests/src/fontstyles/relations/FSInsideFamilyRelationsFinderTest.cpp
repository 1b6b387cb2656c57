/*
 * Checks how bold and italic clusters are tied to the paragraph text around them, and how these
 * ties gather clusters into families. The fixture draws three clusters by hand over one paragraph,
 * finds the contacts, common scopes and paragraph dominants, and then runs the inside-family
 * finder, which reads those results. The families builder comes last, because it works from the
 * parent relations that the finder leaves in the storage.
 */
#include "fontstyles/relations/FSInsideFamilyRelationsFinder.h"

#include "fontstyles/relations/FSClustersFamiliesBuilder.h"
#include "fontstyles/relations/FSParagraphDominantRelationsFinder.h"
#include "fontstyles/relations/FSSimpleRelationsFinder.h"
#include "tessil/Errors.h"
#include "tests/src/fontstyles/relations/RelationsPage.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

using Kind = FSRelationKind;

// Prepares what the inside-family finder needs. Leaving out the later steps makes that finder
// throw, as the last test shows.
void FindRelationsBelowFamilies(CFSClustersStorage& storage)
{
    CFSSimpleRelationsFinder finder(storage);
    finder.FindNeighbours();
    finder.FindTextNeighbours();
    finder.FindCommonScopes();
    CFSParagraphDominantRelationsFinder(storage).Find();
}

// A regular paragraph with a bold phrase and an italic word.
class FSFamilyRelations : public testing::Test {
protected:
    // Offsets are symbol positions in a line, end excluded, with the markup not counted: 27
    // symbols precede the bold phrase, and its 14 symbols end at 41. They must change together
    // with the text of the page.
    static constexpr int BoldBegin = 27;
    static constexpr int BoldEnd = 41;
    static constexpr int ItalicBegin = 29;
    static constexpr int ItalicEnd = 36;

    CRelationsPage page{Typeset::PageFromText({"The harbour master keeps a <b>carefully kept</b> record",
                                               "tides, taken twice a day and <i>written</i> in a book",
                                               "that stays in the office by the quay all the year."})};
    CFSCluster* body = nullptr;
    CFSCluster* bold = nullptr;
    CFSCluster* italic = nullptr;

    /// The bold cluster ends where told; the rest of the phrase is the body's.
    void DrawClusters(int boldEnd)
    {
        // The body takes whatever the other two clusters leave, so the three cover every symbol
        // once for any boldEnd within the phrase.
        body = &page.Cluster({{0, 0, BoldBegin},
                              {0, boldEnd, page.LineLength(0)},
                              {1, 0, ItalicBegin},
                              {1, ItalicEnd, page.LineLength(1)},
                              {2, 0, page.LineLength(2)}});
        bold = &page.Cluster({{0, BoldBegin, boldEnd}});
        italic = &page.Cluster({{1, ItalicBegin, ItalicEnd}}, FSClusterStyleFlag::Italic);
        FindRelationsBelowFamilies(page.storage);
        CFSInsideFamilyRelationsFinder::Find(page.storage);
    }
};

TEST_F(FSFamilyRelations, ABoldPhraseAndAnItalicWordAreVariantsOfTheirParagraph)
{
    DrawClusters(BoldEnd);
    EXPECT_EQ(page.Weight(Kind::ItalicParent, *italic, *body), 1);
    EXPECT_EQ(page.Weight(Kind::BoldParent, *bold, *body), 1);
    // One relation of each kind means that the bold and italic clusters are not tied to each
    // other, nor the body to either of them.
    EXPECT_EQ(page.storage.Relations(Kind::ItalicParent).Size(), 1);
    EXPECT_EQ(page.storage.Relations(Kind::BoldParent).Size(), 1);
    for (const Kind kind : {Kind::SmallCapsParent, Kind::SubSuperScriptParent, Kind::Unused16, Kind::Unused17}) {
        // Kinds without a match are still marked computed, which tells an empty result from one
        // never looked for.
        EXPECT_TRUE(page.storage.Relations(kind).IsEnabled());
        EXPECT_TRUE(page.storage.Relations(kind).IsEmpty());
    }

    Tsl::CPointerArray<CFSClustersFamily> families;
    CFSClustersFamiliesBuilder(page.storage, families).Build();
    ASSERT_EQ(families.Size(), 1);
    EXPECT_EQ(families[0]->index, 0);
    ASSERT_EQ(families[0]->members.Size(), 3);
    EXPECT_EQ(families[0]->members[0], body);
    EXPECT_EQ(bold->family->leader, body);
    EXPECT_EQ(bold->family->relationKind, Kind::BoldParent);
    EXPECT_EQ(italic->family->relationKind, Kind::ItalicParent);
    // The leader stands first among the members and has no leader itself, though its link still
    // points to the family.
    EXPECT_EQ(body->family->leader, nullptr);
    EXPECT_EQ(body->family->family, families[0]);
}

TEST_F(FSFamilyRelations, AShortBoldWordInAParagraphThatTheOtherDominatesIsNoVariantOfIt)
{
    // Leaves 9 symbols, the first word of the phrase, in the bold cluster, below the length of 10
    // asserted next. The rest of the phrase goes to the body.
    DrawClusters(BoldBegin + 9);
    ASSERT_LT(bold->length, 10);
    EXPECT_TRUE(page.storage.Relations(Kind::BoldParent).IsEmpty());
    Tsl::CPointerArray<CFSClustersFamily> families;
    CFSClustersFamiliesBuilder(page.storage, families).Build();
    ASSERT_EQ(families.Size(), 2);
    // Without a parent the bold cluster leads a family of its own, numbered after the body's.
    EXPECT_EQ(families[1]->members[0], bold);
    EXPECT_EQ(families[1]->index, 1);
}

TEST_F(FSFamilyRelations, TheFamilyFindersNeedTheContactsAndTheDominants)
{
    CFSSimpleRelationsFinder(page.storage).FindNeighbours();
    EXPECT_THROW(CFSInsideFamilyRelationsFinder::Find(page.storage), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
