#pragma once

#include "fontstyles/merge/FSPairFeatureInfo.h"
#include "tessil/Array.h"

#include <cstdint>

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;
class CFSRelationTable;
struct CFSSymbolStatisticsRecord;

/// Measures how alike two clusters of a storage are, as the merge models read it: their sizes and letters, the
/// geometry of the characters that both have, heights, strokes, ink, and the relations that the storage holds
/// between them. What the clusters alone give is kept in the storage's cache; the relations are read anew, as they
/// change with every merge. Built for one comparison; it borrows the storage and the clusters.
class CFSClustersPairFeaturesCalculator {
public:
    /// The shorter cluster becomes the first of the pair; of two of the same length, `a`.
    CFSClustersPairFeaturesCalculator(CFSClustersStorage& storage, const CFSCluster& a, const CFSCluster& b);

    void Calculate();

    const CFSCluster& First() const { return first; }
    const CFSCluster& Second() const { return second; }
    const CFSPairFeatures& Features() const { return features; }

private:
    /// A character that both clusters have, with the weight of its letters in the comparison.
    struct CCommonCode {
        char16_t code = 0;
        const CFSSymbolStatisticsRecord* first = nullptr;
        const CFSSymbolStatisticsRecord* second = nullptr;
        int weight = 0;
    };

    CFSClustersStorage& storage;
    const CFSCluster& first;
    const CFSCluster& second;
    CFSPairFeatures features{};
    int minimumLength;
    Tsl::CFastArray<CCommonCode, 4> commonCodes;

    void CollectCommonCodes();
    void CalcStatistics();
    void CalcAttributes();
    void CalcDigits();
    void CalcPagesDistance();
    void CalcCommonSymbols();
    double MeanXHeight() const;
    void CalcHeights();
    void CalcThickness();
    void CalcBinarization();
    void CalcRelationFeatures();
    void CalcRelations();
    void CalcParagraphDominance();
    void CalcStructure();
    void CalcDominance(const CFSRelationTable& dominants, int start);
    void CalcFamily();
    void CalcContextWriting();
    float LargerWeight(const CFSRelationTable& relations) const;
    static int PerMilleOf(int value, int other);
    void Set(int index, float value) { features[index] = value; }
    void Set(int index, bool value) { features[index] = value ? 1.F : 0.F; }
    /// A weight, and the same per symbol of the shorter cluster.
    void SetWeights(int index, double weight);
    /// The two members of a pair of features, which differ only in their defaults.
    void SetPair(int index, float value);
};

} // namespace Lumora
