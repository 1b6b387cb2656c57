/*
 * Decides the layout of one item's paragraphs by rules, in phases that must keep their order.
 * Records first calculate their own decisions, similar records then exchange them pair by pair,
 * and only after that does each write to its host. The two corrections for the whole item come
 * last because they are given paragraphs or the item, not records, and so depend on what the hosts
 * already hold.
 */
#include "paragraphs/horizontal/OldParagraphHorizontalParamsProcessor.h"

#include "paragraphs/horizontal/HorizontalParamsTools.h"
#include "paragraphs/horizontal/OldParagraphAlignmentInfo.h"
#include "paragraphs/horizontal/ParagraphEdgeClusters.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/PointerArray.h"

#include <cstdlib>
#include <vector>

namespace Lumora {

void COldParagraphHorizontalParamsProcessor::Process(const CTextStreamItem& item)
{
    // Every record keeps a reference to these clusters, so they are declared before the records
    // and outlive them.
    const CParagraphEdgeClusters clusters(item);
    Tsl::CPointerArray<COldParagraphAlignmentInfo> records;
    for (int index = 0; index < item.GetParagraphCount(); ++index) {
        if (item.GetParagraphs()[index]->GetHostParagraph() != nullptr) {
            records.Add(Tsl::MakeOwner<COldParagraphAlignmentInfo>(item, index, clusters))->Calculate();
        }
    }
    std::vector<int> fontSizes;
    std::vector<const CTextStreamParagraph*> paragraphs;
    // Both lists run parallel to the records, not to the item's paragraphs, since paragraphs
    // without a host were skipped.
    for (const COldParagraphAlignmentInfo* record : records) {
        fontSizes.push_back(GetParagraphMeanFontSize(record->GetParagraph()));
        paragraphs.push_back(&record->GetParagraph());
    }
    LinkRecords(records.Span(), fontSizes);
    for (COldParagraphAlignmentInfo* record : records) {
        record->WriteToHost();
    }
    if (records.Size() >= MinHarmonisedParagraphs) {
        HarmoniseRightIndents(item, paragraphs, fontSizes);
    }
    if (item.IsInSingleColumnFlow()) {
        ResetSingleColumnIndents(item);
    }
}

// The paragraph with fewer lines takes the decision of the other; of two alike, the one that only one way allows.
void COldParagraphHorizontalParamsProcessor::LinkRecords(std::span<COldParagraphAlignmentInfo* const> records,
                                                         std::span<const int> fontSizes)
{
    const int count = static_cast<int>(records.size());
    for (int first = 0; first < count; ++first) {
        // Both orders of a pair are visited, so with 5 lines against 2 nothing happens until the
        // shorter one comes up as the first.
        for (int second = 0; second < count; ++second) {
            if (first == second || std::abs(fontSizes[first] - fontSizes[second]) >= MaxLinkedFontSizeDifference) {
                continue;
            }
            COldParagraphAlignmentInfo& one = *records[first];
            COldParagraphAlignmentInfo& other = *records[second];
            const bool oneTakes = one.CanTakeAlignmentOf(other);
            if (one.GetLineCount() < other.GetLineCount() && oneTakes) {
                one.TakeAlignmentOf(other);
                other.TakeAlignmentOf(one);
            } else if (one.GetLineCount() == other.GetLineCount() && oneTakes != other.CanTakeAlignmentOf(one)) {
                // Exactly one direction is allowed here, so if one cannot take, the other can.
                // When both or neither can, each keeps its own decision.
                COldParagraphAlignmentInfo& taker = oneTakes ? one : other;
                COldParagraphAlignmentInfo& giver = oneTakes ? other : one;
                taker.TakeAlignmentOf(giver);
                giver.TakeAlignmentOf(taker);
            }
        }
    }
}

} // namespace Lumora
