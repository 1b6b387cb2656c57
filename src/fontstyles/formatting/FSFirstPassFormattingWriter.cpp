/*
 * Turns the formattings of clusters into table indices and fills them into the formatting runs of
 * the brief texts. The underlined symbols are collected first, because the parts of each cluster
 * are split along them; text outside the clusters follows. Both steps enter what they handled in
 * writtenRanges, which catches overlaps on the way and is compared with the whole text of the
 * batch at the end. Since that record is not cleared, an object serves for one Write.
 */
#include "fontstyles/formatting/FSFirstPassFormattingWriter.h"

#include "fonts/services/FSFontsManager.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/formatting/FSFormattingVariants.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/Errors.h"
#include "util/RleArrayUtils.h"

namespace Lumora {

namespace {

CBriefText& BriefTextOf(const CFSLine& line)
{
    return *line.paragraph->blockText->briefText;
}

} // namespace

CFSFirstPassFormattingWriter::CFSFirstPassFormattingWriter(const CFSTextsBatch& batch,
                                                           const CFSClustersStorage& storage,
                                                           const CFSFontsManager& fontsManager,
                                                           CFSFormattingsTable& table)
    : batch(batch), storage(storage), fontsManager(fontsManager), table(table)
{
}

void CFSFirstPassFormattingWriter::Write()
{
    CollectUnderlinedRanges();
    WriteClusters();
    WriteUnclusteredText();
    TSL_ASSERT(writtenRanges == CFSTextRanges::AllText(batch.Lines()));
}

void CFSFirstPassFormattingWriter::CollectUnderlinedRanges()
{
    TSL_ASSERT(underlinedRanges.IsEmpty());
    for (CFSLine* line : batch.Lines()) {
        for (int index = 0; index < line->symbols.Size(); ++index) {
            if (line->symbols[index].Has(FSSymbolFlag::Underline)) {
                // Ranges are half open: symbol 4 is entered as 4 to 5.
                underlinedRanges.Add({index, index + 1, line});
            }
        }
    }
}

void CFSFirstPassFormattingWriter::WriteClusters()
{
    for (const CFSCluster* cluster : storage.Clusters()) {
        TSL_ASSERT(cluster->formatting != nullptr);
        Tsl::CPointerArray<CFSFormattingVariant> parts;
        CFSFormattingVariants::Rebuild(*cluster->formatting, cluster->ranges, parts);
        for (const CFSFormattingVariant* part : parts) {
            if (!part->ranges.Intersects(underlinedRanges)) {
                WriteRanges(part->ranges, part->formatting);
                continue;
            }
            // A part over 0 to 10 with 3 to 5 underlined is written as 0 to 3 and 5 to 10 plain,
            // and 3 to 5 with the flag. If all of it is underlined, the plain rest is empty and
            // WriteRanges skips it.
            CFSTextRanges plain = part->ranges;
            plain.Remove(underlinedRanges);
            WriteRanges(plain, part->formatting);
            CFSTextRanges underlined = part->ranges;
            underlined.IntersectWith(underlinedRanges);
            CFSFormatting withUnderline = part->formatting;
            withUnderline.formatFlags |= FSFormattingFlag::Underline;
            WriteRanges(underlined, withUnderline);
        }
    }
}

void CFSFirstPassFormattingWriter::WriteUnclusteredText()
{
    const CFSTextRanges& unclustered = storage.UnclusteredRanges();
    for (const CFSTextRange& range : unclustered) {
        FillUnformatted(range);
    }
    TSL_ASSERT(!unclustered.Intersects(writtenRanges));
    // The whole ranges count as written, including characters that kept an earlier formatting;
    // otherwise the final check in Write would fail.
    writtenRanges.Add(unclustered);
}

void CFSFirstPassFormattingWriter::FillUnformatted(const CFSTextRange& range)
{
    CBriefText& text = BriefTextOf(*range.line);
    // Ranges count from the start of their line, the runs from the start of the text; this offset
    // leads from one to the other.
    const int first = range.line->briefLine->GetFirstLetter();
    Tsl::CRleArray<int> runs = text.GetFormattingRuns();
    bool changed = false;
    for (int position = range.begin + first; position < range.end + first;) {
        // The run is looked up anew by position in each round, as filling may split or join runs
        // and make an earlier index stale. With a range at 102 to 108 and a run ending at 105, the
        // first round handles 102 to 105 and the next starts at 105.
        const auto [index, start] = runs.FindRun(position);
        const int end = std::min(start + runs.Runs()[index].length, range.end + first);
        if (runs.Runs()[index].value == CBriefText::NoFormatting) {
            // The default formatting enters the table at the first character that needs it, and
            // its index is reused for the rest of the batch.
            if (defaultFormattingIndex < 0) {
                defaultFormattingIndex = table.Add(CFSFormatting());
            }
            FillRleArrayRange(runs, defaultFormattingIndex, position, end);
            changed = true;
        }
        position = end;
    }
    if (changed) {
        text.SetFormattingRuns(std::move(runs));
    }
}

void CFSFirstPassFormattingWriter::WriteRanges(const CFSTextRanges& ranges, const CFSFormatting& formatting)
{
    // Returning before the table is touched keeps formattings that no character uses out of it.
    if (ranges.IsEmpty()) {
        return;
    }
    // A family that the fonts lack keeps the formatting without metrics.
    CFSFormatting withMetrics = formatting;
    // The metrics must be filled in before the table takes the formatting, as the runs hold
    // nothing but the index of that entry.
    fontsManager.GetFontMetrics(withMetrics);
    const int index = table.Add(withMetrics);
    for (const CFSTextRange& range : ranges) {
        TSL_ASSERT(!range.IsEmpty() && range.line != nullptr);
        const CBriefLine& briefLine = *range.line->briefLine;
        // Symbols and letter slots must match one to one, since symbol positions are used below as
        // slot positions.
        TSL_ASSERT(range.line->symbols.Size() == briefLine.GetSlotCount());
        TSL_ASSERT(range.begin >= 0 && range.end <= range.line->symbols.Size());
        CBriefText& text = BriefTextOf(*range.line);
        Tsl::CRleArray<int> runs = text.GetFormattingRuns();
        FillRleArrayRange(runs, index, range.begin + briefLine.GetFirstLetter(),
                          range.end + briefLine.GetFirstLetter());
        text.SetFormattingRuns(std::move(runs));
    }
    TSL_ASSERT(!ranges.Intersects(writtenRanges));
    writtenRanges.Add(ranges);
}

} // namespace Lumora
