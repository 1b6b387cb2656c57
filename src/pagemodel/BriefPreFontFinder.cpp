/*
 * Estimates character flags, letter sizes and stroke thicknesses for the texts of a batch and
 * condenses them into summaries. For each text the host's letters become records, gaps in size and
 * thickness are filled from the letter before, and each host line is levelled to one value through
 * lists that the finder keeps across pages. In the full-font mode only the flags come from there,
 * and sizes and thicknesses are looked up later through the formatting table. The summaries read
 * the values stored in the texts, so they must be built last.
 */
#include "pagemodel/BriefPreFontFinder.h"

#include "entry/document/PagePrivateStorage.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/Units.h"

#include <cstdint>

namespace Lumora {

namespace {

using DocumentProcessing::RecognizedCharFlag;

/// The recognised flags that become the seven character flags, in their order.
constexpr RecognizedCharFlag FlagSources[] = {RecognizedCharFlag::Italic,      RecognizedCharFlag::Underline,
                                              RecognizedCharFlag::StrikeOut,   RecognizedCharFlag::Subscript,
                                              RecognizedCharFlag::Superscript, RecognizedCharFlag::SmallCapital,
                                              RecognizedCharFlag::EdgeLetter};
// Paired with the list above by position: MakeLetterRecord copies source n to target n, so a flag
// added or moved in one list needs the same change in the other.
constexpr BriefCharFlag FlagTargets[] = {
    BriefCharFlag::Italic,      BriefCharFlag::Underline,    BriefCharFlag::StrikeOut, BriefCharFlag::Subscript,
    BriefCharFlag::Superscript, BriefCharFlag::SmallCapital, BriefCharFlag::EdgeLetter};
/// The stroke thickness that the page operation measures is in tenths of a pixel.
constexpr int TenthsOfPixel = 10;
/// From a formatting's size (500 at 10 points): the letter size in tenths of a point, and the stroke thickness of
/// bold and of regular type.
constexpr int SizeTenthsPerTwentieth = 2;
constexpr int BoldThicknessPercent = 24;
constexpr int RegularThicknessPercent = 16;

// What is known of one letter while its text is worked on. A size or thickness of zero means not
// measured, and CollectLetterRecords replaces it before the record is stored.
struct CLetterRecord {
    BriefCharFlags flags;
    int size = 0;
    int thickness = 0;
    bool isLineStart = false;
};

// The resolution is a divisor and must not be zero. A stem of 50 tenths of a pixel at 300 dots per
// inch gives 50 * 7200 / 3000 = 120 units, and so 12 tenths of a point.
CLetterRecord MakeLetterRecord(const TextLayout::IParagraph& paragraph, int index, int resolution)
{
    CLetterRecord record;
    // A separator still belongs to the line that it ends, and the letter after it opens the next
    // one. Position 0 is a start too, so a line never runs from one paragraph into another.
    record.isLineStart = index == 0 || paragraph.GetChars()[index - 1] == TextLayout::LineSeparatorChar;
    if (paragraph.GetRecognizedIndex(index) == TextLayout::NoRecognizedIndex) {
        // Without a recognised character the flags stay clear, and the zeros tell the caller to
        // fill in size and thickness.
        return record;
    }
    const auto params = paragraph.GetRecognizedParams(index);
    TSL_ASSERT(params.has_value());
    for (std::size_t bit = 0; bit < std::size(FlagSources); ++bit) {
        record.flags.Set(FlagTargets[bit], params->flags.Has(FlagSources[bit]));
    }
    // Twentieths of a point become tenths: 240 gives 120, which is 12 points.
    record.size = params->fontSize * TenthsPerPoint / (TenthsPerPoint * TwentiethsPerTenth);
    // Tenths of a pixel to 1/7200 inch, then to tenths of a point.
    record.thickness = Tsl::MulDiv(params->font.stemThickness, TextLayout::UnitsPerInch, resolution * TenthsOfPixel) /
                       (TextLayout::UnitsPerInch / TenthsOfPointPerInch);
    return record;
}

Tsl::CArray<CLetterRecord> CollectLetterRecords(const CBriefText& text, int resolution)
{
    Tsl::CArray<CLetterRecord> records;
    const TextLayout::IText* hostText = text.GetHostText();
    TSL_ASSERT(hostText != nullptr);
    for (int index = 0; index < hostText->GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = hostText->GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            CLetterRecord record = MakeLetterRecord(paragraph, position, resolution);
            // A letter without a measured size takes that of the letter before, even across a
            // paragraph border; at the start of the text it takes the default. Filled values count
            // in the line means like measured ones.
            if (record.size == 0) {
                record.size = records.IsEmpty() ? CBriefText::DefaultLetterSize : records.Last().size;
            }
            if (record.thickness == 0) {
                record.thickness = records.IsEmpty() ? CBriefText::DefaultLetterThickness : records.Last().thickness;
            }
            records.Add(record);
        }
    }
    TSL_ASSERT(records.Size() == text.GetLetterCount());
    return records;
}

/// Gives every letter of each host line the value of the list that is nearest to the line's mean.
template<class Member>
void SnapLineMeans(Tsl::CArray<CLetterRecord>& records, Member member, CValueSnapList& list)
{
    // The first letter is taken without a look at its mark, so each line has at least one letter
    // and the mean is not divided by zero.
    for (int start = 0; start < records.Size();) {
        int end = start + 1;
        while (end < records.Size() && !records[end].isLineStart) {
            ++end;
        }
        std::int64_t sum = 0;
        for (int index = start; index < end; ++index) {
            sum += records[index].*member;
        }
        // The mean is cut to a whole number: sizes 100, 100 and 110 give 103. With 100 already in
        // the list, 103 is within the tolerance of a twentieth and the line gets 100.
        const int snapped = list.FindOrAdd(static_cast<int>(sum / (end - start)));
        for (int index = start; index < end; ++index) {
            records[index].*member = snapped;
        }
        start = end;
    }
}

} // namespace

CBriefPreFontFinder::CBriefPreFontFinder(CBriefLineAllocator& allocator, bool isFullFontMode)
    : allocator(allocator), isFullFontMode(isFullFontMode)
{
}

void CBriefPreFontFinder::FindCandidates(CBriefPage& page)
{
    TSL_ASSERT(page.IsLoaded());
    for (CBriefText* text : page.GetTexts()) {
        Tsl::CArray<CLetterRecord> records = CollectLetterRecords(*text, page.GetResolution());
        Tsl::CRleArray<BriefCharFlags> flags;
        for (const CLetterRecord& record : records) {
            flags.Append(record.flags);
        }
        text->SetCharFlags(std::move(flags));
        // Flags are needed in both modes, but here the measured sizes are dropped: Run sets the
        // letter values, and this page teaches the snap lists nothing.
        if (isFullFontMode) {
            continue;
        }
        SnapLineMeans(records, &CLetterRecord::size, sizeList);
        SnapLineMeans(records, &CLetterRecord::thickness, thicknessList);
        Tsl::CRleArray<int> sizes;
        Tsl::CRleArray<int> thicknesses;
        for (const CLetterRecord& record : records) {
            sizes.Append(record.size);
            thicknesses.Append(record.thickness);
        }
        text->SetLetterValues(std::move(sizes), std::move(thicknesses));
    }
}

// Works out size and thickness once for each formatting and then spreads them over whole runs. A
// later change to the formatting runs does not reach the letter values unless this runs again.
void CBriefPreFontFinder::Run()
{
    const CFSFormattingsTable& table = allocator.GetFormattingsTable();
    Tsl::CArray<int> sizeOf;
    Tsl::CArray<int> thicknessOf;
    for (int index = 0; index < table.Count(); ++index) {
        const CFSFormatting& formatting = table.Get(index);
        // The formatting's own size, half of its first family's: 500 at 10 points.
        const int size = formatting.formattingSize;
        // Entry n belongs to formatting n of the table, because the run values below serve as
        // indexes. Size 500 gives 2 * 500 / 10 = 100 tenths of a point.
        sizeOf.Add(SizeTenthsPerTwentieth * size / TenthsPerPoint);
        const int percent =
            formatting.formatFlags.Has(FSFormattingFlag::Bold) ? BoldThicknessPercent : RegularThicknessPercent;
        thicknessOf.Add(percent * size / HundredPercent);
    }
    // The same arithmetic as for the table, so a letter without a font gets exactly the values of
    // a regular formatting of the default size.
    const int plainSize = SizeTenthsPerTwentieth * CFSFormatting::DefaultSize / TenthsPerPoint;
    const int plainThickness = RegularThicknessPercent * CFSFormatting::DefaultSize / HundredPercent;
    for (const CBriefPage* page : allocator.GetPages()) {
        if (!page->IsBuiltFromLoadedPage()) {
            continue;
        }
        for (CBriefText* text : page->GetTexts()) {
            TSL_ASSERT(text->GetFormattingRuns().Size() == text->GetLetterCount());
            Tsl::CRleArray<int> sizes;
            Tsl::CRleArray<int> thicknesses;
            for (const auto& run : text->GetFormattingRuns().Runs()) {
                // Letters that the host gave no font are taken as plain text of the default size.
                const bool hasFormatting = run.value != CBriefText::NoFormatting;
                TSL_ASSERT(!hasFormatting || run.value >= 0);
                sizes.Append(hasFormatting ? sizeOf[run.value] : plainSize, run.length);
                thicknesses.Append(hasFormatting ? thicknessOf[run.value] : plainThickness, run.length);
            }
            text->SetLetterValues(std::move(sizes), std::move(thicknesses));
        }
    }
}

void CBriefPreFontFinder::BuildSummaries()
{
    CPreFontSummary document;
    for (CBriefPage* page : allocator.GetPages()) {
        CPagePrivateStorage& storage = allocator.GetPageStorage(page->GetPageIndex());
        if (!page->IsBuiltFromLoadedPage()) {
            // This page's letters were not measured in the batch, so its stored data speaks for it
            // in the document's summary.
            document.Merge(storage.preFontSummary);
            continue;
        }
        CPreFontSummary pageSummary;
        for (CBriefText* text : page->GetTexts()) {
            CPreFontSummary textSummary;
            for (CBriefParagraph* paragraph : text->GetParagraphs()) {
                CPreFontSummary summary;
                summary.AddLetterRange(text->GetLetterSizes(), paragraph->GetFirstChar(), paragraph->GetCharCount(),
                                       PreFontMeasure::Size);
                summary.AddLetterRange(text->GetLetterThicknesses(), paragraph->GetFirstChar(),
                                       paragraph->GetCharCount(), PreFontMeasure::Thickness);
                paragraph->SetFontSummary(summary.GetSummary());
                textSummary.Merge(summary);
            }
            text->SetSummary(textSummary.GetSummary());
            pageSummary.Merge(textSummary);
        }
        page->SetPreFontSummary(pageSummary.GetSummary());
        document.Merge(pageSummary);
        // The mergeable data is stored, not the finished summary, because the branch above merges
        // it when a later batch leaves this page out.
        storage.preFontSummary = pageSummary;
    }
    allocator.SetDocumentSummary(document.GetSummary());
}

} // namespace Lumora
