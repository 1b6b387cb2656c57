/*
 * Gathers the line offsets of a whole stream item and lays out the comparison of one paragraph
 * with it, for two feature sets that differ in the number type of their means.
 * `CollectItemOffsets` makes the single pass over the paragraphs, while the caller's `add` does
 * the summing and the caller fills in the means afterwards. `FillItemComparisons` then reads the
 * finished statistics, so it must come last.
 */
#include "paragraphs/alignment/ItemOffsetStatistics.h"

#include "paragraphs/alignment/ParagraphLineOffsets.h"
#include "paragraphs/stream/TextStreamItem.h"

#include <algorithm>
#include <iterator>

namespace Lumora {

// Adds to the line count and the offset lists without clearing them, so the statistics must be
// freshly made.
template<class Value>
void CollectItemOffsets(const CTextStreamItem& item, CItemOffsetStatistics<Value>& statistics,
                        const std::function<void(const CTextStreamParagraph&, const CParagraphLineOffsets&)>& add)
{
    statistics.item = &item;
    for (const CTextStreamParagraph* paragraph : item.GetParagraphs()) {
        statistics.lineCount += paragraph->GetLineCount();
        if (paragraph->GetLineCount() == 0) {
            continue;
        }
        // Built only for a paragraph with lines, so `add` may read the first and last offset
        // without a check.
        const CParagraphLineOffsets offsets(*paragraph);
        statistics.lineLefts.insert(statistics.lineLefts.end(), offsets.left.begin(), offsets.left.end());
        statistics.lineRights.insert(statistics.lineRights.end(), offsets.right.begin(), offsets.right.end());
        add(*paragraph, offsets);
    }
}

template<class Value>
void FillItemComparisons(const CItemOffsetStatistics<Value>& statistics, const CTextStreamParagraph& paragraph,
                         float* values)
{
    // The order is the feature order: 16 values from place 18 fill places 18 to 33, so `values`
    // needs room for at least 34. The height difference is the item's less the paragraph's: 120
    // against 100 gives 20.
    const float comparisons[] = {
        static_cast<float>(statistics.firstLineLeft),
        static_cast<float>(statistics.lastLineLeft),
        static_cast<float>(statistics.bodyLeft),
        static_cast<float>(statistics.firstLineRight),
        static_cast<float>(statistics.lastLineRight),
        static_cast<float>(statistics.bodyRight),
        static_cast<float>(statistics.firstLineCentre),
        static_cast<float>(statistics.lastLineCentre),
        static_cast<float>(statistics.bodyCentre),
        static_cast<float>(statistics.meanLineHeight),
        static_cast<float>(statistics.meanLineHeight - paragraph.GetMeanLineHeight()),
        static_cast<float>(RightToLeftFeature(paragraph)),
        paragraph.IsPlaceholder() ? 1.0F : 0.0F,
        static_cast<float>(paragraph.GetLineCount()),
        static_cast<float>(statistics.lineCount),
        static_cast<float>(LettersPerLineFeature(paragraph)),
    };
    std::copy(std::begin(comparisons), std::end(comparisons), values + ItemComparisonsStart);
}

// The template bodies are visible only in this source file, so a further `Value` type needs its
// own instantiations here to link.
template void CollectItemOffsets(const CTextStreamItem&, CItemOffsetStatistics<float>&,
                                 const std::function<void(const CTextStreamParagraph&, const CParagraphLineOffsets&)>&);
template void CollectItemOffsets(const CTextStreamItem&, CItemOffsetStatistics<int>&,
                                 const std::function<void(const CTextStreamParagraph&, const CParagraphLineOffsets&)>&);
template void FillItemComparisons(const CItemOffsetStatistics<float>&, const CTextStreamParagraph&, float*);
template void FillItemComparisons(const CItemOffsetStatistics<int>&, const CTextStreamParagraph&, float*);

} // namespace Lumora
