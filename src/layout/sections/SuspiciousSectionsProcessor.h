#pragma once

namespace Lumora {

class CBriefPage;
struct CColumnLayoutHypothesis;
struct CPageStructureHypotheses;
struct CSectionHypothesis;

/// Takes the columns from sections whose columns look implausible, so that all their elements stand in frames,
/// and joins neighbouring such sections. A page whose frames hold far more than its columns becomes one section.
class CSuspiciousSectionsProcessor {
public:
    static void Process(CPageStructureHypotheses& hypotheses);

    static void DissolveSection(CSectionHypothesis& section);
    static bool IsSuspicious(const CPageStructureHypotheses& hypotheses, const CSectionHypothesis& section);
    static bool IsSparse(const CSectionHypothesis& section, const CColumnLayoutHypothesis& layout);
    static bool HasFewLinesInColumns(const CColumnLayoutHypothesis& layout);

private:
    static void MergeWholePage(CPageStructureHypotheses& hypotheses);
};

} // namespace Lumora
