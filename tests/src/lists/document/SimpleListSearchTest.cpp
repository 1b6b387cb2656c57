#include "lists/document/SimpleListSearch.h"

#include "lists/document/SimpleListClassifier.h"
#include "lists/document/SimpleListHypothesisFeatures.h"
#include "tessil/Archive.h"
#include "tests/src/lists/document/ListLines.h"
#include "tests/support/HeapBytes.h"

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

    // The records as a later batch reads them back from what was saved.
    static std::vector<CSimpleListLineInfo> AsSaved(std::vector<CSimpleListLineInfo> records)
    {
        for (CSimpleListLineInfo& record : records) {
            record.isFromModel = false;
        }
        return records;
    }

    static std::vector<CSimpleListLineInfo> Joined(std::vector<CSimpleListLineInfo> first,
                                                   const std::vector<CSimpleListLineInfo>& second)
    {
        first.insert(first.end(), second.begin(), second.end());
        return first;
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
    const auto saved = AsSaved(Records({u"1. One", u"2. Two", u"a) Sub"}));
    const auto firstBatch = Records({u"b) Sub", u"3. Three"});
    const auto secondBatch = Records({u"c) Sub", u"4. Four"});
    const auto batchBefore = Joined(saved, firstBatch);
    const auto sequence = Joined(Joined(saved, AsSaved(firstBatch)), secondBatch);
    // A record is its page and flow, its name and what the host saved of its line.
    auto changed = sequence;
    changed[1].finderData = Tsl::DuplicateObject(*changed[1].finderData);
    changed[1].finderData->SetLeftIndent(40);
    auto renamed = sequence;
    renamed[2].bookmarkName = u"item-7";
    // Or the host changes the finder data that it was given, after the readings of them were kept.
    auto edited = sequence;
    for (CSimpleListLineInfo& record : edited) {
        record.finderData = Tsl::DuplicateObject(*record.finderData);
    }
    auto editedBefore = std::vector(edited.begin(), edited.begin() + 5);
    editedBefore[3].isFromModel = editedBefore[4].isFromModel = true;

    const struct {
        const std::vector<CSimpleListLineInfo>* next;
        const std::vector<CSimpleListLineInfo>* before;
    } cases[] = {
        {&sequence, &batchBefore}, {&changed, &batchBefore}, {&renamed, &batchBefore}, {&edited, &editedBefore}};
    for (const auto& [next, before] : cases) {
        SCOPED_TRACE(next == &sequence ? "same" : "changed");
        Tsl::CPtrOwner<CBatchCarryOver::CPart> carried;
        CSimpleListSearch::FindBest(nullptr, judge, *before, &carried);
        ASSERT_NE(dynamic_cast<const CSimpleListSearchStart*>(carried.Get()), nullptr);
        if (next == &edited) {
            edited[1].finderData->SetRightIndent(25);
        }

        judge.questions = 0;
        const auto alone = CSimpleListSearch::FindBest(nullptr, judge, *next);
        const int questionsAlone = judge.questions;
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

// Each batch takes up what the batch before kept and keeps more for the next one, batch after batch.
TEST_F(SimpleListSearch, TakesUpInEveryBatchWhatTheBatchBeforeKeptOnTopOfWhatItTookUp)
{
    NestLettersUnderNumbers();
    const std::vector<std::vector<CSimpleListLineInfo>> batches = {
        Records({u"1. One", u"a) Sub"}), Records({u"b) Sub", u"2. Two"}), Records({u"3. Three", u"a) Sub"}),
        Records({u"4. Four"})};
    Tsl::CPtrOwner<CBatchCarryOver::CPart> carried;
    std::vector<CSimpleListLineInfo> savedBefore;
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        SCOPED_TRACE(batch);
        const auto sequence = Joined(savedBefore, batches[batch]);
        judge.questions = 0;
        const auto alone = CSimpleListSearch::FindBest(nullptr, judge, sequence);
        const int questionsAlone = judge.questions;
        judge.questions = 0;
        const auto takenUp = CSimpleListSearch::FindBest(nullptr, judge, sequence, &carried);
        EXPECT_EQ(ListDepths(*takenUp), ListDepths(*alone));
        EXPECT_EQ(takenUp->GetScore(), alone->GetScore());
        EXPECT_EQ(judge.questions < questionsAlone, batch >= 2);
        // It keeps its readings after the saved items that the sequence began with.
        const auto* start = dynamic_cast<const CSimpleListSearchStart*>(carried.Get());
        EXPECT_EQ(start != nullptr ? start->RecordCount() : 0, std::ssize(savedBefore));
        savedBefore = Joined(savedBefore, AsSaved(batches[batch]));
    }
}

// A long document keeps the readings after every list item of the pages before the batch, so what it keeps of an
// item's finder data must take no more room than its stored form, not that of the host's object again.
TEST_F(SimpleListSearch, KeepsTheFinderDataOfTheSavedItemsInTheRoomOfTheirStoredForm)
{
    constexpr int ItemCount = 100;
    judge.answer = [](const Node& /*parent*/, const CSimpleListLineInfo& /*line*/) { return 0.9F; };
    // The heap that the kept readings take, and the bytes that the items' finder data store, when each item's finder
    // data holds so many more marker entries.
    const auto keep = [this](int moreMarkers) {
        std::vector<std::u16string> texts;
        for (int number = 1; number <= ItemCount; ++number) {
            texts.push_back(std::u16string(Tsl::FromUtf8(std::to_string(number))) + u". Item");
        }
        auto saved = Records(texts);
        std::size_t stored = 0;
        for (CSimpleListLineInfo& record : saved) {
            record.isFromModel = false;
            for (int marker = 0; marker < moreMarkers; ++marker) {
                TextLayout::IListMarkerEntry& entry = record.finderData->AddMarker();
                entry.SetParserName(u"EP_ParserABC");
                entry.SetComponents(std::vector{marker, marker + 1});
            }
            stored += Tsl::StoreToMemory(*record.finderData).bytes.size();
        }
        Tsl::CPtrOwner<CBatchCarryOver::CPart> carried;
        const std::size_t before = TestSupport::BytesOnHeap();
        CSimpleListSearch::FindBest(nullptr, judge, saved, &carried);
        EXPECT_NE(dynamic_cast<const CSimpleListSearchStart*>(carried.Get()), nullptr);
        return std::pair(static_cast<std::ptrdiff_t>(TestSupport::BytesOnHeap() - before),
                         static_cast<std::ptrdiff_t>(stored));
    };
    const auto [plainKept, plainStored] = keep(0);
    const auto [richKept, richStored] = keep(8);
    RecordProperty("bytes_per_marker_entry", std::to_string((richKept - plainKept) / (8 * ItemCount)));
    // A sanitizer's allocator keeps its own books, and the C library's heap figures then stay at nothing.
    if (plainKept != 0) {
        EXPECT_LT(richKept - plainKept, 2 * (richStored - plainStored));
    }
}

} // namespace
} // namespace Lumora
