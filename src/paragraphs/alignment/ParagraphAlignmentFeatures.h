#pragma once

#include "entry/patterns/FeaturesVector.h"
#include "paragraphs/alignment/ItemOffsetStatistics.h"

#include <array>
#include <vector>

namespace Lumora {

class CTextStreamItem;
class CTextStreamParagraph;

/// What the paragraphs of one stream item look like on the whole, for comparing one of them with the others: the
/// mean offsets of first, last and middle lines from the item's sides and centre, in 1/7200 inch, -1 where no
/// paragraph gives one. The line height is never below 1, so that shares of it exist.
struct CParagraphAlignmentItemStatistics : CItemOffsetStatistics<float> {
    static CParagraphAlignmentItemStatistics Calculate(const CTextStreamItem& item);
};

/// The features by which the alignment models judge one paragraph of a stream item: the offsets of its lines from
/// the item's sides and centre, how many lines share them, against the item as a whole, and what the host says of the
/// paragraph. Lengths are in 1/7200 inch, unscaled.
class CParagraphAlignmentFeatures final : public CFeaturesVector {
public:
    static constexpr int Count = 49;

    std::array<float, Count> values{};

    /// The paragraph must have a line.
    static CParagraphAlignmentFeatures Calculate(const CParagraphAlignmentItemStatistics& statistics,
                                                 const CTextStreamParagraph& paragraph);

    void WriteFeatures(const CFeatureWriter& features) const override;
};

} // namespace Lumora
