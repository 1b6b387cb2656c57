/*
 * Checks the numbers that describe how well a line would fit as the next child of a node in a list
 * tree. The trees and lines are made from marker texts by CListLines, CalcFeatures compares the
 * line with the nodes around its place, and the tests look the results up by name. Where the
 * markers are compared for sameness, 1 stands for equal, -1 for different and 0 for nothing to
 * compare.
 */
#include "lists/document/SimpleListHypothesisFeatures.h"

#include "lists/document/FinderDataQueries.h"
#include "tests/src/lists/document/ListLines.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using Features = CSimpleListHypothesisFeatures;

class SimpleListHypothesisFeatures : public testing::Test, protected CListLines {
protected:
    // The value of the named feature when the line joins the parent.
    static float ValueOf(const Features& features, std::u16string_view name)
    {
        // Names and values are parallel lists, so the index of a name is also the index of its
        // value.
        Tsl::CArray<Tsl::CUnicodeString> names;
        features.GetFeatureNames(names);
        for (int index = 0; index < names.Size(); ++index) {
            if (names[index] == name) {
                return features.values[index];
            }
        }
        // The failure is recorded explicitly because 0 is a valid value: a misspelt name would
        // otherwise pass wherever 0 is expected.
        ADD_FAILURE() << "no such feature";
        return 0;
    }
};

TEST_F(SimpleListHypothesisFeatures, NamesItsValuesInTheModelsOrder)
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    Features().GetFeatureNames(names);
    ASSERT_EQ(names.Size(), Features::Count);
    // Spot checks at places where the prefix of the names changes or deep in the list. A feature
    // added or dropped before one of them would shift it.
    EXPECT_EQ(names[18], u"ILLF_HasIdealContinuationFromPrevious");
    EXPECT_EQ(names[19], u"ILL_Parent_ReferenceListProbability");
    EXPECT_EQ(names[52], u"ILL_Previous_IsNextByLastComponent");
    EXPECT_EQ(names[138], u"ILL_UncleChild_IsNumeratorSuffixSame");
}

TEST_F(SimpleListHypothesisFeatures, SeesANumberRunOnFromThePreviousItem)
{
    const struct {
        std::u16string previous;
        std::u16string line;
        float suffixSame;
        float continuation;
    } cases[] = {
        {u"2. Two", u"3. Three", 1, 1},
        {u"2. Two", u"3) Three", -1, 0},
        {u"2. Two", u"5. Five", 1, 0},
    };
    // Only 2. to 3. is an ideal continuation. 3) has the right number but another suffix, and 5.
    // has the right suffix but skips two numbers.
    for (const auto& [previous, line, suffixSame, continuation] : cases) {
        const auto root = Flat({previous});
        const Features features = CSimpleListHypothesisFeaturesCalculator::CalcFeatures(nullptr, *root, *Line(line));
        EXPECT_GT(ValueOf(features, u"ILL_Previous_AreComponentCountEqual"), 0);
        // A number with a single component has nothing before its last one, so this is 0 for no
        // comparison, not -1 for a difference.
        EXPECT_EQ(ValueOf(features, u"ILL_Previous_IsMinus1ComponentsEqual"), 0);
        EXPECT_EQ(ValueOf(features, u"ILL_Previous_IsPrefixSame"), 1);
        EXPECT_EQ(ValueOf(features, u"ILL_Previous_IsNumeratorSuffixSame"), suffixSame);
        EXPECT_EQ(ValueOf(features, u"ILLF_HasIdealContinuationFromPrevious"), continuation);
        EXPECT_EQ(ValueOf(features, u"ILLF_LineIndentsSignDiff"), 1);
    }
}

TEST_F(SimpleListHypothesisFeatures, ComparesLevelsOfNestedNumbers)
{
    // The numbers differ in depth, and the comparison is made at the depth of the line: 3 follows
    // the 2 in 1.2.5, whose final 5 plays no part.
    const auto root = Flat({u"1.2.5 Old"});
    const Features features = CSimpleListHypothesisFeaturesCalculator::CalcFeatures(nullptr, *root, *Line(u"1.3 New"));
    EXPECT_GT(ValueOf(features, u"ILL_Previous_IsNextByLastComponent"), 0);
    EXPECT_EQ(ValueOf(features, u"ILL_Previous_AreComponentNumbersRefMinusOne"), 0);

    const auto other = Flat({u"1.4 Old"});
    const Features next = CSimpleListHypothesisFeaturesCalculator::CalcFeatures(nullptr, *other, *Line(u"2.1 New"));
    // From 1.4 to 2.1 it is the component before the last that moves on, from 1 to 2. The same
    // step makes the leading components unequal and leaves no common prefix.
    EXPECT_GT(ValueOf(next, u"ILL_Previous_IsNextByLastMinus1Component"), 0);
    EXPECT_LT(ValueOf(next, u"ILL_Previous_IsMinus1ComponentsEqual"), 0);
    EXPECT_EQ(ValueOf(next, u"ILL_Previous_MaxCommonPrefixLength"), 0);
}

TEST_F(SimpleListHypothesisFeatures, GivesNodesWithoutALineTheirDefaults)
{
    auto root = Flat({u"1. One", u"2. Two"});
    // The line will join the second item, which has no children. That leaves it without a previous
    // item, but with an uncle, "1. One", whose child is this one.
    root->GetChildren()[0]->AddChild(Line(u"a) Sub"));
    CSimpleListNodeHypothesis& second = *root->GetChildren()[1];
    const CSimpleListLineInfo& line = *Line(u"a) First");
    const Features features = CSimpleListHypothesisFeaturesCalculator::CalcFeatures(nullptr, second, line);
    EXPECT_EQ(ValueOf(features, u"ILLF_HasSameLevelItems"), 1);
    EXPECT_EQ(ValueOf(features, u"ILLF_HasIdealContinuationFromPrevious"), 0);
    EXPECT_EQ(ValueOf(features, u"ILL_Previous_ReferenceChildrenCount"), 0);
    EXPECT_EQ(ValueOf(features, u"ILL_Previous_IsPrefixSame"), 0);
    // A difference of 0 would mean equal indents, so a missing item is marked by -1.
    EXPECT_EQ(ValueOf(features, u"ILL_Previous_LineLeftIndentsAbsDifference"), -1);
    // Not a constant: without a previous item the feature takes the share found in the line
    // itself.
    EXPECT_EQ(ValueOf(features, u"ILL_Previous_Has123Parser"), ShareOfNumberMarkers(line.finderData.Get()));
    EXPECT_EQ(ValueOf(features, u"ILL_Uncle_ReferenceChildrenCount"), 1);
    EXPECT_EQ(ValueOf(features, u"ILL_UncleChild_IsPrefixSame"), 1);
    EXPECT_EQ(ValueOf(features, u"ILL_Parent_ReferenceListProbability"), 0);
}

} // namespace
} // namespace Lumora
