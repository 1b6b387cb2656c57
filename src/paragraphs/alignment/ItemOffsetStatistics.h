#pragma once

#include <functional>
#include <vector>

namespace Lumora {

struct CParagraphLineOffsets;
class CTextStreamItem;
class CTextStreamParagraph;

/// What the paragraphs of one stream item look like on the whole, for comparing one of them with the others: the
/// mean offsets of first, last and middle lines from the item's sides and centre, in 1/7200 inch, -1 where no
/// paragraph gives one. The alignment features keep the means in single precision, the indent features truncate
/// them to integers; `Value` tells which.
template<class Value>
struct CItemOffsetStatistics {
    const CTextStreamItem* item = nullptr;
    Value firstLineLeft = -1;
    Value lastLineLeft = -1;
    Value bodyLeft = -1;
    Value firstLineRight = -1;
    Value lastLineRight = -1;
    Value bodyRight = -1;
    Value firstLineCentre = -1;
    Value lastLineCentre = -1;
    Value bodyCentre = -1;
    int meanLineHeight = -1;
    int lineCount = 0;
    /// Of every line of the item, in order.
    std::vector<int> lineLefts;
    std::vector<int> lineRights;
};

/// Goes over the item's paragraphs for their statistics: counts every line, keeps the side offsets of every line, and
/// hands each paragraph that has lines, with its offsets, to `add`.
template<class Value>
void CollectItemOffsets(const CTextStreamItem& item, CItemOffsetStatistics<Value>& statistics,
                        const std::function<void(const CTextStreamParagraph&, const CParagraphLineOffsets&)>& add);

/// The comparisons of a paragraph with its item that the alignment and indent features share, at places 18 to 33:
/// the item's means, its line height and the paragraph's difference from it, the direction, whether the paragraph
/// stands for something else on the page, the line counts and the letters a line.
template<class Value>
void FillItemComparisons(const CItemOffsetStatistics<Value>& statistics, const CTextStreamParagraph& paragraph,
                         float* values);
constexpr int ItemComparisonsStart = 18;

} // namespace Lumora
