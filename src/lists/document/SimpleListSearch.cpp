#include "lists/document/SimpleListSearch.h"

#include "pagemodel/results/SimpleListLineInfo.h"

#include <algorithm>

namespace Lumora {

namespace {

using CBeam = std::vector<Tsl::CPtrOwner<CSimpleListStructureHypothesis>>;

// After every entry whose score is at least as high, so that equal scores keep earlier entries first.
void InsertByScore(CBeam& beam, Tsl::CPtrOwner<CSimpleListStructureHypothesis> hypothesis)
{
    const float score = hypothesis->GetScore();
    const auto place = std::partition_point(beam.begin(), beam.end(),
                                            [score](const auto& entry) { return entry->GetScore() >= score; });
    beam.insert(place, std::move(hypothesis));
}

void CheckBeam(const CBeam& beam)
{
    TSL_ASSERT(std::ssize(beam) <= CSimpleListSearch::BeamWidth);
    for (std::size_t index = 1; index < beam.size(); ++index) {
        TSL_ASSERT(beam[index - 1]->GetScore() >= beam[index]->GetScore());
    }
}

// Of two equivalent readings the lower-scored one goes.
void RemoveDuplicates(CBeam& beam)
{
    for (int later = std::ssize(beam) - 1; later >= 1; --later) {
        for (int earlier = later - 1; earlier >= 0; --earlier) {
            if (CSimpleListSearch::AreHypothesesEquivalent(*beam[later], *beam[earlier])) {
                beam.erase(beam.begin() + later);
                break;
            }
        }
    }
}

CBeam NextBeam(const CBeam& beam, const ISimpleListJoinJudge& judge, const CSimpleListLineInfo& line)
{
    CBeam next;
    for (const auto& hypothesis : beam) {
        CBeam successors;
        CSimpleListSearch::AddLine(*hypothesis, judge, line, successors);
        // From the last: of equal scores, the successor made later ranks first.
        std::reverse(successors.begin(), successors.end());
        for (auto& successor : successors) {
            InsertByScore(next, std::move(successor));
        }
        if (std::ssize(next) > CSimpleListSearch::BeamWidth) {
            next.resize(CSimpleListSearch::BeamWidth);
        }
    }
    CheckBeam(next);
    RemoveDuplicates(next);
    return next;
}

bool HoldSameLine(const CSimpleListNodeHypothesis& first, const CSimpleListNodeHypothesis& second)
{
    const CSimpleListLineInfo* firstLine = first.GetLineInfo();
    const CSimpleListLineInfo* secondLine = second.GetLineInfo();
    if (firstLine == nullptr || secondLine == nullptr) {
        return firstLine == secondLine;
    }
    // Saved items have no line of the batch, so any two of them count as the same.
    return firstLine->line == secondLine->line;
}

} // namespace

Tsl::CPtrOwner<CSimpleListStructureHypothesis> CSimpleListSearch::FindBest(const CBriefLineAllocator* context,
                                                                           const ISimpleListJoinJudge& judge,
                                                                           std::span<const CSimpleListLineInfo> records)
{
    CBeam beam;
    beam.push_back(Tsl::MakeOwner<CSimpleListStructureHypothesis>(context));
    for (const CSimpleListLineInfo& record : records) {
        beam = NextBeam(beam, judge, record);
    }
    TSL_ASSERT(!beam.empty());
    return std::move(beam.front());
}

void CSimpleListSearch::AddLine(const CSimpleListStructureHypothesis& hypothesis, const ISimpleListJoinJudge& judge,
                                const CSimpleListLineInfo& line,
                                std::vector<Tsl::CPtrOwner<CSimpleListStructureHypothesis>>& successors)
{
    TSL_ASSERT(line.finderData != nullptr);
    const float probability = line.finderData->GetListProbability();
    const float bestJoin = CSimpleListStructureHypothesis::AddAttachments(hypothesis, judge, line, successors);
    const CSimpleListNodeHypothesis* open = hypothesis.GetOpenList();
    if (open == nullptr || IsAcceptableList(hypothesis, *open)) {
        auto newList = Tsl::MakeOwner<CSimpleListStructureHypothesis>(hypothesis);
        newList->StartNewList(line, bestJoin);
        successors.push_back(std::move(newList));
    }
    // A saved item was in a list before, so it stays in one.
    if (line.isFromModel) {
        auto skip = Tsl::MakeOwner<CSimpleListStructureHypothesis>(hypothesis);
        skip->AddScore((1 - probability) + (1 - bestJoin));
        successors.push_back(std::move(skip));
    }
}

bool CSimpleListSearch::AreHypothesesEquivalent(const CSimpleListStructureHypothesis& first,
                                                const CSimpleListStructureHypothesis& second)
{
    const int firstCount = first.GetListCount();
    const int secondCount = second.GetListCount();
    if (firstCount == 0 || secondCount == 0) {
        return firstCount == secondCount;
    }
    return AreNodesEquivalent(first.GetList(firstCount - 1), second.GetList(secondCount - 1));
}

bool CSimpleListSearch::AreNodesEquivalent(const CSimpleListNodeHypothesis& first,
                                           const CSimpleListNodeHypothesis& second)
{
    if (!HoldSameLine(first, second)) {
        return false;
    }
    const int count = first.GetChildren().Size();
    const int secondCount = second.GetChildren().Size();
    if (count != secondCount && (count < 2 || secondCount < 2)) {
        return false;
    }
    for (int fromEnd = 0; fromEnd < std::min(count, 2); ++fromEnd) {
        if (!AreNodesEquivalent(*first.GetChildren()[count - 1 - fromEnd],
                                *second.GetChildren()[secondCount - 1 - fromEnd])) {
            return false;
        }
    }
    return true;
}

} // namespace Lumora
