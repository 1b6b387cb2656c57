#pragma once

#include "lists/document/SimpleListStructureHypothesis.h"

#include "tessil/Ptr.h"

#include <span>
#include <vector>

namespace Lumora {

class ISimpleListJoinJudge;

/// The beam search for the lists of one sequence of candidate lines in reading order: it keeps the best readings of
/// the lines so far, lets each line join the open list at every place where a next item can stand, start a new list,
/// or, for a line of this batch, stay outside every list.
class CSimpleListSearch {
public:
    /// Readings kept after each line.
    static constexpr int BeamWidth = 16;

    /// The best reading of the records, which must not change while the winner refers to them.
    static Tsl::CPtrOwner<CSimpleListStructureHypothesis> FindBest(const CBriefLineAllocator* context,
                                                                   const ISimpleListJoinJudge& judge,
                                                                   std::span<const CSimpleListLineInfo> records);
    /// Appends the readings that follow from the hypothesis with the line: joins, then a new list, then a skip.
    static void AddLine(const CSimpleListStructureHypothesis& hypothesis, const ISimpleListJoinJudge& judge,
                        const CSimpleListLineInfo& line,
                        std::vector<Tsl::CPtrOwner<CSimpleListStructureHypothesis>>& successors);
    /// Whether the two readings agree in the recent structure of their last lists.
    static bool AreHypothesesEquivalent(const CSimpleListStructureHypothesis& first,
                                        const CSimpleListStructureHypothesis& second);
    /// Whether the nodes hold the same line and agree in their last two children, down every level.
    static bool AreNodesEquivalent(const CSimpleListNodeHypothesis& first, const CSimpleListNodeHypothesis& second);
};

} // namespace Lumora
