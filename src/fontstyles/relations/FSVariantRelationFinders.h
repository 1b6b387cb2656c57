#pragma once

#include "fontstyles/relations/FSBasePairRelationsFinder.h"

#include <optional>

namespace Lumora {

/// A cluster of sub- and superscripts alone is a variant of the cluster that its runs touch the most.
class CFSSubSuperScriptRelationFinder final : public CFSBasePairRelationsFinder {
public:
    explicit CFSSubSuperScriptRelationFinder(CFSClustersStorage& storage)
        : CFSBasePairRelationsFinder(storage, FSRelationKind::SubSuperScriptParent)
    {
    }

private:
    bool IsCandidate(const CFSCluster& cluster) const override;
    Tsl::rational GetPairWeight(const CFSCluster& candidate, const CFSCluster& other) const override;
};

/// An italic cluster is a variant of an upright one of the same height and stroke that it meets in its text.
class CFSItalicRelationFinder final : public CFSBasePairRelationsFinder {
public:
    explicit CFSItalicRelationFinder(CFSClustersStorage& storage)
        : CFSBasePairRelationsFinder(storage, FSRelationKind::ItalicParent)
    {
    }

private:
    /// The other cluster of a short candidate must not be much shorter still.
    static constexpr int ShortLength = 10;
    static constexpr int MinShareOfShortOther = 3;
    /// The strokes agree within a sixth of their mean when the two touch in a line, within an eighth otherwise.
    static constexpr int NearThicknessTolerance = 6;
    static constexpr int FarThicknessTolerance = 8;
    static constexpr int WeightOfInterlineContact = 100;

    bool IsCandidate(const CFSCluster& cluster) const override;
    Tsl::rational GetPairWeight(const CFSCluster& candidate, const CFSCluster& other) const override;
    bool IsPairOf(const CFSCluster& candidate, const CFSCluster& other) const;
    /// Whether the PDF styles of the two tell the answer, and what it is.
    static std::optional<bool> DecideByPdfStyles(const CFSPdfFontStyle& candidate, const CFSPdfFontStyle& other);
};

/// A cluster of small capitals is a variant of a larger cluster with the same x-height that it touches in lines.
class CFSSmallCapsRelationFinder final : public CFSBasePairRelationsFinder {
public:
    explicit CFSSmallCapsRelationFinder(CFSClustersStorage& storage)
        : CFSBasePairRelationsFinder(storage, FSRelationKind::SmallCapsParent)
    {
    }

private:
    static constexpr Tsl::rational MinXHeightRatio{95, 100};
    static constexpr Tsl::rational MaxXHeightRatio{120, 100};
    static constexpr Tsl::rational MinThicknessRatio{60, 100};
    static constexpr Tsl::rational MaxThicknessRatio{120, 100};

    bool IsCandidate(const CFSCluster& cluster) const override;
    Tsl::rational GetPairWeight(const CFSCluster& candidate, const CFSCluster& other) const override;
    bool IsPairOf(const CFSCluster& candidate, const CFSCluster& other) const;
};

} // namespace Lumora
