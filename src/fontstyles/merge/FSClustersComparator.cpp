/*
 * Decides whether two clusters may merge, through tests that each look at one kind of evidence:
 * fixed rules, PDF fonts, relations or a trained model. The model test first computes the features
 * of the pair, then classifies them at its level.
 */
#include "fontstyles/merge/FSClustersComparator.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/merge/FSClusterPairParts.h"
#include "fontstyles/merge/FSClustersPairFeaturesCalculator.h"
#include "fontstyles/merge/FSClustersPairPatternsManager.h"
#include "fontstyles/relations/FSRelationTable.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Errors.h"

namespace Lumora {

bool CFSClustersComparatorMandatory::Compare(const CFSCluster& first, const CFSCluster& second) const
{
    // A pair may hold one stored record at most.
    if (first.storedRecord != nullptr && second.storedRecord != nullptr) {
        return false;
    }
    // Writing 0 agrees with every other: 0 and 3 pass, 2 and 3 do not.
    if (first.writing != 0 && second.writing != 0 && first.writing != second.writing) {
        return false;
    }
    if (first.styleFlags != second.styleFlags) {
        return false;
    }
    // Without a dominant PDF style on both sides there are no two fonts to compare, so the pair
    // passes.
    if (!first.IsPdfStyleDominant() || !second.IsPdfStyleDominant()) {
        return true;
    }
    return CFSPdfFontStyle::IsSameFont(*first.dominantPdfStyle, *second.dominantPdfStyle);
}

bool CFSClustersComparatorByPdf::Compare(const CFSCluster& first, const CFSCluster& second) const
{
    return first.IsPdfStyleDominant() && second.IsPdfStyleDominant() &&
           CFSPdfFontStyle::IsSameFont(*first.dominantPdfStyle, *second.dominantPdfStyle);
}

bool CFSClustersComparatorByRelation::Compare(const CFSCluster& first, const CFSCluster& second) const
{
    return relations.Has(first.id, second.id) || relations.Has(second.id, first.id);
}

CFSClustersComparatorByClassifier::CFSClustersComparatorByClassifier(CFSClustersStorage& storage, std::uint32_t level)
    : storage(storage), level(level)
{
    TSL_ASSERT(level < LevelCount);
}

bool CFSClustersComparatorByClassifier::Compare(const CFSCluster& first, const CFSCluster& second) const
{
    CFSClustersPairFeaturesCalculator calculator(storage, first, second);
    calculator.Calculate();
    // The parts are taken from the calculator, not from the arguments, because it puts the shorter
    // cluster first; features and parts then agree on which is which.
    const CFSClusterPairParts pair(calculator.First(), calculator.Second());
    return CFSClustersPairPatternsManager::Get().Classify(level, calculator.Features(), pair, storage.TreeSums());
}

} // namespace Lumora
