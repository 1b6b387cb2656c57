#pragma once

#include "pagemodel/results/HeadingHypothesis.h"
#include "tessil/DynamicBitSet.h"

#include <memory>

namespace Lumora {

class CBriefLineAllocator;
class CHeadingCluster;

using CHeadingClusters = Tsl::CArray<Tsl::CPtr<CHeadingCluster>>;

/// Headings of one kind, such as all chapter titles: their combined measurements, how they are emphasised, how far
/// they reach through the document, the numbering lines that stand above some of them, and finally their level.
/// The headings are kept in page order and never run out while the cluster is in use; clusters share them.
class CHeadingCluster : public Tsl::CFastObject {
public:
    static constexpr int NoLevel = -1;

    CHeadingCluster(const CBriefLineAllocator& document, Tsl::CPtr<CHeadingHypothesis> heading);
    /// Takes the headings and numerators of the group, which is left empty.
    CHeadingCluster(const CBriefLineAllocator& document, CHeadingClusters& group);

    const CHeadingStatistics& GetStatistics() const { return statistics; }
    bool IsBodySized() const { return isBodySized; }
    bool IsEmphasised() const { return isEmphasised; }
    bool IsCentredEmphasised() const { return isCentredEmphasised; }
    bool IsAnyEmphasised() const { return isEmphasised || isCentredEmphasised; }
    /// In units of the page distance that the headings would have if they were spread evenly.
    int GetSpread() const { return spread; }
    const CHeadingHypotheses& GetHeadings() const { return headings; }
    const CHeadingHypotheses& GetNumerators() const { return numerators; }
    int GetLevel() const { return level; }
    void SetLevel(int newLevel) { level = newLevel; }

    /// Moves the marked headings, from the last to the first, to the end of the list, and measures the rest again.
    void MoveMarked(const Tsl::CDynamicBitSet& marked, CHeadingHypotheses& moved);
    /// Adds numbering lines that stand above headings of the cluster.
    void AddNumerators(const CHeadingHypotheses& lines);

private:
    const CBriefLineAllocator& document;
    CHeadingStatistics statistics;
    // What the statistics are made of; only a cluster that was joined from others, or measured again, has it.
    std::unique_ptr<CHeadingStatisticsTally> tally;
    bool isBodySized = false;
    bool isEmphasised = false;
    bool isCentredEmphasised = false;
    int spread = 0;
    CHeadingHypotheses headings;
    CHeadingHypotheses numerators;
    int level = NoLevel;

    void JoinHeadings(const CHeadingClusters& group);
    void Recalculate();
    void CalcFlags();
    void CalcSpread();
};

/// Orders headings by their page and their place on it.
void SortByPlace(CHeadingHypotheses& headings);

} // namespace Lumora
