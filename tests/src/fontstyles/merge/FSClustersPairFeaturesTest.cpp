/*
 * Checks the feature vector that describes a pair of clusters, and the cache that keeps it.
 * Calculate runs a calculator over the fixture's storage, and IndexOf turns a feature name into
 * its position, so that checks can go by name. A calculation leaves its result in the storage's
 * pair cache, and a later one for the same pair starts from there but reads the relations anew;
 * some tests therefore change the relations or the cached entry between two calls.
 */
#include "fontstyles/merge/FSClustersPairFeaturesCalculator.h"

#include "fontstyles/merge/FSPairFeaturesCache.h"
#include "tests/src/fontstyles/merge/ClustersFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

int IndexOf(std::u16string_view name)
{
    for (int index = 0; index < FSPairFeatureCount; ++index) {
        if (GetPairFeatureInfo(index).name == name) {
            return index;
        }
    }
    // An unknown name fails the test but still returns a valid index, so the caller can go on
    // indexing the vector.
    ADD_FAILURE() << "no feature " << Tsl::ToUtf8(name);
    return 0;
}

TEST(FSPairFeatureInfo, NamesEveryFeatureOnceWithItsDefaultAndKind)
{
    std::set<std::u16string_view> names;
    int booleans = 0;
    for (int index = 0; index < FSPairFeatureCount; ++index) {
        const CFSPairFeatureInfo& info = GetPairFeatureInfo(index);
        EXPECT_TRUE(info.name.starts_with(u"FSCPF_")) << index;
        names.insert(info.name);
        booleans += info.kind == FSPairFeatureKind::Boolean ? 1 : 0;
    }
    EXPECT_EQ(names.size(), 124U);
    EXPECT_EQ(booleans, 25);
    // The two names differ in case, as the models know them.
    EXPECT_EQ(IndexOf(u"FSCPF_Attributes_IsSmallcaps1"), 18);
    EXPECT_EQ(IndexOf(u"FSCPF_Attributes_IsSmallCaps2"), 19);
    EXPECT_EQ(GetPairFeatureInfo(123).name, u"FSCPF_ContextWriting_IsHieroglyph");
    // A default is not simply zero: of the features looked up here, those ending in _N start below
    // zero and the one ending in _P above it.
    EXPECT_EQ(GetPairFeatureInfo(IndexOf(u"FSCPF_CommonSymbols_AllDiff_N")).defaultValue, -1);
    EXPECT_EQ(GetPairFeatureInfo(IndexOf(u"FSCPF_Height_HeightRatioDiff_P")).defaultValue, 2);
    EXPECT_EQ(GetPairFeatureInfo(IndexOf(u"FSCPF_Thickness_CommonThicknessRatioAbs_N")).defaultValue, -3);
    EXPECT_EQ(GetPairFeatureInfo(IndexOf(u"FSCPF_Structure_CommonPageDominant")).defaultValue, 1);
    EXPECT_THROW(GetPairFeatureInfo(124), Tsl::CInternalError);
    EXPECT_THROW(GetPairFeatureInfo(-1), Tsl::CInternalError);
}

class FSClustersPairFeatures : public CClustersFixture {
protected:
    FSClustersPairFeatures() : CClustersFixture(5) {}

    CFSPairFeatures Calculate(const CFSCluster& a, const CFSCluster& b)
    {
        CFSClustersPairFeaturesCalculator calculator(storage, a, b);
        calculator.Calculate();
        return calculator.Features();
    }

    // Both ends are included, hence the + 1: Slice(features, 0, 3) gives four values.
    static std::vector<float> Slice(const CFSPairFeatures& features, int first, int last)
    {
        return {features.begin() + first, features.begin() + last + 1};
    }

    static float Feature(const CFSPairFeatures& features, std::u16string_view name) { return features[IndexOf(name)]; }
};

TEST_F(FSClustersPairFeatures, TakesTheShorterClusterFirst)
{
    const CFSCluster& longer = Add(Letters(0, 30));
    const CFSCluster& shorter = Add(Letters(40, 10));
    // The argument order does not matter: the cluster of 30 letters is passed first, yet the
    // vector opens with 10 and 30, and its fourth value is 10 / 30.
    const CFSPairFeatures features = Calculate(longer, shorter);
    EXPECT_THAT(Slice(features, 0, 3), ElementsAre(10, 30, 10, 10.F / 30));
    EXPECT_EQ(Feature(features, u"FSCPF_Attributes_WritingIsEuropean"), 1);
    EXPECT_EQ(Feature(features, u"FSCPF_Attributes_WritingIsUndefined"), 0);
}

TEST_F(FSClustersPairFeatures, ClustersWithoutACommonLetterKeepTheDefaultsOfTheCommonSymbols)
{
    // "abcdefghij" and "klmnopqrst".
    const CFSCluster& first = Add(Letters(0, 10));
    const CFSCluster& second = Add(Letters(30, 10));
    const CFSPairFeatures features = Calculate(first, second);
    const CFSPairFeatures& defaults = DefaultPairFeatures();
    EXPECT_THAT(Slice(features, 35, 53), ElementsAreArray(Slice(defaults, 35, 53)));
    EXPECT_THAT(Slice(features, 66, 71), ElementsAreArray(Slice(defaults, 66, 71)));
    EXPECT_EQ(Feature(features, u"FSCPF_CommonSymbols_MeanBlackAreaDiff_N"), -1);
    EXPECT_EQ(Feature(features, u"FSCPF_Thickness_CommonThicknessRatio_P"), 3);

    // The same letters of another line measure alike.
    const CFSCluster& same = Add(Letters(LineLength, 10));
    // Ten common letters that measure alike give differences of 0, which the defaults of -1 and 3
    // keep distinct from a pair with nothing to measure.
    const CFSPairFeatures alike = Calculate(first, same);
    EXPECT_EQ(Feature(alike, u"FSCPF_CommonSymbols_CommonCodesCount"), 10);
    EXPECT_EQ(Feature(alike, u"FSCPF_CommonSymbols_AllDiff_N"), 0);
    EXPECT_EQ(Feature(alike, u"FSCPF_CommonSymbols_AllWithCorrectedBlackDiff_P"), 0);
    EXPECT_EQ(Feature(alike, u"FSCPF_Height_HeightRatioDiff_N"), 0);
    EXPECT_EQ(Feature(alike, u"FSCPF_Thickness_CommonThicknessRatioAbs_P"), 0);
}

TEST_F(FSClustersPairFeatures, MeasuresTheDistanceOfPagesFromTheFirstClusterAlone)
{
    CFSTextRanges pagesOneAndTwo = Letters(0, 10, 1);
    pagesOneAndTwo.Add(Letters(0, 10, 2));
    const CFSCluster& early = Add(pagesOneAndTwo);
    const CFSCluster& late = Add(Letters(0, 30, 4));
    const CFSCluster& lateShort = Add(Letters(40, 5, 4));
    const CFSCluster& sameStart = Add(Letters(20, 30, 1));
    // The shorter cluster counts as the first. With 20 letters early comes before late, and its
    // pages 1 and 2 give 1 - 3 = -2; lateShort with 5 letters comes before early, and its page 4
    // gives 4 - 5 = -1. Clusters that begin on the same page give 0.
    EXPECT_EQ(Feature(Calculate(early, late), u"FSCPF_Pages_PagesDistance"), 1 - (2 + 1));
    EXPECT_EQ(Feature(Calculate(lateShort, early), u"FSCPF_Pages_PagesDistance"), 4 - (4 + 1));
    EXPECT_EQ(Feature(Calculate(early, sameStart), u"FSCPF_Pages_PagesDistance"), 0);
}

TEST_F(FSClustersPairFeatures, ReadsRelationsOnlyOfTheKindsThatHaveBeenComputed)
{
    const CFSCluster& first = Add(Letters(0, 10));
    const CFSCluster& second = Add(Letters(30, 20));
    const CFSCluster& context = Add(Letters(60, 40), 0);
    const int dominance = IndexOf(u"FSCPF_ParagraphDominant_HasParagraphDominantRelations");
    // No table is enabled yet, so the seven values are those of a pair without relations, and the
    // fifth of them is 1, not 0.
    EXPECT_THAT(Slice(Calculate(first, second), dominance, dominance + 6), ElementsAre(0, 0, 0, 0, 1, 0, 0));

    CFSRelationTable& dominants = storage.Relations(FSRelationKind::ParagraphDominant);
    dominants.Enable();
    dominants.Add({first.id, second.id, Tsl::rational(1, 2)});
    dominants.Add({second.id, second.id, 1});
    EXPECT_THAT(Slice(Calculate(first, second), dominance, dominance + 6), ElementsAre(1, 0.5, 0, 0.5, 0.5, 0, 1));

    CFSRelationTable& contacts = storage.Relations(FSRelationKind::InlineContact);
    contacts.Enable();
    contacts.Add({first.id, context.id, 1});
    // The weights 1 and 3/4 towards the same third cluster give a common contact of 0.75, apart
    // from the direct contact of 1/4, which is found although it runs from second to first. The
    // undefined writing of the third cluster becomes the context writing of the pair.
    contacts.Add({second.id, context.id, Tsl::rational(3, 4)});
    contacts.Add({second.id, first.id, Tsl::rational(1, 4)});
    const CFSPairFeatures features = Calculate(first, second);
    EXPECT_EQ(Feature(features, u"FSCPF_Relations_InlineContact"), 0.25);
    EXPECT_EQ(Feature(features, u"FSCPF_Relations_CommonInlineContact"), 0.75);
    EXPECT_EQ(Feature(features, u"FSCPF_ContextWriting_IsUndefined"), 1);
    EXPECT_EQ(Feature(features, u"FSCPF_Family_HasFamilyRelations"), 0);
}

TEST_F(FSClustersPairFeatures, ComputesWhatTheClustersAloneGiveOncePerPair)
{
    const CFSCluster& first = Add(Letters(0, 10));
    const CFSCluster& second = Add(Letters(20, 20));
    const CFSCluster& third = Add(Letters(60, 40), 1, FSClusterStyleFlag::Italic);
    Calculate(second, first);
    // The pair was passed as second and first, but its entry lies under the id of the shorter
    // cluster first; the cache itself tells the two orders apart.
    ASSERT_EQ(storage.PairFeatures().Size(), 1);
    // What the cache holds is taken as it is; the relations, which merges change, are read again.
    CFSPairFeatures marked = *storage.PairFeatures().Find(first.id, second.id);
    marked[0] = 999;
    storage.PairFeatures().Put(first.id, second.id, marked);
    CFSRelationTable& lines = storage.Relations(FSRelationKind::CommonLine);
    lines.Enable();
    lines.Add({second.id, first.id, Tsl::rational(1, 2)});
    const CFSPairFeatures again = Calculate(first, second);
    EXPECT_EQ(again[0], 999);
    EXPECT_EQ(Feature(again, u"FSCPF_Relations_CommonLine"), 0.5);
    EXPECT_EQ(Feature(again, u"FSCPF_ContextWriting_IsUndefined"), 1);

    // The pair goes with either of its clusters, and moves with both into another storage.
    Calculate(first, third);
    Calculate(second, third);
    CFSClustersStorage batchStorage(batch);
    // The other storage gets all three pairs while this one keeps its own: removing third below
    // takes two of them away here and leaves the pair of first and second.
    batchStorage.StoreFrom(storage, true);
    EXPECT_EQ(batchStorage.PairFeatures().Size(), 3);
    storage.Placement().RemoveCluster(const_cast<CFSCluster&>(third));
    storage.RemoveCluster(const_cast<CFSCluster&>(third));
    EXPECT_EQ(storage.PairFeatures().Size(), 1);
}

TEST_F(FSClustersPairFeatures, ACachedPairLosesTheRelationsThatHaveGoneSinceItWasMeasured)
{
    const CFSCluster& first = Add(Letters(0, 10));
    const CFSCluster& second = Add(Letters(20, 20));
    const CFSCluster& latin = Add(Letters(60, 40));
    const CFSCluster& signs = Add(Letters(100, 40), 0);
    CFSRelationTable& contacts = storage.Relations(FSRelationKind::InlineContact);
    contacts.Enable();
    contacts.Add({first.id, latin.id, 1});
    contacts.Add({second.id, latin.id, 1});
    CFSRelationTable& dominants = storage.Relations(FSRelationKind::ParagraphDominant);
    dominants.Enable();
    dominants.Add({first.id, second.id, 1});
    const CFSPairFeatures before = Calculate(first, second);
    EXPECT_EQ(Feature(before, u"FSCPF_ContextWriting_IsEuropean"), 1);
    EXPECT_EQ(Feature(before, u"FSCPF_ParagraphDominant_ToParagraphDominant1To2"), 1);

    // The page clusterizer clears its relations between steps, and merges move partners.
    dominants.Clear();
    contacts.Add({first.id, signs.id, 1});
    contacts.Add({second.id, signs.id, 1});
    // Once latin is gone as a partner and signs has taken its place, the European flag has to drop
    // back to 0; it is not enough that the undefined one rises to 1.
    contacts.Remove(first.id, latin.id, false, false);
    contacts.Remove(second.id, latin.id, false, false);
    const CFSPairFeatures after = Calculate(first, second);
    EXPECT_EQ(Feature(after, u"FSCPF_ContextWriting_IsEuropean"), 0);
    EXPECT_EQ(Feature(after, u"FSCPF_ContextWriting_IsUndefined"), 1);
    const int dominance = IndexOf(u"FSCPF_ParagraphDominant_HasParagraphDominantRelations");
    // A cleared table gives the same seven values as one that was never enabled.
    EXPECT_THAT(Slice(after, dominance, dominance + 6), ElementsAre(0, 0, 0, 0, 1, 0, 0));
}

TEST(FSPairFeaturesCache, KeepsEntriesApartByTheirPairAndReusesThoseOfRemovedClusters)
{
    CFSPairFeaturesCache cache;
    CFSPairFeatures features = DefaultPairFeatures();
    for (std::uint32_t id = 0; id < 100; ++id) {
        features[0] = static_cast<float>(id);
        cache.Put(id, id + 1, features);
        // Both orders of a pair are kept as entries of their own, which makes 100 x 2 = 200.
        cache.Put(id + 1, id, features);
    }
    EXPECT_EQ(cache.Size(), 200);
    EXPECT_EQ((*cache.Find(7, 8))[0], 7);
    EXPECT_EQ((*cache.Find(8, 7))[0], 7);
    EXPECT_EQ(cache.Find(7, 9), nullptr);
    // Removal drops each entry with that id on either side: for 8 these are (7, 8), (8, 7), (8, 9)
    // and (9, 8), and 200 becomes 196.
    cache.RemoveCluster(8);
    EXPECT_EQ(cache.Size(), 196);
    EXPECT_EQ(cache.Find(7, 8), nullptr);
    EXPECT_EQ(cache.Find(9, 8), nullptr);
    EXPECT_NE(cache.Find(9, 10), nullptr);
    features[0] = -5;
    cache.Put(7, 7, features);
    cache.Put(9, 10, features);
    EXPECT_EQ((*cache.Find(9, 10))[0], -5);
    // Only (7, 7) is new, as (9, 10) replaces an entry, so 196 becomes 197. Removing 7 then takes
    // (6, 7), (7, 6) and (7, 7), since its pairs with 8 have already gone.
    EXPECT_EQ(cache.Size(), 197);
    cache.RemoveCluster(7);
    EXPECT_EQ(cache.Size(), 194);

    CFSPairFeaturesCache copy;
    // Only pairs with both ids in the map are copied: 9 with 10 and 10 with 11, each in two
    // orders, make 4; the pairs of 11 with 12 stay behind.
    copy.CopyTranslated(cache, {{9, 1000}, {10, 1001}, {11, 1002}});
    EXPECT_EQ(copy.Size(), 4);
    EXPECT_EQ((*copy.Find(1000, 1001))[0], -5);
    EXPECT_EQ(copy.Find(9, 10), nullptr);
}

TEST(FSPairFeaturesCache, KeepsNoNewPairPastItsBudgetUntilARemovedClusterFreesItsPairs)
{
    CFSPairFeaturesCache cache(2 * CFSPairFeaturesCache::EntryBytes);
    CFSPairFeatures features = DefaultPairFeatures();
    EXPECT_TRUE(cache.Put(1, 2, features));
    EXPECT_TRUE(cache.Put(1, 3, features));
    // Two entries fill the budget, so a third pair is turned away with false, and neither of the
    // two kept pairs is pushed out to make room for it.
    EXPECT_FALSE(cache.Put(2, 3, features));
    EXPECT_EQ(cache.Find(2, 3), nullptr);
    // A pair that is kept is still brought up to date.
    features[0] = 7;
    EXPECT_TRUE(cache.Put(1, 2, features));
    EXPECT_EQ((*cache.Find(1, 2))[0], 7);
    EXPECT_EQ(cache.Size(), 2);
    cache.RemoveCluster(3);
    // Removing 3 freed the entry of (1, 3), which makes room for (2, 3).
    EXPECT_TRUE(cache.Put(2, 3, features));
    EXPECT_NE(cache.Find(2, 3), nullptr);
}

} // namespace
} // namespace Lumora
