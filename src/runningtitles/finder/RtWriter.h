#pragma once

#include "runningtitles/series/PageNumberFinder.h"
#include "tessil/Array.h"
#include "tessil/DynamicBitSet.h"
#include "tessil/PointerArray.h"

#include <map>
#include <vector>

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CRtHypothesesSeries;
class CRtHypothesis;
class CRunningTitleGroup;

/// Turns the final series into the running titles of the batch: a group of running titles for each group of series,
/// and in it one running title for every page where those series have members. Members that break the page's
/// reading order and sides that hold only pictures are left out. The groups go to the document results, each running
/// title to the structure of its page. It borrows the batch, the series, the groups and the page numbers.
class CRtWriter {
public:
    CRtWriter(CBriefLineAllocator& batch, const Tsl::CPointerArray<CRtHypothesesSeries>& series,
              const Tsl::CArray<Tsl::CDynamicBitSet>& groups, const CPageNumberMap& pageNumbers)
        : batch(batch), series(series), groups(groups), pageNumbers(pageNumbers)
    {
    }

    void WriteAll();

    using CPageHypotheses = std::map<const CBriefPage*, std::vector<CRtHypothesis*>>;
    /// The pages in the order in which the group's series first reach them, and the members on each.
    void CollectPages(const Tsl::CDynamicBitSet& group, std::vector<CBriefPage*>& pages,
                      CPageHypotheses& hypotheses) const;
    void Write(const std::vector<CBriefPage*>& pages, CPageHypotheses& hypotheses, CRunningTitleGroup& group) const;
    /// A header must be the first blocks of its page's reading order, and a footer the last ones.
    static void FilterByElementOrder(std::vector<CRtHypothesis*>& hypotheses);

private:
    CBriefLineAllocator& batch;
    const Tsl::CPointerArray<CRtHypothesesSeries>& series;
    const Tsl::CArray<Tsl::CDynamicBitSet>& groups;
    const CPageNumberMap& pageNumbers;

    void WritePageNumbers(const CBriefPage& page, CRunningTitleGroup& group) const;
};

} // namespace Lumora
