#pragma once

#include "lists/document/SimpleListNodeHypothesis.h"

#include "hostapi/document/Lists.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace Lumora {

class CBriefLineAllocator;
class ISimpleListJoinJudge;

/// One reading of the candidate lines of a sequence that the list search keeps: the lists closed so far, the list that
/// later lines may still join, and the sum of the scores of the moves that led here. Copies share the closed lists,
/// which never change again, and own a copy of the open one. The closed lists are a chain from the last closed back to
/// the first, which the readings that grew from one another share too: the search copies every reading for each move
/// of each line, and a long document closes thousands of lists.
class CSimpleListStructureHypothesis {
public:
    /// The batch is borrowed, for the features' page lookups.
    explicit CSimpleListStructureHypothesis(const CBriefLineAllocator* context) : context(context) {}
    CSimpleListStructureHypothesis(const CSimpleListStructureHypothesis& other);
    CSimpleListStructureHypothesis& operator=(const CSimpleListStructureHypothesis&) = delete;

    /// The closed lists already copied for other readings, by the list that they copy.
    using CCopiedLists = std::unordered_map<const CSimpleListNodeHypothesis*, Tsl::CPtr<CSimpleListNodeHypothesis>>;
    /// A copy of the reading for the batch `context`, in which every line record, which must be one of `from`,
    /// becomes the record at the same place of `to`. Closed lists that readings share stay shared among the copies
    /// made with the same `copiedLists`.
    Tsl::CPtrOwner<CSimpleListStructureHypothesis> CopyOnto(const CBriefLineAllocator* context,
                                                            std::span<const CSimpleListLineInfo> from,
                                                            std::span<const CSimpleListLineInfo> to,
                                                            CCopiedLists& copiedLists) const;

    const CBriefLineAllocator* GetContext() const { return context; }
    /// Null when no list is open.
    CSimpleListNodeHypothesis* GetOpenList() const { return openList.Get(); }
    void SetOpenList(Tsl::CPtr<CSimpleListNodeHypothesis> root) { openList = std::move(root); }
    /// Closes the open list, if there is one.
    void CloseOpenList();
    float GetScore() const { return score; }
    void AddScore(float term) { score += term; }

    /// The closed lists first, the open one last.
    int GetListCount() const { return CompletedCount() + (openList != nullptr ? 1 : 0); }
    /// Walks back from the last list, so the last is at hand and the first takes the longest.
    CSimpleListNodeHypothesis& GetList(int index) const;
    /// All the lists, in the order of GetList.
    Tsl::CArray<CSimpleListNodeHypothesis*> GetLists() const;

    /// The items under the node, counted only until there are two.
    static int CountItems(const CSimpleListNodeHypothesis& node);
    /// Whether the children of the node show too little numbering or bullets to make a list.
    static bool IsDoubtfulList(const CSimpleListNodeHypothesis& node);
    /// Whether the current line's marker follows the previous one's in a type that both have: directly (`isNext`)
    /// or with some larger number (`isIncreasing`).
    static void CompareNeighbourItems(const TextLayout::ISimpleListFinderData* previous,
                                      const TextLayout::ISimpleListFinderData* current, bool& isNext,
                                      bool& isIncreasing);
    /// Whether a child of the item is numbered as its sub-item, as "2.1" is of "2.".
    static bool HasNestedContinuation(const TextLayout::ISimpleListFinderData* item,
                                      const CSimpleListNodeHypothesis& node);

    // The moves of the search. Each one places the line and adds its score; the joins return the judge's probability.

    /// The depth of the last node on the last branch of the open list; the root stands at depth 0.
    int GetOpenDepth() const;
    /// The line as the next child of the node at that depth of the last branch; level -1 is AttachAboveList.
    float AttachAtLevel(const ISimpleListJoinJudge& judge, const CSimpleListLineInfo& line, int level);
    /// The items so far become a group under a new root, and the line follows that group.
    float AttachAboveList(const ISimpleListJoinJudge& judge, const CSimpleListLineInfo& line);
    /// The line as the first item under a new empty node at that depth, whose own item is missing.
    float AttachUnderEmptyNode(const ISimpleListJoinJudge& judge, const CSimpleListLineInfo& line, int level);
    /// Closes the open list, which must be acceptable, and opens one with the line; `bestJoin` is the best
    /// probability of a join of the line.
    void StartNewList(const CSimpleListLineInfo& line, float bestJoin);
    /// Appends a copy of the hypothesis for every join of the line to the open list; returns the best probability.
    static float AddAttachments(const CSimpleListStructureHypothesis& hypothesis, const ISimpleListJoinJudge& judge,
                                const CSimpleListLineInfo& line,
                                std::vector<Tsl::CPtrOwner<CSimpleListStructureHypothesis>>& successors);

    /// Drops the lists that are not acceptable; with `keepsOpenList`, the open list stays whatever it holds.
    void DropUnacceptableLists(bool keepsOpenList = false);

private:
    /// A closed list and those closed before it; never changed once made, as readings share it.
    struct CCompletedList final : public Tsl::CFastObject {
        CCompletedList(Tsl::CPtr<CSimpleListNodeHypothesis> closed, Tsl::CPtr<CCompletedList> before);
        ~CCompletedList() override;

        Tsl::CPtr<CSimpleListNodeHypothesis> list;
        Tsl::CPtr<CCompletedList> earlier;
        /// This list and all the earlier ones.
        int count;
    };

    const CBriefLineAllocator* context;
    Tsl::CPtr<CSimpleListNodeHypothesis> openList;
    /// The last closed list, or null.
    Tsl::CPtr<CCompletedList> completedLists;
    float score = 0;

    int CompletedCount() const { return completedLists != nullptr ? completedLists->count : 0; }
    /// The closed lists, first to last.
    Tsl::CArray<Tsl::CPtr<CSimpleListNodeHypothesis>> CompletedInOrder() const;
    void SetCompleted(std::span<const Tsl::CPtr<CSimpleListNodeHypothesis>> lists);
    CSimpleListNodeHypothesis& NodeAtDepth(int depth) const;
};

/// A list needs two items; a list of up to four must not be doubtful either. A list that begins with an item read
/// back from the host is always kept.
bool IsAcceptableList(const CSimpleListStructureHypothesis& hypothesis, const CSimpleListNodeHypothesis& root);

} // namespace Lumora
