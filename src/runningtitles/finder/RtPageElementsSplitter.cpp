/*
 * Gathers the units of all series members by the text element that holds them, then cuts each
 * element up so that every unit gets an element of its own. The gathering ends before the first
 * cut, because a cut changes the paragraph counts that the element's other units refer to. Within
 * an element the cuts go from the last unit to the first, and each unit is rewritten to its piece
 * right after it is cut out.
 */
#include "runningtitles/finder/RtPageElementsSplitter.h"

#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tessil/Errors.h"

#include <ranges>
#include <unordered_map>
#include <vector>

namespace Lumora {

namespace {

// Holds the unit's position rather than a copy, so Get reads the unit as it stands at the time of
// the call.
struct CUnitPlace {
    CRtHypothesis* hypothesis = nullptr;
    int unit = 0;

    const CRtTextUnit& Get() const { return hypothesis->GetUnits()[unit]; }
};

struct CElementUnits {
    CBriefPageElement* element = nullptr;
    /// By first paragraph, without overlaps.
    std::vector<CUnitPlace> units;
};

void Insert(CElementUnits& list, const CUnitPlace& place)
{
    const CRtTextUnit& unit = place.Get();
    auto at = list.units.begin();
    while (at != list.units.end() && at->Get().GetFirst() < unit.GetFirst()) {
        ++at;
    }
    // Units of one element may touch but not overlap: [0,2) and [2,5) pass, [0,3) and [2,5) do
    // not.
    TSL_ASSERT(at == list.units.begin() || std::prev(at)->Get().GetEnd() <= unit.GetFirst());
    TSL_ASSERT(at == list.units.end() || at->Get().GetFirst() >= unit.GetEnd());
    list.units.insert(at, place);
}

// Every line of the piece becomes a paragraph of its own.
void SplitIntoLines(CBriefPageElement& piece)
{
    CBriefText& text = *piece.GetText();
    // The count is read anew on each pass, so what is left of a cut paragraph comes up next: 3
    // lines become 1 and 2, then 1, 1 and 1.
    for (int paragraph = 0; paragraph < text.GetParagraphCount(); ++paragraph) {
        if (text.GetParagraph(paragraph).GetLineCount() > 1) {
            CBriefText::SplitParagraph(text, paragraph, 1);
        }
    }
    TSL_ASSERT(text.GetParagraphCount() == text.GetLineCount());
}

void SplitElement(CElementUnits& list)
{
    CBriefPageElement& element = *list.element;
    TSL_ASSERT(element.GetType() == TextLayout::PageElementType::Text && element.GetText() != nullptr &&
               element.GetText()->GetParagraphCount() >= 1);
    CBriefDaBlock& block = element.GetBlock();
    const int index = element.GetIndex();
    // Cuts behind a unit leave its paragraph numbers valid. With 10 paragraphs and units [1,3) and
    // [8,10), the cut at 8 leaves 8 paragraphs at index, from which the first unit is then cut at
    // 3 and at 1.
    for (CUnitPlace& place : std::views::reverse(list.units)) {
        const CRtTextUnit unit = place.Get();
        CBriefPageElement& current = block.GetElement(index);
        if (unit.GetEnd() < current.GetText()->GetParagraphCount()) {
            CBriefDaBlock::BuildSubBlock(block, index, unit.GetEnd());
        }
        CBriefPageElement* piece = &block.GetElement(index);
        if (unit.GetFirst() > 0) {
            CBriefDaBlock* added = CBriefDaBlock::BuildSubBlock(block, index, unit.GetFirst());
            // When no new block is returned, the piece is the next element of the same block.
            piece = added != nullptr ? &added->GetElement(0) : &block.GetElement(index + 1);
        }
        SplitIntoLines(*piece);
        place.hypothesis->ReplaceUnit(place.unit, CRtTextUnit(piece, 0, piece->GetText()->GetParagraphCount()));
    }
}

} // namespace

void CRtPageElementsSplitter::Split(const Tsl::CPointerArray<CRtHypothesesSeries>& series)
{
    std::vector<CElementUnits> lists;
    std::unordered_map<const CBriefPageElement*, int> listOf;
    for (const CRtHypothesesSeries* one : series.Span()) {
        for (CRtHypothesis* member : one->GetMembers()) {
            for (int unit = 0; unit < member->GetUnits().Size(); ++unit) {
                CBriefPageElement* element = &member->GetUnits()[unit].GetElement();
                // The map keeps positions in lists, not pointers, since growing the vector moves
                // its entries.
                const auto [found, isNew] = listOf.try_emplace(element, static_cast<int>(lists.size()));
                if (isNew) {
                    lists.push_back({element, {}});
                }
                Insert(lists[found->second], {member, unit});
            }
        }
    }
    for (CElementUnits& list : lists) {
        SplitElement(list);
    }
}

} // namespace Lumora
