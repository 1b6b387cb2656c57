#pragma once

#include "pagemodel/results/PageStructureHypotheses.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"

#include <span>

namespace Lumora {

class CBriefPage;
struct CColumnBaseModifier;

/// Decides the sections, columns and frames of every analysed page of a batch from competing hypotheses, and
/// builds them into the pages' primary structures. The pages that are not analysed take part with the hypotheses
/// that they stored when they were; the analysed ones store theirs anew.
class CPageStructureFinder {
public:
    /// `pages` holds every page of the batch, in page order; `modifiers` the numbered lists that run over its pages.
    CPageStructureFinder(std::span<CBriefPage* const> pages, std::span<const CColumnBaseModifier* const> modifiers);

    void Find();

    /// One for every page of the batch, in page order; empty before Find.
    const Tsl::CPointerArray<CPageStructureHypotheses>& GetHypotheses() const { return hypotheses; }

    void ResolveSmallSectionsToIncuts();
    void ProcessSuspiciousTextNearFrames();
    /// Short texts and other elements that touch the frame element's rectangle, or stand beside it, leave their
    /// columns.
    static void ProcessSuspiciousTextNearFrame(CPageStructureHypotheses& page, const Tsl::CRect& rect);
    void MergeSections();
    static void MergePageSections(CPageStructureHypotheses& page);
    static bool CanMergeSections(const CSectionHypothesis& upper, const CSectionHypothesis& lower);
    void ResolveColumnPicturesToIncuts();
    /// Pictures at the head of a column become frames when the section has frames within its columns' span.
    static void ResolveSectionPicturesToIncuts(CColumnLayoutHypothesis& layout);
    void ResolveBadUserNumeration();
    /// A section keeps its columns only when no element is numbered, or when the numbers run on through the
    /// columns in reading order from the first element, each the one before or one more.
    static void ResolvePageBadUserNumeration(CPageStructureHypotheses& page);

private:
    std::span<CBriefPage* const> pages;
    std::span<const CColumnBaseModifier* const> modifiers;
    Tsl::CPointerArray<CPageStructureHypotheses> hypotheses;

    void Generate();
    void FindMainHypotheses();
    void FindLogicalGroups();
    void ProcessSuspiciousSections();
    void FindFrameGroups();
    void Build();
    void StoreHypotheses();
};

} // namespace Lumora
