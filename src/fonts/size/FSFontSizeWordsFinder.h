#pragma once

#include "pagemodel/results/FSTextRanges.h"
#include "tessil/Array.h"

namespace Lumora {

class CFSCluster;

/// A clean word of a font-style cluster: symbols [begin, end) of one line, which stand right to left on the page
/// when reversed.
struct CFSFontSizeWord {
    int begin = 0;
    int end = 0;
    CFSLine* line = nullptr;
    bool reversed = false;

    int Length() const { return end - begin; }
};

/// Picks out of a font-style cluster the words whose printed width can be set against the width that a face gives
/// them: runs of at least three well-recognised letters or digits of one writing, with no doubtful neighbour, no
/// wide gap inside and one direction. Borrows the cluster for one call.
class CFSFontSizeWordsFinder {
public:
    explicit CFSFontSizeWordsFinder(const CFSCluster& cluster) : cluster(cluster) {}

    /// The words into the empty list; whether they are enough to tell the size of the whole cluster.
    bool Find(Tsl::CArray<CFSFontSizeWord>& words);

private:
    /// Shorter runs say too little of a width.
    static constexpr int MinRunLength = 3;
    /// Runs are cut into words no longer than these, so that one long word does not outweigh the others; an
    /// ideograph is as wide as a short word.
    static constexpr int MaxRunLength = 12;
    static constexpr int MaxHieroglyphRunLength = 5;
    /// The words must hold more than half of the cluster, and some letters besides their ends.
    static constexpr int MinInnerLetters = 2;

    const CFSCluster& cluster;
    Tsl::CArray<CFSTextRange> ranges;

    void SplitIntoLetterRuns();
    void RemoveShortRuns();
    void SplitIntoCleanRuns();
    void TrimDoubtfulNeighbours();
    void SplitByWriting();
    void SplitAtGaps();
    void SplitLongRuns();
    void CollectWords(Tsl::CArray<CFSFontSizeWord>& words) const;
    bool AreEnough(const Tsl::CArray<CFSFontSizeWord>& words) const;

    /// Replaces every range by the maximal runs of its symbols that pass the test.
    template<typename CTest>
    void KeepRuns(CTest isKept);
    /// Cuts every range between symbols i and i + 1 wherever the range's test, which `makeTest` makes for it, says
    /// so of i.
    template<typename CMakeTest>
    void CutWhere(CMakeTest makeTest);
};

} // namespace Lumora
