#pragma once

#include "fontstyles/merge/FSStyleKey.h"
#include "tessil/Array.h"

#include <cstdint>

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;
class CFSLine;

/// Turns one font-style line into its first clusters: the line is cut into runs of one style key, the runs that
/// carry no style of their own are folded into a neighbour, and each run left becomes a cluster of the storage.
/// It borrows the line and the storage for the time it takes.
class CFSLineClustersCreator {
public:
    CFSLineClustersCreator(CFSLine& line, CFSClustersStorage& storage);

    /// Cuts the whole line into runs, in reading order; the runs must not have been built yet.
    void BuildStyleRuns();
    /// Folds each weak run, or each weak run of white space only, into the neighbour that it joins best; a run that
    /// may join neither stays.
    void AbsorbWeakRuns(bool onlyWhiteSpace);
    /// One new cluster for each run, in the storage and its placement, appended to `clusters`.
    void CreateClusters(Tsl::CArray<CFSCluster*>& clusters);

    std::span<const CFSStyleRun> Runs() const { return runs.Span(); }

private:
    /// The score of a join that must not happen.
    static constexpr int NoJoin = INT32_MIN;

    CFSLine& line;
    CFSClustersStorage& storage;
    Tsl::CArray<CFSStyleRun> runs;

    bool IsRunBreak(int symbolIndex) const;
    bool CanExtendRun(const CFSStyleRun& run, const CFSStyleKey& key, int symbolIndex) const;
    bool IsWeakRun(const CFSStyleRun& run) const;
    static int ScoreJoin(const CFSStyleRun& weak, const CFSStyleRun& neighbour, bool isNext);
    static int ScoreDistance(const CFSStyleRun& weak, const CFSStyleRun& neighbour);
};

} // namespace Lumora
