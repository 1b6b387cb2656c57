#pragma once

#include "layout/hypotheses/PageStructureHypotheses.h"
#include "tessil/PointerArray.h"

#include <span>

namespace Lumora {

class CBriefPage;

/// Decides the sections, columns and frames of every analysed page of a batch from competing hypotheses, and
/// builds them into the pages' primary structures.
class CPageStructureFinder {
public:
    explicit CPageStructureFinder(std::span<CBriefPage* const> pages);

    void Find();

    /// One for every page of the batch, in page order; empty before Find.
    const Tsl::CPointerArray<CPageStructureHypotheses>& GetHypotheses() const { return hypotheses; }

private:
    std::span<CBriefPage* const> pages;
    Tsl::CPointerArray<CPageStructureHypotheses> hypotheses;

    void Generate();
    void FindMainHypotheses();
    void FindLogicalGroups();
    void ProcessSuspiciousSections();
    void FindFrameGroups();
    void Build();
};

} // namespace Lumora
