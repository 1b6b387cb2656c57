/*
 * Gives each paragraph of an item its alignment, justification and indents from trained steps,
 * then evens them out between neighbours. Decide fills one record at a time; UnifyClusters walks
 * the records in order, gathers runs that look alike and copies a representative's values over a
 * run when it closes. Hosts are written once all groups are finished, and the item-wide indent
 * steps run after that, on paragraphs rather than records.
 */
#include "paragraphs/horizontal/ParagraphHorizontalParamsProcessor.h"

#include "hostapi/textlayout/Paragraph.h"
#include "paragraphs/alignment/ParagraphAlignmentFeatures.h"
#include "paragraphs/alignment/ParagraphAlignmentFinder.h"
#include "paragraphs/clusters/ParagraphClustersModel.h"
#include "paragraphs/horizontal/HorizontalParamsTools.h"
#include "paragraphs/horizontal/ParagraphAlignmentInfo.h"
#include "paragraphs/horizontal/ParagraphEdgeClusters.h"
#include "paragraphs/horizontal/ScriptJustification.h"
#include "paragraphs/indents/ParagraphIndentFeatures.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"
#include "tessil/PointerArray.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

using enum TextLayout::ParagraphAlignment;

} // namespace

void CParagraphHorizontalParamsProcessor::Process() const
{
    const CParagraphEdgeClusters clusters(item);
    // Both statistics are of the whole item, so they are taken once, before any paragraph is
    // decided.
    const auto alignmentStatistics = CParagraphAlignmentItemStatistics::Calculate(item);
    const auto indentStatistics = CParagraphIndentItemStatistics::Calculate(item);
    Tsl::CPointerArray<CParagraphAlignmentInfo> records;
    for (int index = 0; index < item.GetParagraphCount(); ++index) {
        if (item.GetParagraphs()[index]->GetHostParagraph() != nullptr) {
            CParagraphAlignmentInfo& record =
                *records.Add(Tsl::MakeOwner<CParagraphAlignmentInfo>(item, index, clusters));
            record.Calculate();
            Decide(record, alignmentStatistics, indentStatistics);
        }
    }
    UnifyClusters(records.Span());
    for (const CParagraphAlignmentInfo* record : records) {
        record->WriteToHost();
    }
    if (records.Size() >= MinHarmonisedParagraphs) {
        HarmoniseRightIndents(records.Span());
    }
    if (item.IsInSingleColumnFlow()) {
        ResetSingleColumnIndents(item);
    }
}

// A drop capital stands at the start of the lines, so its paragraph cannot be centred or set to the right.
void CParagraphHorizontalParamsProcessor::Decide(CParagraphAlignmentInfo& record,
                                                 const CParagraphAlignmentItemStatistics& alignmentStatistics,
                                                 const CParagraphIndentItemStatistics& indentStatistics) const
{
    CParagraphAlignmentFinder::Find(alignmentStatistics, record.paragraph, record.alignment, record.justification);
    if (record.justification == TextLayout::Justification::BetweenWords) {
        CheckCjkAndThaiJustification(record.paragraph, record.justification);
    }
    // Tested again because the check above is handed the justification and may have changed it.
    if (record.justification == TextLayout::Justification::BetweenWords) {
        CheckArabicJustification(record.paragraph, record.justification);
    }
    if (record.alignment != Left && record.paragraph.GetHostParagraph()->GetDropCapLength() > 0) {
        record.alignment = Left;
        record.justification = TextLayout::Justification::BetweenWords;
    }
    // Comes last so that the indents are calculated for the final alignment, including one that a
    // drop capital forced.
    CalculateParagraphIndents(record, mode, indentStatistics);
}

// Only neighbouring records can join. Values are copied when a group closes, so comparisons see
// each record as it was decided, not as a group changed it.
void CParagraphHorizontalParamsProcessor::UnifyClusters(std::span<CParagraphAlignmentInfo* const> records) const
{
    CGroup group;
    for (int position = 0; position < static_cast<int>(records.size()); ++position) {
        CParagraphAlignmentInfo& record = *records[position];
        if (!group.empty()) {
            const CParagraphAlignmentInfo& reference = FindReference(group);
            // A first paragraph set flush before indented ones is an opening paragraph, not one of their kind.
            const bool opensItem = position == 1 && reference.firstLineIndent == 0 && record.firstLineIndent != 0;
            // When the first record has a first-line indent of 0 and the second 400, the second
            // starts its own group without the model being asked.
            if (!opensItem && IsSameCluster(record, reference)) {
                group.push_back(&record);
                continue;
            }
        }
        if (group.size() >= 2) {
            FinishCluster(group);
        }
        group = {&record};
    }
    // The last group has no later record to close it.
    if (group.size() >= 2) {
        FinishCluster(group);
    }
}

bool CParagraphHorizontalParamsProcessor::IsSameCluster(const CParagraphAlignmentInfo& current,
                                                        const CParagraphAlignmentInfo& reference)
{
    // Without lines a record has no clusters to compare, so it never joins another.
    if (current.LineCount() == 0 || reference.LineCount() == 0) {
        return false;
    }
    return CParagraphClustersModel::Get().IsSameCluster(current, reference);
}

// The last member, unless it has a single line, which shows little: then the latest member with the most lines.
const CParagraphAlignmentInfo& CParagraphHorizontalParamsProcessor::FindReference(const CGroup& group)
{
    const CParagraphAlignmentInfo* reference = group.back();
    if (reference->LineCount() != 1) {
        return *reference;
    }
    // The strict comparison while going backwards keeps the latest of equals: line counts 3, 5, 5,
    // 1 give the second 5. If all are single lines, the last member stays.
    for (int index = static_cast<int>(group.size()) - 2; index >= 0; --index) {
        if (group[index]->LineCount() > reference->LineCount()) {
            reference = group[index];
        }
    }
    return *reference;
}

void CParagraphHorizontalParamsProcessor::FinishCluster(const CGroup& group) const
{
    const CParagraphAlignmentInfo* representative = ChooseRepresentative(group);
    TSL_ASSERT(representative != nullptr);
    for (CParagraphAlignmentInfo* member : group) {
        // Near and far name opposite sides in the two directions, so a member of the other
        // direction keeps all its own values.
        if (member == representative || member->IsRightToLeft() != representative->IsRightToLeft()) {
            continue;
        }
        // Must come before the alignment is copied, since IndentsDiffer compares the two
        // alignments. In PDF edit mode the member keeps its start-side and first-line indents
        // whatever they are.
        const bool differ = mode.isPdfEditMode || IndentsDiffer(*member, *representative);
        member->alignment = representative->alignment;
        member->justification = representative->justification;
        member->FarIndent() = representative->FarIndent();
        if (!differ) {
            member->NearIndent() = representative->NearIndent();
            member->firstLineIndent = representative->firstLineIndent;
        }
    }
}

// The member with the most lines shows the layout best; among single lines, the alignment that most of them have.
const CParagraphAlignmentInfo* CParagraphHorizontalParamsProcessor::ChooseRepresentative(const CGroup& group)
{
    if (group.empty()) {
        return nullptr;
    }
    const CParagraphAlignmentInfo* representative = group[0];
    for (const CParagraphAlignmentInfo* member : group) {
        // Of several members with the most lines, the first stays.
        if (member->LineCount() > representative->LineCount()) {
            representative = member;
        }
    }
    if (representative->LineCount() != 1) {
        return representative;
    }
    int counts[3] = {};
    const CParagraphAlignmentInfo* lastOf[3] = {};
    for (const CParagraphAlignmentInfo* member : group) {
        const int kind = member->alignment == Left ? 0 : member->alignment == Right ? 2 : 1;
        ++counts[kind];
        lastOf[kind] = member;
    }
    const int start = representative->IsRightToLeft() ? 2 : 0;
    const int end = 2 - start;
    // Ties go to the side where lines start, then to the centre: in left-to-right text 2 left, 2
    // centred and 1 right choose the last left one.
    if (counts[start] >= counts[end] && counts[start] >= counts[1]) {
        return lastOf[start];
    }
    // The start side has lost to a larger count here, so the kind chosen has at least one member
    // and the result is not null.
    return counts[end] > counts[1] ? lastOf[end] : lastOf[1];
}

// Members of one alignment keep their own start-side indents when these differ by more than half a line.
bool CParagraphHorizontalParamsProcessor::IndentsDiffer(const CParagraphAlignmentInfo& member,
                                                        const CParagraphAlignmentInfo& representative)
{
    // The representative's alignment will replace the member's, and its indents go with it.
    if (member.alignment != representative.alignment) {
        return false;
    }
    // Half the smaller height: 1200 and 1000 give 500.
    const int tolerance =
        std::min(member.paragraph.GetMeanLineHeight(), representative.paragraph.GetMeanLineHeight()) / 2;
    TSL_ASSERT(member.IsRightToLeft() == representative.IsRightToLeft());
    if (member.LineCount() > 1 && representative.LineCount() > 1) {
        return std::abs(member.firstLineIndent - representative.firstLineIndent) > tolerance ||
               std::abs(member.NearIndent() - representative.NearIndent()) > tolerance;
    }
    // A single line shows only where it starts, so the sums are compared: 300 + 200 matches 0 +
    // 500.
    return std::abs(member.firstLineIndent + member.NearIndent() - representative.firstLineIndent -
                    representative.NearIndent()) > tolerance;
}

void CParagraphHorizontalParamsProcessor::HarmoniseRightIndents(std::span<CParagraphAlignmentInfo* const> records) const
{
    std::vector<int> fontSizes;
    std::vector<const CTextStreamParagraph*> paragraphs;
    for (const CParagraphAlignmentInfo* record : records) {
        fontSizes.push_back(GetParagraphMeanFontSize(record->paragraph));
        paragraphs.push_back(&record->paragraph);
    }
    // The qualifier is needed to reach the free function, since the member of the same name hides
    // it.
    Lumora::HarmoniseRightIndents(item, paragraphs, fontSizes);
}

} // namespace Lumora
