/*
 * Walks the batch from pages down to lines and writes, over the letters that each PDF style run
 * covers, an index into the formattings table. The current formatting is carried from run to run
 * and from line to line within a paragraph, and goes back to the unknown one where the next
 * paragraph begins. A run with a style replaces it, once for each change of marks; a run without
 * one, or made of shifted symbols alone, is written with whatever is current.
 */
#include "fonts/pdf/FSExactPdfFormattingFinder.h"

#include "fontstyles/text/FSText.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSFormattings.h"
#include "pagemodel/results/FSLine.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"
#include "util/RleArrayUtils.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr std::u16string_view UnknownFamily = u"Unknown";
constexpr int PerMille = 1000;
constexpr int PerMillePerPercent = 10;
// Where the PDF gives no x-height, half the size.
constexpr int DefaultXHeightPerMille = 500;

bool IsShifted(const CFSSymbol& symbol)
{
    return symbol.flags.HasAny(FSSymbolFlags{FSSymbolFlag::ScriptShiftA, FSSymbolFlag::ScriptShiftB});
}

} // namespace

void CFSExactPdfFormattingFinder::Find()
{
    // The index set below is not cleared again, so a finder can run only once.
    TSL_ASSERT(unknownFormatting == NoFormatting);
    unknownFormatting = table.Add(MakeUnknownFormatting());
    for (const CFSText* page : batch.Entries()) {
        for (const CFSBlock* block : page->blocks) {
            for (const CFSBlockText* text : block->texts) {
                for (const CFSParagraph* paragraph : text->paragraphs) {
                    currentFormatting = unknownFormatting;
                    for (const CFSLine* line : paragraph->lines) {
                        FindInLine(*line);
                    }
                }
            }
        }
    }
}

CFSFormatting CFSExactPdfFormattingFinder::MakeFormatting(const CFSPdfFontStyle& style, bool isUnderlined,
                                                          bool isStruckOut)
{
    CFSFormatting formatting;
    formatting.formatFlags.Set(FSFormattingFlag::Underline, isUnderlined);
    formatting.formatFlags.Set(FSFormattingFlag::Strikeout, isStruckOut);
    // The scale is stored in per cent and wanted per mille, so 95 becomes 950; the product is
    // taken in 64 bits and then clamped.
    const CFSFontFamilyInfo family{
        .name = style.unicodeName,
        .familyClass = CFSFontFamilyInfo::UnknownClass,
        .familyValue = 0,
        .size = style.size,
        .scaling = ClampToInt(std::int64_t{PerMillePerPercent} * style.measures[CFSPdfFontStyle::ScaleMeasure]),
        .spacing = style.measures[CFSPdfFontStyle::SpacingMeasure]};
    formatting.families.fill(family);
    // Size 1200 without an x-height gives 1200 * 500 / 1000 = 600.
    formatting.formattingSize = CFSFormatting::BoundedSize(
        style.xHeight != 0 ? style.xHeight : std::int64_t{style.size} * DefaultXHeightPerMille / PerMille);
    formatting.ascent = std::max(style.measures[CFSPdfFontStyle::AscentMeasure], 0);
    // Descents are negative below the baseline, so -250 becomes 250 and a positive one becomes 0.
    // The sign is turned in 64 bits because the negated smallest int does not fit into an int.
    formatting.descent =
        ClampToInt(std::max<std::int64_t>(-std::int64_t{style.measures[CFSPdfFontStyle::DescentMeasure]}, 0));
    return formatting;
}

CFSFormatting CFSExactPdfFormattingFinder::MakeUnknownFormatting()
{
    CFSFormatting formatting;
    for (CFSFontFamilyInfo& family : formatting.families) {
        family.name = UnknownFamily;
        family.familyClass = CFSFontFamilyInfo::UnknownClass;
    }
    return formatting;
}

void CFSExactPdfFormattingFinder::FindInLine(const CFSLine& line)
{
    // Runs follow one another without gaps: counts 3 and 4 cover [0, 3) and [3, 7).
    int begin = 0;
    for (const CFSPdfStyleRun& run : line.pdfStyleRuns) {
        const int end = begin + static_cast<int>(run.count);
        TSL_ASSERT(end <= line.symbols.Size());
        const auto symbols = line.symbols.Span().subspan(begin, end - begin);
        // One unshifted symbol is enough for the whole run, raised symbols included, to take the
        // run's own style.
        if (run.value == CFSPdfStyleRun::NoStyle || std::all_of(symbols.begin(), symbols.end(), IsShifted)) {
            ApplyCurrentFormatting(line, begin, end);
        } else {
            ApplyPdfStyleRun(line, begin, end, run.value);
        }
        begin = end;
    }
}

// Underlines and strike-outs are the letters' own, so a run is cut where they change.
void CFSExactPdfFormattingFinder::ApplyPdfStyleRun(const CFSLine& line, int begin, int end, std::uint32_t styleIndex)
{
    const CFSPdfFontStyle& style = *batch.PdfFontStyles()[static_cast<int>(styleIndex)];
    const auto marksOf = [&line](int index) {
        const CFSSymbol& symbol = line.symbols[index];
        return std::pair(symbol.Has(FSSymbolFlag::Underline), symbol.Has(FSSymbolFlag::Strikeout));
    };
    // Letters marked plain, plain, underlined give the sub-runs [0, 2) and [2, 3).
    for (int subBegin = begin; subBegin < end;) {
        const auto marks = marksOf(subBegin);
        int subEnd = subBegin + 1;
        while (subEnd < end && marksOf(subEnd) == marks) {
            ++subEnd;
        }
        // The last sub-run's formatting stays current, so unstyled text after it takes on its
        // underline and strike-out too.
        currentFormatting = table.Add(MakeFormatting(style, marks.first, marks.second));
        ApplyCurrentFormatting(line, subBegin, subEnd);
        subBegin = subEnd;
    }
}

void CFSExactPdfFormattingFinder::ApplyCurrentFormatting(const CFSLine& line, int begin, int end) const
{
    TSL_ASSERT(currentFormatting != NoFormatting);
    CBriefText& text = *line.paragraph->blockText->briefText;
    // Symbols count from the start of the line and formatting runs from the start of the text:
    // with a first letter of 40, symbols [2, 5) are written at [42, 45).
    const int first = line.briefLine->GetFirstLetter();
    Tsl::CRleArray<int> runs = text.GetFormattingRuns();
    FillRleArrayRange(runs, currentFormatting, first + begin, first + end);
    text.SetFormattingRuns(std::move(runs));
}

} // namespace Lumora
