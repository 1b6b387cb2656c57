#pragma once

#include "lists/document/SimpleListStructureHypothesis.h"

#include "pagemodel/results/BatchCarryOver.h"
#include "tessil/Array.h"
#include "tessil/Ptr.h"

#include <cstdint>
#include <span>
#include <typeinfo>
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

    using CBeam = std::vector<Tsl::CPtrOwner<CSimpleListStructureHypothesis>>;

    /// The best reading of the records, which must not change while the winner refers to them. With `carried`, the
    /// search takes up the readings that it kept there, when they fit the records, and keeps there its readings after
    /// the saved items that the records begin with, for the next batch; the best reading is the same either way.
    static Tsl::CPtrOwner<CSimpleListStructureHypothesis>
    FindBest(const CBriefLineAllocator* context, const ISimpleListJoinJudge& judge,
             std::span<const CSimpleListLineInfo> records, Tsl::CPtrOwner<CBatchCarryOver::CPart>* carried = nullptr);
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

/// The readings of the search after the saved items that a sequence of the main flow begins with, kept for the
/// sequence of the next batch, with copies of those items. Each batch writes its lists and reads the saved items back
/// in reading order, so the next sequence mostly begins with the same items, followed by those of the batch before.
/// The readings are taken up only when the next sequence begins with items equal in all that the search reads of them,
/// so that the search goes on from them exactly as it would have reached them. What it reads besides, the place of
/// each item's page in the document, is the same in every batch of one run, since each batch builds the brief pages
/// of all pages in page order; so the readings are kept for one run only.
/// The copies hold the stored form of each item's finder data, not the object: a saved item is read back as a
/// duplicate made from that form, so two items whose finder data store the same bytes read the same in every query,
/// and the form takes a fraction of the object's room in a long document, which keeps an item for every list item of
/// the pages before the batch.
class CSimpleListSearchStart final : public CBatchCarryOver::CPart {
public:
    /// Keeps copies of the records, which must all be saved items, and of the readings of the search after them. With
    /// `earlier`, whose kept records the records begin with, as `Fits` found, the stored forms of their finder data are
    /// taken over from it rather than made again; `earlier` then holds no more of them.
    CSimpleListSearchStart(std::span<const CSimpleListLineInfo> records, const CSimpleListSearch::CBeam& beam,
                           CSimpleListSearchStart* earlier = nullptr);

    int RecordCount() const { return records.Size(); }
    /// Whether `records` begin with the kept records.
    bool Fits(std::span<const CSimpleListLineInfo> sequence) const;
    /// Copies of the kept readings for the batch `context`, on the records that `sequence` begins with; the sequence
    /// must fit.
    CSimpleListSearch::CBeam TakeUp(const CBriefLineAllocator* context,
                                    std::span<const CSimpleListLineInfo> sequence) const;

private:
    /// What a kept item's finder data was when the readings were made.
    struct CKeptFinderData {
        const std::type_info* type = nullptr;
        Tsl::CArray<std::uint8_t> bytes;
    };

    /// Without their finder data, which `finderData` holds at the same index.
    Tsl::CArray<CSimpleListLineInfo> records;
    Tsl::CArray<CKeptFinderData> finderData;
    CSimpleListSearch::CBeam beam;
};

} // namespace Lumora
