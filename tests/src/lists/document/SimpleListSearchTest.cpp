#include "lists/document/SimpleListSearch.h"

#include "lists/document/SimpleListClassifier.h"
#include "lists/document/SimpleListHypothesisFeatures.h"
#include "tests/src/lists/document/ListLines.h"

#include <gmock/gmock.h>

#include <functional>

namespace Lumora {
namespace {

using Hypothesis = CSimpleListStructureHypothesis;
using Node = CSimpleListNodeHypothesis;

// Answers in place of the trained model.
class CFakeJudge final : public ISimpleListJoinJudge {
public:
    std::function<float(const Node& parent, const CSimpleListLineInfo& line)> answer;
    mutable int questions = 0;

    float Classify(const CBriefLineAllocator* /*context*/, const Node& parent, const CSimpleListLineInfo& line,
                   float& bonus) const override
    {
        ++questions;
        bonus = 0;
        return answer(parent, line);
    }
};

class SimpleListSearch : public testing::Test, protected CListLines {
protected:
    // Records on one page with the list probability.
    std::vector<CSimpleListLineInfo> Records(const std::vector<std::u16string>& texts, float probability = 0.9F)
    {
        std::vector<CSimpleListLineInfo> records;
        for (const std::u16string& text : texts) {
            records.push_back(*Line(text));
            records.back().finderData->SetListProbability(probability);
        }
        return records;
    }

    // The depth of each item of the list in reading order, the top level being 1.
    static void CollectDepths(const Node& node, int depth, std::vector<int>& depths)
    {
        for (const auto& child : node.GetChildren()) {
            if (child->GetLineInfo() != nullptr) {
                depths.push_back(depth);
            }
            CollectDepths(*child, depth + 1, depths);
        }
    }

    // The judge puts letters under a numbered item, and numbers after the items of the top level.
    void NestLettersUnderNumbers()
    {
        const auto isNumber = [](const CSimpleListLineInfo* line) {
            return line != nullptr && line->finderData->GetMarker(0).GetParserName() == u"EP_Parser123";
        };
        judge.answer = [isNumber](const Node& parent, const CSimpleListLineInfo& line) {
            const bool fits = isNumber(&line) ? parent.IsRoot() && parent.GetLastChild().GetLineInfo() != nullptr
                                              : isNumber(parent.GetLineInfo());
            return fits ? 0.9F : 0.05F;
        };
    }

    static std::vector<std::vector<int>> ListDepths(const Hypothesis& hypothesis)
    {
        std::vector<std::vector<int>> lists;
        for (int index = 0; index < hypothesis.GetListCount(); ++index) {
            CollectDepths(hypothesis.GetList(index), 1, lists.emplace_back());
        }
        return lists;
    }

    CFakeJudge judge;
};

TEST_F(SimpleListSearch, OpensAListOrSkipsALoneLineByItsProbability)
{
    judge.answer = [](const Node&, const CSimpleListLineInfo&) { return 0.5F; };
    const auto likely = Records({u"1. One"}, 0.8F);
    const auto winner = CSimpleListSearch::FindBest(nullptr, judge, likely);
    EXPECT_EQ(ListDepths(*winner), (std::vector<std::vector<int>>{{1}}));
    EXPECT_FLOAT_EQ(winner->GetScore(), 1.8F);

    const auto unlikely = Records({u"1. One"}, 0.3F);
    EXPECT_EQ(CSimpleListSearch::FindBest(nullptr, judge, unlikely)->GetListCount(), 0);
    EXPECT_EQ(judge.questions, 0);
}

TEST_F(SimpleListSearch, JoinsNextItemsAndNestsWhatTheJudgeNests)
{
    NestLettersUnderNumbers();
    const auto records = Records({u"1. One", u"2. Two", u"a) Sub", u"b) Sub", u"3. Three"});
    const auto winner = CSimpleListSearch::FindBest(nullptr, judge, records);
    EXPECT_EQ(ListDepths(*winner), (std::vector<std::vector<int>>{{1, 1, 2, 2, 1}}));
}

TEST_F(SimpleListSearch, GivesTheSecondLineOfAnOpenListNoNewList)
{
    judge.answer = [](const Node&, const CSimpleListLineInfo&) { return 0.5F; };
    const auto records = Records({u"1. One", u"2. Two"});
    Hypothesis start(nullptr);
    start.StartNewList(records[0], 0);
    std::vector<Tsl::CPtrOwner<Hypothesis>> successors;
    CSimpleListSearch::AddLine(start, judge, records[1], successors);
    // Above the list, at the top, under the first item and under an empty node; then the skip.
    EXPECT_EQ(successors.size(), 5);
    EXPECT_EQ(successors.back()->GetListCount(), 1);

    CSimpleListLineInfo saved = records[1];
    saved.isFromModel = false;
    successors.clear();
    CSimpleListSearch::AddLine(Hypothesis(nullptr), judge, saved, successors);
    ASSERT_EQ(successors.size(), 1);
    EXPECT_EQ(successors[0]->GetListCount(), 1);
}

TEST_F(SimpleListSearch, MergesReadingsThatAgreeInTheirLastItems)
{
    const auto records = Records({u"1. a", u"2. b", u"3. c", u"4. d"});
    auto first = Tsl::MakeObject<Node>(true);
    auto second = Tsl::MakeObject<Node>(true);
    first->AddChild(&records[0]).AddChild(&records[1]);
    second->AddChild(&records[1]);
    for (const Tsl::CPtr<Node>& root : {first, second}) {
        root->AddChild(&records[2]);
        root->AddChild(&records[3]);
    }
    EXPECT_TRUE(CSimpleListSearch::AreNodesEquivalent(*first, *second));
    second->GetLastChild().AddChild(&records[0]);
    EXPECT_FALSE(CSimpleListSearch::AreNodesEquivalent(*first, *second));
    EXPECT_TRUE(CSimpleListSearch::AreHypothesesEquivalent(Hypothesis(nullptr), Hypothesis(nullptr)));
}

TEST_F(SimpleListSearch, CountsAContinuationOnlyForNumbersWithASuffix)
{
    const struct {
        float continuation;
        float suffix;
        float bonus;
    } cases[] = {{0.5F, 0, 0}, {-0.25F, -1, -0.25F}, {1, 1, 1}};
    for (const auto& [continuation, suffix, bonus] : cases) {
        CSimpleListHypothesisFeatures features;
        features.values[CSimpleListHypothesisFeatures::ContinuationPosition] = continuation;
        features.values[CSimpleListHypothesisFeatures::NumeratorSuffixPosition] = suffix;
        EXPECT_FLOAT_EQ(CSimpleListClassifier::ContinuationBonus(features), bonus);
    }
}

// A later batch reads back, in front of its own lines, the items that the batch before saved: the search takes up
// what it found of them then, and finds what a search from the first record finds.
TEST_F(SimpleListSearch, TakesUpItsReadingsOfTheSavedItemsThatTheNextSequenceBeginsWith)
{
    NestLettersUnderNumbers();
    const auto asSaved = [](std::vector<CSimpleListLineInfo> records) {
        for (CSimpleListLineInfo& record : records) {
            record.isFromModel = false;
        }
        return records;
    };
    const auto joined = [](std::vector<CSimpleListLineInfo> first, const std::vector<CSimpleListLineInfo>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    const auto saved = asSaved(Records({u"1. One", u"2. Two", u"a) Sub"}));
    const auto firstBatch = Records({u"b) Sub", u"3. Three"});
    const auto secondBatch = Records({u"c) Sub", u"4. Four"});
    const auto batchBefore = joined(saved, firstBatch);
    const auto sequence = joined(joined(saved, asSaved(firstBatch)), secondBatch);
    // A record is its page and flow, its name and what the host saved of its line.
    auto changed = sequence;
    changed[1].finderData = Tsl::DuplicateObject(*changed[1].finderData);
    changed[1].finderData->SetLeftIndent(40);
    auto renamed = sequence;
    renamed[2].bookmarkName = u"item-7";

    const std::vector<CSimpleListLineInfo>* nexts[] = {&sequence, &changed, &renamed};
    for (const std::vector<CSimpleListLineInfo>* next : nexts) {
        SCOPED_TRACE(next == &sequence ? "same" : "changed");
        judge.questions = 0;
        const auto alone = CSimpleListSearch::FindBest(nullptr, judge, *next);
        const int questionsAlone = judge.questions;

        Tsl::CPtrOwner<CBatchCarryOver::CPart> carried;
        CSimpleListSearch::FindBest(nullptr, judge, batchBefore, &carried);
        ASSERT_NE(dynamic_cast<const CSimpleListSearchStart*>(carried.Get()), nullptr);
        judge.questions = 0;
        const auto takenUp = CSimpleListSearch::FindBest(nullptr, judge, *next, &carried);
        EXPECT_EQ(ListDepths(*takenUp), ListDepths(*alone));
        EXPECT_EQ(takenUp->GetScore(), alone->GetScore());
        const bool fits = next == &sequence;
        EXPECT_EQ(judge.questions < questionsAlone, fits);
        // The winner holds the records of its own sequence, not the kept copies.
        std::vector<const CSimpleListLineInfo*> lines;
        const std::function<void(const Node&)> collect = [&](const Node& node) {
            for (const auto& child : node.GetChildren()) {
                lines.push_back(child->GetLineInfo());
                collect(*child);
            }
        };
        collect(takenUp->GetList(0));
        for (const CSimpleListLineInfo* line : lines) {
            EXPECT_TRUE(line == nullptr || (line >= next->data() && line < next->data() + next->size()));
        }
        // It now keeps the readings after the five saved items, for the batch after.
        const auto* start = dynamic_cast<const CSimpleListSearchStart*>(carried.Get());
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->RecordCount(), 5);
    }
}

} // namespace
} // namespace Lumora
