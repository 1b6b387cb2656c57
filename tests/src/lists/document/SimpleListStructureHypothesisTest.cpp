/*
 * Tests the hypotheses that read a run of lines as lists. A list is a tree whose root holds the
 * items as children, and a hypothesis holds closed lists, at most one open list and a score. The
 * first tests judge single trees and compare neighbouring markers. The last two copy hypotheses
 * and check which trees the copies share, and that dropping poor lists from one leaves the other
 * as it was.
 */
#include "lists/document/SimpleListStructureHypothesis.h"

#include "tests/src/lists/document/ListLines.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using Node = CSimpleListNodeHypothesis;
using Hypothesis = CSimpleListStructureHypothesis;

class SimpleListStructureHypothesis : public testing::Test, protected CListLines {};

TEST_F(SimpleListStructureHypothesis, AcceptsFlatListsByTheirNumberingOrBullets)
{
    // A lone item is not enough for a list. Uniform bullets pass, but bullets mixed with stray
    // letters do not. Letters out of order, as in a, c, b, are tolerated, whereas the last case
    // has too little order among its six markers.
    const struct {
        std::vector<std::u16string> items;
        bool isAcceptable;
    } cases[] = {
        {{u"1. One"}, false},
        {{u"\u2022 One", u"\u2022 Two", u"\u2022 Three", u"\u2022 Four"}, true},
        {{u"\u2022 One", u"x) Two", u"\u2022 Three", u"q) Four"}, false},
        {{u"1. One", u"2. Two", u"3. Three"}, true},
        {{u"a) One", u"c) Two", u"b) Three"}, true},
        {{u"5. One", u"9. Two", u"14. Three", u"x) Four", u"q) Five", u"7) Six"}, false},
    };
    for (const auto& [items, isAcceptable] : cases) {
        const Hypothesis hypothesis(nullptr);
        const auto root = Flat(items);
        EXPECT_EQ(IsAcceptableList(hypothesis, *root), isAcceptable) << items.size() << " items";
    }
    // Four items give 2 here, so the result must not be taken for the length of the list.
    EXPECT_EQ(Hypothesis::CountItems(*Flat({u"1. a", u"2. b", u"3. c", u"4. d"})), 2);
}

TEST_F(SimpleListStructureHypothesis, TrustsAWellNumberedSubList)
{
    auto root = Flat({u"\u2022 One", u"x) Two"});
    Node& second = *root->GetChildren()[1];
    for (const char16_t* text : {u"1. a", u"2. b", u"3. c"}) {
        second.AddChild(Line(text));
    }
    // The bullet and x) do not fit each other, which makes the flat list doubtful. The run 1, 2, 3
    // under the second item is enough to lift the doubt.
    EXPECT_FALSE(Hypothesis::IsDoubtfulList(*root));
    EXPECT_TRUE(Hypothesis::IsDoubtfulList(*Flat({u"\u2022 One", u"x) Two"})));
}

TEST_F(SimpleListStructureHypothesis, ComparesNeighboursAndNestedNumbers)
{
    bool isNext = false;
    bool isIncreasing = false;
    Hypothesis::CompareNeighbourItems(Line(u"2.1 a")->finderData.Get(), Line(u"2.2 b")->finderData.Get(), isNext,
                                      isIncreasing);
    EXPECT_TRUE(isNext && isIncreasing);
    // The flags still hold true from the call before, so this also shows that the function writes
    // both of them when the answer is no. From 2.1 to 3.4 both components grow, yet the pair
    // counts as neither next nor increasing.
    Hypothesis::CompareNeighbourItems(Line(u"2.1 a")->finderData.Get(), Line(u"3.4 b")->finderData.Get(), isNext,
                                      isIncreasing);
    EXPECT_FALSE(isNext || isIncreasing);

    auto item = Tsl::MakeObject<Node>(false, Line(u"2. Two"));
    // Without children there is nothing to continue the number. The child 2.1 then repeats the
    // item's 2 and adds a level.
    EXPECT_FALSE(Hypothesis::HasNestedContinuation(item->GetLineInfo()->finderData.Get(), *item));
    item->AddChild(Line(u"2.1 Sub"));
    EXPECT_TRUE(Hypothesis::HasNestedContinuation(item->GetLineInfo()->finderData.Get(), *item));
}

TEST_F(SimpleListStructureHypothesis, SharesClosedListsAndCopiesTheOpenOne)
{
    Hypothesis hypothesis(nullptr);
    hypothesis.SetOpenList(Flat({u"1. a"}));
    // Closing fixes the first list in its place, and the second one stays open when the copy is
    // made.
    hypothesis.CloseOpenList();
    hypothesis.SetOpenList(Flat({u"1. a", u"2. b"}));
    hypothesis.AddScore(0.5F);

    const Hypothesis copy(hypothesis);
    EXPECT_EQ(copy.GetListCount(), 2);
    // A closed list no longer grows, so both hypotheses can use the same tree. The open list is
    // copied, as each reading may add different items to it.
    EXPECT_EQ(&copy.GetList(0), &hypothesis.GetList(0));
    EXPECT_NE(&copy.GetList(1), &hypothesis.GetList(1));
    // The copied items must point to the copied root as their parent, while the line records
    // behind them stay shared.
    EXPECT_EQ(copy.GetList(1).GetChildren()[1]->GetParent(), &copy.GetList(1));
    EXPECT_EQ(copy.GetList(1).GetChildren()[1]->GetLineInfo(), hypothesis.GetList(1).GetChildren()[1]->GetLineInfo());
    EXPECT_FLOAT_EQ(copy.GetScore(), 0.5F);

    // The first list has one item and is dropped. The open list moves to index 0 and remains open,
    // and the copy keeps both of its lists.
    hypothesis.DropUnacceptableLists();
    EXPECT_EQ(hypothesis.GetListCount(), 1);
    EXPECT_EQ(&hypothesis.GetList(0), hypothesis.GetOpenList());
    EXPECT_EQ(Hypothesis::CountItems(hypothesis.GetList(0)), 2);
    EXPECT_EQ(copy.GetListCount(), 2);
}

// The readings that grow from one another share the closed lists that they had in common, each in its place.
TEST_F(SimpleListStructureHypothesis, KeepsTheClosedListsInTheirOrderInEveryCopy)
{
    Hypothesis first(nullptr);
    const std::vector<std::vector<std::u16string>> lists = {
        {u"1. a", u"2. b"}, {u"1. a"}, {u"a) x", u"b) y"}, {u"\u2022 p", u"\u2022 q"}};
    std::vector<const Node*> roots;
    for (int index = 0; index < 2; ++index) {
        first.SetOpenList(Flat(lists[index]));
        // The root is noted while its list is open. Closing keeps the same node, so the address
        // can be compared later.
        roots.push_back(first.GetOpenList());
        first.CloseOpenList();
    }
    // At this point both lists are closed and therefore shared. Each hypothesis then adds a third
    // list that the other must not see.
    Hypothesis second(first);
    first.SetOpenList(Flat(lists[2]));
    first.CloseOpenList();
    second.SetOpenList(Flat(lists[3]));
    second.CloseOpenList();
    roots.push_back(&first.GetList(2));
    roots.push_back(&second.GetList(2));
    EXPECT_THAT(first.GetLists(), testing::ElementsAre(roots[0], roots[1], roots[2]));
    EXPECT_THAT(second.GetLists(), testing::ElementsAre(roots[0], roots[1], roots[3]));

    // The middle list has a single item and goes, so the list at index 2 moves to index 1. The
    // other hypothesis shares the dropped list and must still find it in its place.
    second.DropUnacceptableLists();
    EXPECT_THAT(second.GetLists(), testing::ElementsAre(roots[0], roots[3]));
    EXPECT_EQ(&second.GetList(1), roots[3]);
    EXPECT_THAT(first.GetLists(), testing::ElementsAre(roots[0], roots[1], roots[2]));
    EXPECT_EQ(&first.GetList(0), roots[0]);
    EXPECT_EQ(first.GetListCount(), 3);
}

} // namespace
} // namespace Lumora
