/*
 * Extends a hypothesis by one line, changing its open list tree and its score together.
 * AddAttachments tries the places along the chain of last children, each on its own copy of the
 * hypothesis, and returns the best join probability among them. StartNewList takes such a best
 * value and rewards a fresh list with what is left of it up to 1. The judge is asked before the
 * line enters the tree, so it sees the tree without that line.
 */
#include "lists/document/SimpleListClassifier.h"
#include "lists/document/SimpleListStructureHypothesis.h"
#include "pagemodel/results/SimpleListLineInfo.h"

#include <algorithm>

// The moves by which the list search grows a hypothesis, and their scores.

namespace Lumora {

namespace {

// A line under an empty node stands for a missing item, so its join and its own probability weigh half.
constexpr float MissingParentWeight = 0.5F;

float ListProbabilityOf(const CSimpleListLineInfo& line)
{
    TSL_ASSERT(line.finderData != nullptr);
    return line.finderData->GetListProbability();
}

} // namespace

int CSimpleListStructureHypothesis::GetOpenDepth() const
{
    TSL_ASSERT(openList != nullptr);
    int depth = 0;
    // Only last children are followed, so this is the depth at which the open list ends now: a
    // root whose last item has one childless subitem gives 2.
    for (const CSimpleListNodeHypothesis* node = openList.Get(); !node->GetChildren().IsEmpty();
         node = &node->GetLastChild()) {
        ++depth;
    }
    return depth;
}

CSimpleListNodeHypothesis& CSimpleListStructureHypothesis::NodeAtDepth(int depth) const
{
    TSL_ASSERT(openList != nullptr);
    CSimpleListNodeHypothesis* node = openList.Get();
    // Depth 0 is the root itself. A depth beyond GetOpenDepth runs into the assert of
    // GetLastChild.
    for (int level = 0; level < depth; ++level) {
        node = &node->GetLastChild();
    }
    return *node;
}

float CSimpleListStructureHypothesis::AttachAtLevel(const ISimpleListJoinJudge& judge, const CSimpleListLineInfo& line,
                                                    int level)
{
    TSL_ASSERT(level >= -1 && openList != nullptr);
    if (level == -1) {
        return AttachAboveList(judge, line);
    }
    CSimpleListNodeHypothesis& node = NodeAtDepth(level);
    float bonus = 0;
    // This must come before AddChild, or the line itself would already be the node's last child
    // when it is judged.
    const float probability = judge.Classify(context, node, line, bonus);
    node.AddChild(&line);
    // A join of 0.8, a list probability of 0.9 and no bonus add 1.7 to the score. The caller gets
    // the 0.8 alone, which is what AddAttachments compares.
    score += probability + ListProbabilityOf(line) + bonus;
    return probability;
}

float CSimpleListStructureHypothesis::AttachAboveList(const ISimpleListJoinJudge& judge,
                                                      const CSimpleListLineInfo& line)
{
    // WrapInRoot changes the old root in place, so a tree shared with another hypothesis would
    // change there too; hence the demand for a single reference.
    TSL_ASSERT(openList != nullptr && openList->IsRoot() && openList->RefCount() == 1);
    const Tsl::CPtr<CSimpleListNodeHypothesis> group = std::move(openList);
    openList = CSimpleListNodeHypothesis::WrapInRoot(group);
    float bonus = 0;
    const float probability = judge.Classify(context, *openList, line, bonus);
    // The group before the line has no line of its own, so nothing runs on from it.
    TSL_ASSERT(bonus == 0);
    openList->AddChild(&line);
    score += probability + ListProbabilityOf(line);
    return probability;
}

float CSimpleListStructureHypothesis::AttachUnderEmptyNode(const ISimpleListJoinJudge& judge,
                                                           const CSimpleListLineInfo& line, int level)
{
    TSL_ASSERT(level >= 1);
    // The empty node becomes a younger sibling of the last node at this level, and the line lands
    // one level below it.
    CSimpleListNodeHypothesis& empty = NodeAtDepth(level - 1).AddEmptyChild();
    float bonus = 0;
    const float probability = judge.Classify(context, *openList, line, bonus);
    empty.AddChild(&line);
    score += (ListProbabilityOf(line) + probability) * MissingParentWeight + bonus;
    return probability;
}

void CSimpleListStructureHypothesis::StartNewList(const CSimpleListLineInfo& line, float bestJoin)
{
    TSL_ASSERT(0 <= bestJoin && bestJoin <= 1);
    if (openList != nullptr) {
        TSL_ASSERT(IsAcceptableList(*this, *openList));
        CloseOpenList();
    }
    openList = Tsl::MakeObject<CSimpleListNodeHypothesis>(true);
    openList->AddChild(&line);
    // A best join of 0.3 gives 0.7 here. Without an open list AddAttachments returns 0, so the
    // first list gets the full 1.
    score += (1 - bestJoin) + ListProbabilityOf(line);
}

float CSimpleListStructureHypothesis::AddAttachments(
    const CSimpleListStructureHypothesis& hypothesis, const ISimpleListJoinJudge& judge,
    const CSimpleListLineInfo& line, std::vector<Tsl::CPtrOwner<CSimpleListStructureHypothesis>>& successors)
{
    if (hypothesis.openList == nullptr) {
        return 0;
    }
    float best = 0;
    const auto join = [&](auto move) {
        // Each move edits the tree and the score, so it needs a fresh copy. An open depth of 2
        // gives six successors: two outside the loop and two for each level.
        auto successor = Tsl::MakeOwner<CSimpleListStructureHypothesis>(hypothesis);
        best = std::max(best, move(*successor));
        successors.push_back(std::move(successor));
    };
    join([&](CSimpleListStructureHypothesis& copy) { return copy.AttachAtLevel(judge, line, -1); });
    join([&](CSimpleListStructureHypothesis& copy) { return copy.AttachAtLevel(judge, line, 0); });
    const int depth = hypothesis.GetOpenDepth();
    for (int level = 1; level <= depth; ++level) {
        join([&](CSimpleListStructureHypothesis& copy) { return copy.AttachAtLevel(judge, line, level); });
        join([&](CSimpleListStructureHypothesis& copy) { return copy.AttachUnderEmptyNode(judge, line, level); });
    }
    return best;
}

} // namespace Lumora
