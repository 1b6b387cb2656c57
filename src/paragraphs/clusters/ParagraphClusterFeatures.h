#pragma once

#include "entry/patterns/FeaturesVector.h"

#include <array>

namespace Lumora {

struct CParagraphAlignmentInfo;

/// The features of one paragraph by which the cluster model tells whether two paragraphs of a stream item share
/// their horizontal layout: the offsets of its lines, in 1/7200 inch with integer means, and what the alignment and
/// indent steps decided of it.
class CParagraphClusterFeatures final : public CFeaturesVector {
public:
    static constexpr int Count = 33;

    std::array<float, Count> values{};

    /// The record's paragraph must have a line.
    static CParagraphClusterFeatures Calculate(const CParagraphAlignmentInfo& record);
    static std::u16string_view GetFeatureName(int index);

    void WriteFeatures(const CFeatureWriter& features) const override;
};

/// The question whether a paragraph goes with the reference paragraph of a group: the features of both and how far
/// apart they are.
class CParagraphClusterPairFeatures final : public CFeaturesVector {
public:
    CParagraphClusterFeatures first;
    CParagraphClusterFeatures second;

    void WriteFeatures(const CFeatureWriter& features) const override;
};

} // namespace Lumora
