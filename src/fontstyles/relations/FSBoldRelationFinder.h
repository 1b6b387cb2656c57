#pragma once

#include "fontstyles/relations/FSBasePairRelationsFinder.h"

#include <optional>

namespace Lumora {

/// Any cluster may be the bold variant of another of the same slant and height on its page: one whose strokes are
/// clearly thinner, by the PDF styles of the two, by the shapes of their common letters, or, failing both, by the
/// stroke alone for a few bold letters inside the other's lines.
class CFSBoldRelationFinder final : public CFSBasePairRelationsFinder {
public:
    explicit CFSBoldRelationFinder(CFSClustersStorage& storage)
        : CFSBasePairRelationsFinder(storage, FSRelationKind::BoldParent)
    {
    }

private:
    static constexpr Tsl::rational MinThicknessRatio{12, 10};
    /// Without a verdict of the shapes, the strokes must differ more, and the bold letters must be few.
    static constexpr Tsl::rational ClearThicknessRatio{135, 100};
    static constexpr int MaxFewSymbols = 50;
    static constexpr int FewSymbolsDivisor = 3;
    /// Neither cluster may be more than this many times the other's size.
    static constexpr int MaxSymbolsRatio = 4;
    /// Below this length a cluster says little by its own letters.
    static constexpr int ShortLength = 10;
    static constexpr Tsl::rational StrongContact{1, 2};
    /// The shapes take a fifth of the shorter cluster's letters at least.
    static constexpr int ShapeWeightDivisor = 5;
    /// The height of one x-height, in the shape distances, weighs six times.
    static constexpr int XHeightsPerShapeUnit = 6;
    static constexpr Tsl::rational SameShape{4, 100};
    static constexpr Tsl::rational OtherShape{8, 100};
    /// Widths count once, heights twice and the two spreads of the ink three times in the distance of two shapes.
    static constexpr int HeightWeight = 2;
    static constexpr int SpreadWeight = 3;
    /// The parts of the weight of a pair: line contacts, then text contacts, then common paragraphs, then any pair.
    static constexpr int WeightOfInterlineContact = 100;
    static constexpr int WeightOfCommonParagraph = 1000;
    static constexpr Tsl::rational WeightOfAnyPair{1, 10000};

    bool IsCandidate(const CFSCluster& cluster) const override;
    Tsl::rational GetPairWeight(const CFSCluster& candidate, const CFSCluster& other) const override;
    bool IsPairOf(const CFSCluster& bolder, const CFSCluster& other) const;
    bool IsShortPairOf(const CFSCluster& bolder, const CFSCluster& other) const;
    /// Whether the shapes of the letters that the two share tell that they are one face, or two.
    static std::optional<bool> CompareShapes(const CFSCluster& bolder, const CFSCluster& other);
};

} // namespace Lumora
