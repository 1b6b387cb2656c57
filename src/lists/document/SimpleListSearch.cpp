#include "lists/document/SimpleListSearch.h"

#include "pagemodel/results/SimpleListLineInfo.h"
#include "tessil/Archive.h"
#include "tessil/Object.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

namespace {

using CBeam = CSimpleListSearch::CBeam;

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

CBeam CopyBeam(const CBriefLineAllocator* context, const CBeam& beam, std::span<const CSimpleListLineInfo> from,
               std::span<const CSimpleListLineInfo> to)
{
    CSimpleListStructureHypothesis::CCopiedLists copiedLists;
    CBeam copy;
    copy.reserve(beam.size());
    for (const auto& hypothesis : beam) {
        copy.push_back(hypothesis->CopyOnto(context, from, to, copiedLists));
    }
    return copy;
}

// The bytes that a duplicate of the object is made from, in no more room than they take.
Tsl::CArray<std::uint8_t> StoredForm(const Tsl::IObject& object)
{
    Tsl::CArray<std::uint8_t> bytes = std::move(Tsl::StoreToMemory(object).bytes);
    bytes.SetBufferSize(bytes.Size());
    return bytes;
}

// The readings after the records from `first` on, from `beam`, the readings after those before it. With `carried`,
// the readings after the saved items that the records begin with are kept there, when they reach further than what
// was kept; `taken` is what was kept there before, when the search took it up.
CBeam SearchOn(const ISimpleListJoinJudge& judge, std::span<const CSimpleListLineInfo> records, std::size_t first,
               CBeam beam, Tsl::CPtrOwner<CBatchCarryOver::CPart>* carried, CSimpleListSearchStart* taken)
{
    std::size_t savedCount = first;
    while (savedCount < records.size() && !records[savedCount].isFromModel) {
        ++savedCount;
    }
    for (std::size_t index = first; index <= records.size(); ++index) {
        if (carried != nullptr && index == savedCount && savedCount > first) {
            *carried = Tsl::MakeOwner<CSimpleListSearchStart>(records.first(savedCount), beam, taken);
        }
        if (index < records.size()) {
            beam = NextBeam(beam, judge, records[index]);
        }
    }
    return beam;
}

} // namespace

CSimpleListSearchStart::CSimpleListSearchStart(std::span<const CSimpleListLineInfo> records,
                                               const CSimpleListSearch::CBeam& beam, CSimpleListSearchStart* earlier)
{
    const int count = static_cast<int>(records.size());
    this->records.SetSize(count);
    finderData.SetSize(count);
    // The finder data of the records that the earlier readings rest on were found to store what it kept.
    const int takenCount = earlier != nullptr ? earlier->RecordCount() : 0;
    TSL_ASSERT(takenCount <= count);
    for (int index = 0; index < takenCount; ++index) {
        finderData[index] = std::move(earlier->finderData[index]);
    }
    for (int index = 0; index < count; ++index) {
        const CSimpleListLineInfo& record = records[index];
        TSL_ASSERT(record.line == nullptr && !record.isFromModel && record.finderData != nullptr);
        CSimpleListLineInfo& kept = this->records[index];
        kept = record;
        kept.finderData = nullptr;
        // The host may change what it was given; the kept readings rest on what the items hold now.
        if (index >= takenCount) {
            const TextLayout::ISimpleListFinderData& data = *record.finderData;
            finderData[index].type = &typeid(data);
            finderData[index].bytes = StoredForm(data);
        }
    }
    this->beam = CopyBeam(nullptr, beam, records, this->records.Span());
}

bool CSimpleListSearchStart::Fits(std::span<const CSimpleListLineInfo> sequence) const
{
    if (records.IsEmpty() || sequence.size() < static_cast<std::size_t>(records.Size())) {
        return false;
    }
    for (int index = 0; index < records.Size(); ++index) {
        const CSimpleListLineInfo& kept = records[index];
        const CSimpleListLineInfo& record = sequence[index];
        if (record.line != nullptr || record.isFromModel || record.pageIndex != kept.pageIndex ||
            record.isMainFlow != kept.isMainFlow || record.bookmarkName != kept.bookmarkName ||
            record.finderData == nullptr) {
            return false;
        }
        const TextLayout::ISimpleListFinderData& data = *record.finderData;
        if (typeid(data) != *finderData[index].type || StoredForm(data) != finderData[index].bytes) {
            return false;
        }
    }
    return true;
}

CBeam CSimpleListSearchStart::TakeUp(const CBriefLineAllocator* context,
                                     std::span<const CSimpleListLineInfo> sequence) const
{
    // The caller has found that they fit, which takes a look at every record's finder data.
    TSL_ASSERT(sequence.size() >= static_cast<std::size_t>(records.Size()));
    return CopyBeam(context, beam, records.Span(), sequence.first(records.Size()));
}

Tsl::CPtrOwner<CSimpleListStructureHypothesis>
CSimpleListSearch::FindBest(const CBriefLineAllocator* context, const ISimpleListJoinJudge& judge,
                            std::span<const CSimpleListLineInfo> records,
                            Tsl::CPtrOwner<CBatchCarryOver::CPart>* carried)
{
    auto* start = carried != nullptr ? dynamic_cast<CSimpleListSearchStart*>(carried->Get()) : nullptr;
    CBeam beam;
    std::size_t first = 0;
    if (start != nullptr && start->Fits(records)) {
        beam = start->TakeUp(context, records);
        first = static_cast<std::size_t>(start->RecordCount());
    } else {
        start = nullptr;
        beam.push_back(Tsl::MakeOwner<CSimpleListStructureHypothesis>(context));
        if (carried != nullptr) {
            carried->Reset();
        }
    }
    beam = SearchOn(judge, records, first, std::move(beam), carried, start);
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
