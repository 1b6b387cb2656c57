#pragma once

#include "entry/patterns/FeaturesVector.h"

#include <array>
#include <string_view>

namespace Lumora {

class CBriefLineAllocator;
class CSimpleListNodeHypothesis;
struct CSimpleListLineInfo;

/// What the model of list trees reads about placing a line as the next child of a node: features of the line under
/// that parent, then, for each of five nodes around the place, features that compare the line with the node's line.
/// The names and their order are what the trained model expects.
class CSimpleListHypothesisFeatures : public CFeaturesVector {
public:
    static constexpr int LineFeatureCount = 19;
    static constexpr int PairFeatureCount = 24;
    static constexpr int RelationCount = 5;
    static constexpr int Count = LineFeatureCount + RelationCount * PairFeatureCount;
    /// Where the continuation from the previous item and the agreement on numerator suffixes stand.
    static constexpr int ContinuationPosition = 18;
    static constexpr int NumeratorSuffixPosition = 17;

    std::array<float, Count> values{};

    /// "ILL_" with the relation's and the pair feature's names, as "ILL_Previous_IsNextByLastComponent".
    static std::u16string MakePairFeatureName(int relation, int pairFeature);

    void WriteFeatures(const CFeatureWriter& features) const override;
};

/// Computes the features of a move; it keeps nothing between calls.
class CSimpleListHypothesisFeaturesCalculator {
public:
    /// The parent is a root, an item or an empty node of the open list; the line is the one to place under it.
    static CSimpleListHypothesisFeatures CalcFeatures(const CBriefLineAllocator* context,
                                                      const CSimpleListNodeHypothesis& parent,
                                                      const CSimpleListLineInfo& line);
    /// The line features up to the numerator suffix, into values holding the defaults.
    static void CalcLineFeatures(const CSimpleListNodeHypothesis& parent, const CSimpleListLineInfo& line,
                                 std::array<float, CSimpleListHypothesisFeatures::LineFeatureCount>& values);
    /// The features that compare the line with the related node, which may be null, into values holding -1.
    static void CalcPairFeatures(const CBriefLineAllocator* context, const CSimpleListNodeHypothesis* related,
                                 const CSimpleListLineInfo& line,
                                 std::array<float, CSimpleListHypothesisFeatures::PairFeatureCount>& values);
};

} // namespace Lumora
