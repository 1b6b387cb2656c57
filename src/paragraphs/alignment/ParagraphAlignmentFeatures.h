#pragma once

#include "entry/patterns/FeaturesVector.h"

#include <array>
#include <vector>

namespace Lumora {

class CTextStreamItem;
class CTextStreamParagraph;

/// What the paragraphs of one stream item look like on the whole, for comparing one of them with the others: the
/// mean offsets of first, last and middle lines from the item's sides and centre, in 1/7200 inch, -1 where no
/// paragraph gives one.
struct CParagraphAlignmentItemStatistics {
    const CTextStreamItem* item = nullptr;
    float firstLineLeft = -1;
    float lastLineLeft = -1;
    float bodyLeft = -1;
    float firstLineRight = -1;
    float lastLineRight = -1;
    float bodyRight = -1;
    float firstLineCentre = -1;
    float lastLineCentre = -1;
    float bodyCentre = -1;
    /// Never below 1, so that shares of it exist.
    int meanLineHeight = -1;
    int lineCount = 0;
    /// Of every line of the item, in order.
    std::vector<int> lineLefts;
    std::vector<int> lineRights;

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
