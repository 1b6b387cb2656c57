#pragma once

#include "entry/patterns/PatternsClassifier.h"

namespace Lumora {

class CBriefLineAllocator;
class CSimpleListHypothesisFeatures;
class CSimpleListNodeHypothesis;
struct CSimpleListLineInfo;

/// Judges a move of the list search: how likely the line is the next child of the node.
class ISimpleListJoinJudge {
public:
    virtual ~ISimpleListJoinJudge() = default;

    /// A probability from 0 to 1; `bonus` receives how well the line's number runs on from the node's last child.
    virtual float Classify(const CBriefLineAllocator* context, const CSimpleListNodeHypothesis& parent,
                           const CSimpleListLineInfo& line, float& bonus) const = 0;
    /// Whether Classify can answer at all; without, no list structure is looked for.
    virtual bool CanJudge() const { return true; }
};

/// The trained model of list trees, loaded once for the process on first use and only read afterwards.
class CSimpleListClassifier final : public ISimpleListJoinJudge {
public:
    static const CSimpleListClassifier& GetModel();

    /// A model file is installed, or the model is being trained.
    bool CanJudge() const override;

    float Classify(const CBriefLineAllocator* context, const CSimpleListNodeHypothesis& parent,
                   const CSimpleListLineInfo& line, float& bonus) const override;

    /// A continuation counts for the line only when every marker reading of the line has a numerator suffix;
    /// a broken one counts whatever the suffix.
    static float ContinuationBonus(const CSimpleListHypothesisFeatures& features);

private:
    CPatternsClassifier classifier;

    CSimpleListClassifier();
};

} // namespace Lumora
