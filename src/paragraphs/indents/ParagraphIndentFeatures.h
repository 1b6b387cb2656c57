#pragma once

#include "entry/patterns/FeaturesVector.h"
#include "paragraphs/alignment/ItemOffsetStatistics.h"

#include <array>
#include <vector>

namespace Lumora {

class CTextStreamItem;
class CTextStreamParagraph;

/// The integer means of the offsets of first, last and middle lines of the paragraphs of one stream item from its
/// sides and centre, in 1/7200 inch; -1 where no paragraph gives one.
struct CParagraphIndentItemStatistics : CItemOffsetStatistics<int> {
    static CParagraphIndentItemStatistics Calculate(const CTextStreamItem& item);
};

/// The features by which the indent models judge one paragraph of a stream item: its line offsets against those of
/// the item, and the alignment that the host held for it before this analysis. The model file knows several inputs
/// by names one place off what they hold (the line height is fed as the body line count, and so on); the names are
/// kept as the file has them.
class CParagraphIndentFeatures final : public CFeaturesVector {
public:
    static constexpr int Count = 45;

    std::array<float, Count> values{};

    /// The paragraph must have a line.
    static CParagraphIndentFeatures Calculate(const CParagraphIndentItemStatistics& statistics,
                                              const CTextStreamParagraph& paragraph);

    void WriteFeatures(const CFeatureWriter& features) const override;
};

} // namespace Lumora
