#pragma once

#include "entry/patterns/FeaturesVector.h"

#include <array>

namespace TextLayout {
class IParagraph;
}

namespace Lumora {

class CBriefParagraph;

/// What tells of a written paragraph whether the next one goes on from it, or it from the one before: its size, its
/// layout and shading, how its text begins and ends and in which fonts, and, by its brief paragraph, how much room its
/// last line leaves and on which page of the batch it stands. Lengths are in 1/7200 inch, but for the room of the last
/// line, in image pixels.
class COverflowedParagraphFeatures final : public CFeaturesVector {
public:
    static constexpr int Count = 43;
    /// The two places that depend on where the paragraph lies in the batch and on random identifiers.
    static constexpr int PageIndexPosition = 41;
    static constexpr int StyleIdPosition = 42;

    std::array<float, Count> values{};

    /// The brief paragraph is that of the end that meets the other paragraph; it may be null.
    static COverflowedParagraphFeatures Calculate(const TextLayout::IParagraph& paragraph,
                                                  const CBriefParagraph* briefParagraph);
    static std::u16string_view GetFeatureName(int index);

    void WriteFeatures(const CFeatureWriter& features) const override;
};

/// The question whether the second paragraph continues the first: the features of both and how far apart they are.
/// The page index and the style identifier of each are given only as differences.
class COverflowedParagraphPairFeatures final : public CFeaturesVector {
public:
    COverflowedParagraphFeatures first;
    COverflowedParagraphFeatures second;

    void WriteFeatures(const CFeatureWriter& features) const override;
};

} // namespace Lumora
